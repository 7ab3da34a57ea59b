// The team event's table: its round and the 16 matches of two countries of two golfers.
#pragma once

#include "game/roster/lineup.h"

#include <cstdint>

constexpr int CupGroupCount = 16;
constexpr int TeamTableBytes = 184;

struct TeamTableRec {
    int32_t cupRound; // 1..4, 5 when finished
    uint8_t unused[4];
    LineUp groups[CupGroupCount]; // count 4: golfers 1, 2 one country, 3, 4 the other
};

extern TeamTableRec TeamTable;

// Match m holds PlayerIndex 10 + 4m .. 13 + 4m; cupRound 1.
void defaultTeamTable();
void encodeTeamTable(const TeamTableRec& table, uint8_t* out);
void decodeTeamTable(const uint8_t* in, TeamTableRec& table);
// cupRound 1..5 and every match of four golfers below 74.
bool teamTableValid(const TeamTableRec& table);
