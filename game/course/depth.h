// The depth image of a view: scenery distance per pixel, and the code a distance is stored as.
#pragma once

#include <cstdint>

// Scenery distance at a view pixel, DepthUnits; 0 outside the depth image.
int32_t depthAt(int32_t x, int32_t y);
// Depth code stored for a scenery distance (the inverse the views are written with).
uint16_t depthCodeFor(int32_t distance);
