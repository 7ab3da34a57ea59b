// Start-up's wiring of the shot screen and the computer golfer (shot_wiring.cpp,
// computer_wiring.cpp).
#pragma once

void startupClearShotState(); // the shot interface's state flag
void startupWireSprites();    // descriptors whose pixels live in the work buffers
void startupWireComputer();   // the shot screen the computer golfer shows while thinking
