// The side table: ten sides, the first nine named "Team 01".."Team 09", each with a score.
// In the pairs formats side k is LineUp members 2k and 2k + 1.
#pragma once

#include <cstdint>

constexpr int SideCount = 10;

struct SideScore {
    const char* name; // "" for the tenth side
    int16_t score;
};

extern SideScore SideScores[SideCount];

// Names in place, scores 0.
void resetSideScores();
