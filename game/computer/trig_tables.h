// Directions of the computer golfer's search: 1/512 of a turn, direction a is the vector
// (cos a, -sin a) in world x and y.
#pragma once

#include <cstdint>

constexpr int DirectionSteps = 512;

extern const int16_t SineTable[DirectionSteps];
// The cosine is the sine a quarter turn on.
inline int16_t cosineOf(int a) {
    return SineTable[(a + DirectionSteps / 4) % DirectionSteps];
}
