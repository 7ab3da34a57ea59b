// Clubs and swing types: the launch factors of a club from a lie.
#pragma once

#include <cstdint>

#include "game/base/texts.h"
#include "game/roster/player_record.h" // ClubCount, one per bag and club table
constexpr int ClubPutter = 16;

enum SwingTypeId { FullSwing = 0, ThreeQuarterSwing = 1, LongChip = 2, ShortChip = 3, Putt = 4 };

struct SwingRecord {
    TextId label; // the club panel's name of the swing (none for the putt)
    int32_t powerPercent, loftPercent, backSpinPercent, sideSpinPercent, idleFrames;
};

extern const uint8_t ClubTable[ClubCount][15];        // 13 lie columns, loft, power
extern const uint8_t ClubControlTable[ClubCount][12]; // by lieIndex
extern const SwingRecord SwingTable[5];
// Nominal full-swing distance of each club in yards, as shown beside it.
extern const int16_t ClubYards[ClubCount];

// Two-character name; "PT" outside 0..16.
const char* ClubName(int club);
// The yardage shown beside a club; the putter's outside 0..16.
int32_t clubYardage(int club);
// Lie column of ClubTable for a ground type.
int clubLieColumn(int32_t lie);

struct LaunchFactors {
    int32_t loft, powerFactor;
};
// Launch factors of club from lie with the swing type (0..4; others read as a full swing).
LaunchFactors clubLieFactors(int club, int32_t lie, int swingType);
