// The round driver's state of the hole being played, read by the shot screen and the
// computer golfer (one instance for the program).
#pragma once

#include <cstdint>

#include "game/course/world.h"

constexpr int RoundGolfers = 74;

struct RoundState {
    int currentFormat, currentRound, currentHole;
    int currentPlayer; // PlayerIndex
    int groupSize;
    int shotsThisHole;
    WorldPoint pinPosition;
    WorldPoint teePositions[3];
    WorldPoint activeTee;
    int32_t lastShotInches;
    int32_t bestDriveYards; // 0: no drive yet on the range
    int penaltyReplay;
    int16_t lostStreak[RoundGolfers];
    int16_t generatedHoleScore[RoundGolfers];
    int currentClub[RoundGolfers];
    int swingType;   // 0..4
    int puttingMode; // the ball lies on the green or the outer green
    int lieIndex;    // 0..10, the column of ClubControlTable
    int lieClass;
    int previousSpotArmed; // the zoom map's "play from the previous position" is offered
};
extern RoundState Round;
void resetRoundState();
