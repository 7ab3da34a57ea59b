// The browser's key codes (KeyboardEvent.code) as the PC's keys.
#pragma once

#include "pc/keynames.h"

// "KeyA", "Digit1", "ArrowLeft", "Escape", "F1", ... as the key of that place on a PC
// keyboard; false for keys the PC does not have (the browser keeps those).
bool webKeyOfCode(const char* domCode, PcKeyName* key);
