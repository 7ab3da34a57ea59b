// A normal variable of standard deviation 0.25 cut off at +-1, in fortieths (16.16).
#pragma once

#include <cstdint>

constexpr int NormalTableSize = 81;

struct NormalEntry {
    int32_t x;     // 16.16, -1.0 .. +1.0 in steps of 1/40
    int16_t count; // cumulative count out of 32,767
};

extern const NormalEntry NormalTable[NormalTableSize];

// x_k of the smallest k whose count reaches r (0..32,767).
int32_t normalFromRand(int r);
// One draw: normalFromRand(crtRand()).
int32_t normalDraw();
