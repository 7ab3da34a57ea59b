// Which partner of each side strikes next in the one-ball formats (1 first, 0 second); the
// launchers set it before every hole, the order-of-play rules change it.
#pragma once

#include <cstdint>

constexpr int TeamTurnSides = 5;
extern uint8_t TeamTurn[TeamTurnSides];
