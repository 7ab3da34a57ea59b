// Start spots of the approach and chipping practice, per hole 1..18: x, y in units of
// 65,536 world units (the ball goes there at height 0 and is put on the ground).
#pragma once

#include <cstdint>

constexpr int PracticeHoles = 18;
constexpr int ApproachSpotCount = 5;
constexpr int ChipDistanceCount = 6; // 50, 75, 100, 125, 150, 175 feet
constexpr int ChipSpotsPerHole = 2;

extern const int16_t ChipDistanceFeet[ChipDistanceCount];
// [hole - 1][spot][x, y]
extern const int16_t ApproachSpots[PracticeHoles][ApproachSpotCount][2];
// [distance][hole - 1][spot][x, y]
extern const int16_t ChipSpots[ChipDistanceCount][PracticeHoles][ChipSpotsPerHole][2];
