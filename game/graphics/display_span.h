// Cutting a run of pixels on one display line to the 640 x 400 picture.
#pragma once

#include "game/graphics/display.h"

#include <cstdint>

struct DisplaySpan {
    uint32_t offset; // display offset of the first pixel kept
    int skip;        // pixels cut at the left
    int count;       // pixels kept (0: none)
};

// The part of the run (x, y) .. (x + width - 1, y) that lies on the display.
inline DisplaySpan clipToDisplay(int x, int y, int width) {
    DisplaySpan s{0, 0, 0};
    if (y < 0 || y >= ScreenHeight || width <= 0) return s;
    int first = x < 0 ? 0 : x;
    int end = x + width > ScreenWidth ? ScreenWidth : x + width;
    if (first >= end) return s;
    s.offset = uint32_t(y) * ScreenWidth + uint32_t(first);
    s.skip = first - x;
    s.count = end - first;
    return s;
}
