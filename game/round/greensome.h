// The greensome drive choice: both partners have driven, the side picks the drive it plays.
#pragma once

#include "game/roster/lineup.h"

#include <cstdint>

constexpr int GreensomeSides = 5;
extern uint8_t DriveChoice[GreensomeSides]; // 0 the first partner's drive, 1 the second's

// The drive nearer the pin for each side (the second partner's on a tie).
void defaultDriveChoice(const LineUp& group);
// Both partners' balls on the chosen drive.
void applyDriveChoice(const LineUp& group);
// The screen: 1 done, MENU_TITLE quit; either way the balls are on the chosen drives.
int chooseGreensomeDrives(const LineUp& group);
