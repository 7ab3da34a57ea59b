// Which partner of each side strikes next in the one-ball formats (1 first, 0 second); the
// launchers set it before every hole, the order-of-play rules change it.
#pragma once

#include <cstdint>

constexpr int TeamTurnSides = 5;
extern uint8_t TeamTurn[TeamTurnSides];

// Who strikes first on a hole: in alternate shot side 0's second partner and every other
// side's first, in greensomes every side's first; other formats leave TeamTurn as it is.
void setTeamTurn(int format);
