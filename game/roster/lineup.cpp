/*
 * Searches, checks and converts golfer groups between memory and their file layout.
 */
#include "game/roster/lineup.h"

#include "game/roster/roster.h"

bool lineUpHas(const LineUp& group, uint8_t player) {
    for (int i = 0; i < lineUpCount(group); i++)
        if (group.members[i] == player) return true;
    return false;
}

void syncLineUp(SyncDirection d, uint8_t* image, LineUp& group) {
    syncU8(d, image + LU_COUNT, group.count);
    syncBytes(d, image + LU_MEMBERS, group.members, LineUpMax);
}

// Tests the raw count, not the bounded one, so a count of 11 is refused before members are read
// past their end.
bool lineUpValid(const LineUp& group) {
    if (group.count > LineUpMax) return false;
    for (int i = 0; i < group.count; i++)
        if (group.members[i] >= GolferCount) return false;
    return true;
}
