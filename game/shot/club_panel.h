// The club selection panel and its power and swing, spin and stance sub-panels.
#pragma once

#include <cstdint>

#include "game/flight/shot_setup.h"

// The swing type after the swing-type button (woods to 4-iron: full and three-quarter only).
int nextSwingType(int club, int swingType);
// The power level from a slider click, limited to 2..21.
int powerLevelLimit(int level);
// Spin after a step or a click, kept to 0..18 as the selector keeps it.
int32_t spinLimit(int32_t spin);

void selectClub(ShotSetup& shot);
int selectPowerAndSwing(ShotSetup& shot);
int selectSpin(ShotSetup& shot);
int selectStance(ShotSetup& shot);
