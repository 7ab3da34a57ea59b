/*
 * Defines the shared round state and clears it, except lieIndex, which starts at 4.
 */
#include "game/results/round_state.h"

#include <cstring>

RoundState Round;

void resetRoundState() {
    std::memset(&Round, 0, sizeof Round);
    Round.lieIndex = 4;
}
