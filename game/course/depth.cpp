/*
 * Reads scenery distances from the half-resolution depth planes and turns a distance back into its
 * code.
 */
#include "game/course/depth.h"

#include "game/base/buffers.h"
#include "game/course/hole.h"
#include "game/graphics/display.h"

DepthLine depthLine(int32_t y) {
    if (y < 2 || y > ScreenHeight || !ScreenArray) return {nullptr, nullptr};
    // Rows run top down, so y 2 and 3 share row 199.
    const uint8_t* at = ScreenArray + (200 - (y >> 1)) * 320;
    return {at + DepthPlaneHigh, at + DepthPlaneLow};
}

int32_t depthAt(int32_t x, int32_t y) {
    return depthOnLine(depthLine(y), x);
}

uint16_t depthCodeFor(int32_t distance) {
    // The largest code whose distance is still at least `distance`.
    if (distance <= 7) return 65535;
    if (distance >= 63969) return 0;
    // Distance 100 starts at 65543 - 103 = 65440, which reads back as 100; the loops absorb
    // rounding.
    int32_t v = 65543 - (distance * 1000 + 975) / 976;
    while (v > 0 && (65543 - v) * 976 / 1000 < distance) v--;
    while (v < 65535 && (65543 - (v + 1)) * 976 / 1000 >= distance) v++;
    return uint16_t(v);
}
