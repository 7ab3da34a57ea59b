#include "game/results/format_state.h"

#include <cstring>

LineUp FormatLineUps[FormatLineUpCount];
FormatStateRec FormatState;

bool isPracticeFormat(int format) {
    return format == 2 || (format >= 17 && format <= 25);
}
bool hasFormatLineUp(int format) {
    return (format >= 3 && format <= 16) || format == 26;
}

LineUp* lineUpOf(int format) {
    // formats 2..16 (practice 17..25 below, skins 26)
    static const int slot[17] = {-1, -1, 0, 1, 4, 3, 5, 6, 2, 10, 11, 14, 12, 13, 7, 8, 9};
    if (format >= 2 && format <= 16) return &FormatLineUps[slot[format]];
    if (format >= 17 && format <= 25) return &FormatLineUps[0];
    if (format == 26) return &FormatLineUps[15];
    return nullptr;
}

void resetFormatState() {
    std::memset(FormatLineUps, 0, sizeof FormatLineUps);
    FormatState = {};
    FormatState.startHole = 1;
    FormatState.startRound = 1;
    FormatState.roundsInTournament = 1;
    FormatState.currentHole = 1;
    FormatState.cupPlays = 1;
    FormatState.practiceHole = 1;
}
