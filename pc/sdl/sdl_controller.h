// The game controller (pointer, buttons and keys) or the joystick behind the game port.
#pragma once

#include <string>

// Picks a device: the first whose name contains `wanted` (any case; "" = any), a game
// controller before a plain joystick. Call again when devices come or go.
void pcSdlControllerPick(const std::string& wanted);
void pcSdlControllerClose();
// Name of the device in use ("" = none).
const char* pcSdlControllerName();

// A button event of SDL joystick instance `which`: the action machine.cfg gives the button
// (a mouse button or a key). True when it changed the mouse buttons the controller holds.
bool pcSdlControllerButton(int which, int sdlButton, bool down);
// The mouse buttons held on the controller (bit 0 left).
int pcSdlControllerMouseButtons();

// A game controller: the pointer's motion in display pixels since the last call, from the
// left stick with acceleration. A plain joystick: its axes 0/1 and buttons 0/1 go to the
// game port and the motion is 0.
void pcSdlControllerPoll(int* dx, int* dy);
