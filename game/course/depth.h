// The depth image of a view: scenery distance per pixel, and the code a distance is stored as.
#pragma once

#include "game/graphics/display.h"

#include <cstdint>

// The depth image's line under view line y: its high and low code planes (null: no depth).
struct DepthLine {
    const uint8_t* high;
    const uint8_t* low;
};
DepthLine depthLine(int32_t y);

// Scenery distance at column x of a depth line, DepthUnits; 0 off the line.
inline int32_t depthOnLine(const DepthLine& line, int32_t x) {
    if (!line.high || x < 0 || x > ScreenWidth - 1) return 0;
    const int32_t at = x >> 1;
    const int32_t v = line.high[at] * 256 + line.low[at];
    return (65543 - v) * 976 / 1000;
}

// Scenery distance at a view pixel, DepthUnits; 0 outside the depth image.
int32_t depthAt(int32_t x, int32_t y);
// Depth code stored for a scenery distance (the inverse the views are written with).
uint16_t depthCodeFor(int32_t distance);
