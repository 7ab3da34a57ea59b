/*
 * Holds the line-ups and the position of play, and finds a format's line-up through the slot
 * number in its format row.
 */
#include "game/results/format_state.h"

#include <cstring>

LineUp FormatLineUps[FormatLineUpCount];
FormatStateRec FormatState;

LineUp* lineUpOf(int format) {
    const int slot = formatRow(format).lineUpSlot;
    return slot == NoLineUpSlot ? nullptr : &FormatLineUps[slot];
}

void resetFormatState() {
    std::memset(FormatLineUps, 0, sizeof FormatLineUps);
    // Zeroing has to come before the fields that start at 1.
    FormatState = {};
    FormatState.startHole = 1;
    FormatState.startRound = 1;
    FormatState.roundsInTournament = 1;
    FormatState.currentHole = 1;
    FormatState.cupPlays = 1;
    FormatState.practiceHole = 1;
}
