/*
 * Sets up, transfers and checks the cup table of 16 four-golfer matches.
 */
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
        // Match 3 gets golfers 22 to 25, which pairCountries puts in countries 6 and 7.
        for (int i = 0; i < 4; i++) TeamTable.groups[m].members[i] = uint8_t(10 + 4 * m + i);
    }
}

void syncTeamTable(SyncDirection d, uint8_t* image, TeamTableRec& table) {
    syncI32(d, image + TT_CUP_ROUND, table.cupRound);
    // The unused bytes travel too, so that reading a table and writing it back keeps them.
    syncBytes(d, image + TT_UNUSED, table.unused, sizeof table.unused);
    for (int m = 0; m < CupGroupCount; m++)
        syncLineUp(d, image + TT_GROUPS + m * LineUpBytes, table.groups[m]);
}

bool teamTableValid(const TeamTableRec& table) {
    if (table.cupRound < 1 || table.cupRound > 5) return false;
    for (const LineUp& g : table.groups)
        if (g.count != 4 || !lineUpValid(g)) return false;
    return true;
}
