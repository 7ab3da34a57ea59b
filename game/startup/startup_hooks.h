// Calls of start-up into subsystems built elsewhere (the roster, the shot screen, the computer
// golfer, the round).
#pragma once

void startupRosterInit();     // the roster's start-up values
void startupRosterLoad();     // PLAYERS.DAT, or the default roster
void startupClearShotState(); // the shot interface's state flag
void startupPlayConditions(); // ground firmness 0, wind strength 100
void startupWireSprites();    // descriptors whose pixels live in the work buffers
void startupWireComputer();   // the shot screen the computer golfer shows while thinking
