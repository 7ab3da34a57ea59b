// Directions of the computer golfer's search: 1/512 of a turn, direction a is the vector
// (cos a, -sin a) in world x and y.
#pragma once

#include <cstdint>

constexpr int DirectionSteps = 512;

extern const int16_t SineTable[DirectionSteps];
extern const int16_t CosineTable[DirectionSteps];
