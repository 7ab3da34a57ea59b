// The game controller or joystick behind the game port.
#pragma once

#include <string>

// Picks a device: the first whose name contains `wanted` (any case; "" = any), a game
// controller before a plain joystick. Call again when devices come or go.
void pcSdlControllerPick(const std::string& wanted);
// Hands its left stick and A/B buttons (joystick: axes 0/1, buttons 0/1) to the game port.
void pcSdlControllerPoll();
void pcSdlControllerClose();
// Name of the device in use ("" = none).
const char* pcSdlControllerName();
