// BIOS key codes (INT 16h: scan code high, character low) from keys and modifiers.
#pragma once

#include <cstdint>

enum PcKeyMods { PC_MOD_SHIFT = 1, PC_MOD_CTRL = 2, PC_MOD_ALT = 4 };

// The code of a key (set-1 scan code; `extended`: the grey keys sent with E0h) with the
// modifiers held; `numLock` makes the keypad's keys give digits. 0: the key gives nothing.
uint16_t pcBiosKeyCode(uint8_t scan, int mods, bool extended, bool numLock = false);

// The code of a typed character (CP437): with the scan code of the key that gives it, or
// scan code 0 for characters without a key (typed on the keypad with Alt).
uint16_t pcBiosKeyForChar(uint8_t ch);

// The code of Ctrl, Alt or Shift with a typed ASCII character (letters, digits, punctuation).
uint16_t pcBiosKeyForCharMods(uint8_t ch, int mods);
