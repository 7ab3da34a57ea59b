#include "game/roster/team_table.h"

#include "game/roster/player_record.h"
#include "game/roster/roster.h"

#include <cstring>

TeamTableRec TeamTable;

void defaultTeamTable() {
    std::memset(&TeamTable, 0, sizeof TeamTable);
    TeamTable.cupRound = 1;
    for (int m = 0; m < CupGroupCount; m++) {
        TeamTable.groups[m].count = 4;
        for (int i = 0; i < 4; i++) TeamTable.groups[m].members[i] = uint8_t(10 + 4 * m + i);
    }
}

void encodeTeamTable(const TeamTableRec& table, uint8_t* out) {
    putI32(out, table.cupRound);
    std::memcpy(out + 4, table.unused, 4);
    for (int m = 0; m < CupGroupCount; m++)
        encodeLineUp(table.groups[m], out + 8 + m * LineUpBytes);
}

void decodeTeamTable(const uint8_t* in, TeamTableRec& table) {
    table.cupRound = getI32(in);
    std::memcpy(table.unused, in + 4, 4);
    for (int m = 0; m < CupGroupCount; m++) decodeLineUp(in + 8 + m * LineUpBytes, table.groups[m]);
}

bool teamTableValid(const TeamTableRec& table) {
    if (table.cupRound < 1 || table.cupRound > 5) return false;
    for (const LineUp& g : table.groups)
        if (g.count != 4 || !lineUpValid(g)) return false;
    return true;
}
