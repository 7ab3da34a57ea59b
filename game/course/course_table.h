// The course: per hole 1..18 its par, the par through the hole and the ten thresholds of
// the generated hole score. Data only (the leaderboards read it too).
#pragma once

#include <cstdint>

constexpr int CourseHoles = 18;
constexpr int CoursePar = 72;

struct CourseRow {
    int16_t par;
    int16_t parThrough;
    int16_t scoreThresholds[10]; // for 1, 2, ..., 10 strokes
};

extern const CourseRow CourseTable[CourseHoles];

// Hole 1..18; other holes: par 0, parThrough 0 below hole 1 and 72 above hole 18.
int holePar(int hole);
int parThrough(int hole);
