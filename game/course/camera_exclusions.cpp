/*
 * Tells whether a camera is barred from being picked on a hole, by walking that hole's list of
 * numbers. The camera choosers ask it before they build a view, and pass indices from 0 while the
 * lists count from 1.
 */
#include "game/course/hole.h"

// Camera numbers (1-based, ascending) never picked on a hole; each list ends at 1000.
static const int16_t Excl1[] = {5,  14, 16,  27,  28,  30,  42,  43,  54,  56,  69,  71,
                                73, 89, 103, 104, 105, 106, 121, 122, 124, 133, 134, 1000};
static const int16_t Excl2[] = {24,  26,  87,  139, 140, 163, 168, 170, 172, 174, 178,
                                179, 181, 191, 193, 195, 199, 201, 203, 210, 213, 215,
                                217, 218, 220, 232, 234, 236, 246, 252, 253, 1000};
static const int16_t Excl4[] = {16, 26, 68, 104, 114, 211, 212, 213, 1000};
static const int16_t Excl5[] = {122, 1000};
static const int16_t Excl6[] = {8, 10, 12, 16, 30, 46, 79, 82, 83, 98, 99, 100, 130, 180, 1000};
static const int16_t Excl7[] = {12,  14,  18,  21,  43,  59,  80,  100, 118, 119, 137,
                                138, 154, 155, 165, 166, 180, 181, 182, 183, 1000};
static const int16_t Excl8[] = {145, 161, 170, 189, 190, 191, 1000};
static const int16_t Excl9[] = {6, 7, 19, 20, 21, 180, 181, 185, 1000};
static const int16_t ExclNone[] = {1000};

// Entry 0 is hole 1. The 19 entries must agree with the range test in cameraExcluded; a hole
// without bars shares the list that holds just the end mark.
static const int16_t* const ExclusionLists[19] = {
    Excl1,    Excl2,    ExclNone, Excl4,    Excl5,    Excl6,    Excl7,
    Excl8,    Excl9,    ExclNone, ExclNone, ExclNone, ExclNone, ExclNone,
    ExclNone, ExclNone, ExclNone, ExclNone, ExclNone,
};

bool cameraExcluded(int hole, int index) {
    if (hole < 1 || hole > 19) return false;
    const int16_t* list = ExclusionLists[hole - 1];
    // Index 121 on hole 5 matches 122. The limit of 40 also bounds the walk, so a longer list
    // would be cut there; the longest now has 32 entries with its end mark.
    for (int i = 0; i < 40 && list[i] != 1000; i++)
        if (list[i] == index + 1) return true;
    return false;
}
