// A rectangle of a menu screen; the text writers draw relative to its x and y.
#pragma once

#include <cstdint>

struct MenuArea {
    int16_t x, y, width, height;
};
