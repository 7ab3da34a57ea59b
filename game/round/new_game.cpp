/*
 * Runs the two resets for panels and last turn together.
 */
#include "game/round/new_game.h"

#include "game/round/driver_parts.h"
#include "game/shot/panel_layout.h"

void resetForNewGame() {
    resetShotPanels();
    resetLastTurn();
}
