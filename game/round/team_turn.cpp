#include "game/round/team_turn.h"

uint8_t TeamTurn[TeamTurnSides];
