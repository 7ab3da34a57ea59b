// Host keys to the set-1 scan codes a PC keyboard sends.
#pragma once

#include <cstdint>

// The set-1 make code of an SDL scancode, and whether it comes after an E0h prefix;
// false for keys a PC keyboard does not have.
bool pcSdlKeyToSetOne(int sdlScancode, uint8_t* code, bool* extended);

// Sends the bytes of one host key event to the keyboard controller: a make code when pressed
// and again for each repeat, as a real keyboard does; a break code (bit 7) when released.
// Pause sends its six-byte make sequence and no break. Returns false for unknown keys.
bool pcSdlSendKey(int sdlScancode, bool down);

// An SDL scancode by its SDL name ("A", "Keypad Enter", "Right Ctrl"); 0 when unknown.
int pcSdlScancodeByName(const char* name);
