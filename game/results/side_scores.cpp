/*
 * Holds the side table to which pairs scoring adds; names point to fixed strings, so
 * resetSideScores restores both names and zero scores by plain assignment, with nothing to free.
 */
#include "game/results/side_scores.h"

static const char* const SideNames[SideCount] = {"Team 01", "Team 02", "Team 03", "Team 04",
                                                 "Team 05", "Team 06", "Team 07", "Team 08",
                                                 "Team 09", ""};

SideScore SideScores[SideCount] = {
    {SideNames[0], 0}, {SideNames[1], 0}, {SideNames[2], 0}, {SideNames[3], 0}, {SideNames[4], 0},
    {SideNames[5], 0}, {SideNames[6], 0}, {SideNames[7], 0}, {SideNames[8], 0}, {SideNames[9], 0},
};

void resetSideScores() {
    for (int k = 0; k < SideCount; k++) SideScores[k] = {SideNames[k], 0};
}
