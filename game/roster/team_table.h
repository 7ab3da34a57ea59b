// The team event's table: its round and the 16 matches of two countries of two golfers.
#pragma once

#include "game/roster/lineup.h"

#include <cstdint>

constexpr int CupGroupCount = 16;
constexpr int TeamTableBytes = 184;

// Offsets of the fields in the files.
enum TeamTableField : int { TT_CUP_ROUND = 0, TT_UNUSED = 4, TT_GROUPS = 8 };

struct TeamTableRec {
    int32_t cupRound; // 1..4, 5 when finished
    uint8_t unused[4];
    LineUp groups[CupGroupCount]; // count 4: golfers 1, 2 one country, 3, 4 the other
};

extern TeamTableRec TeamTable;

// Match m holds PlayerIndex 10 + 4m .. 13 + 4m; cupRound 1.
void defaultTeamTable();
// The 184-byte layout, read into `table` or written from it.
void syncTeamTable(SyncDirection d, uint8_t* image, TeamTableRec& table);
// cupRound 1..5 and every match of four golfers below 74.
bool teamTableValid(const TeamTableRec& table);
