#include "game/round/team_turn.h"

uint8_t TeamTurn[TeamTurnSides];

void setTeamTurn(int format) {
    if (format == 7 || format == 10 || format == 13) {
        TeamTurn[0] = 0; // side 0's second partner plays the first stroke
        for (int s = 1; s < TeamTurnSides; s++) TeamTurn[s] = 1;
    } else if (format >= 14 && format <= 16) {
        for (int s = 0; s < TeamTurnSides; s++) TeamTurn[s] = 1;
    }
}
