/*
 * Fills the shared TeamTurn array by the sides value in the format's row, so a new one-ball format
 * needs its own branch here.
 */
#include "game/round/team_turn.h"

#include "game/base/game_formats.h"

uint8_t TeamTurn[TeamTurnSides];

void setTeamTurn(int format) {
    const FormatSides sides = formatRow(format).sides;
    if (sides == FormatSides::Foursomes) {
        TeamTurn[0] = 0; // side 0's second partner plays the first stroke
        for (int s = 1; s < TeamTurnSides; s++) TeamTurn[s] = 1;
    } else if (sides == FormatSides::Greensome) {
        for (int s = 0; s < TeamTurnSides; s++) TeamTurn[s] = 1;
    }
}
