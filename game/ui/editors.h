// Typing a name or a number into a field of a menu screen.
#pragma once

#include "game/graphics/menu_area.h"

#include <cstdint>

// Whether a typed character (code page 437, as the keyboard layout gives it) goes into a name:
// letters, accented letters, umlauts and ß, and the blank.
bool nameChar(uint8_t c);
// The digit of a scan code of the top row, or 0.
char digitKeyChar(uint8_t scanCode);

// Enter or Backspace (by scan code), or a typed character, applied to the name being typed
// (len characters, at most maxLen; buf holds maxLen + 1). Returns EDIT_GOING, EDIT_DONE
// (Enter after a character, or the last place filled) or EDIT_IGNORED.
enum EditResult { EDIT_IGNORED = 0, EDIT_GOING = 1, EDIT_DONE = 2 };
int nameEditKey(char* buf, int& len, int maxLen, uint8_t scanCode);
int nameEditChar(char* buf, int& len, int maxLen, uint8_t typed);
int numberEditKey(char* buf, int& len, uint8_t scanCode);

// In-place entry of a name of at most maxLen letters (buf holds maxLen + 1 bytes) in the
// field: toggled look, the characters typed, Backspace, Enter; ends NUL-terminated.
void editName(const MenuArea& field, char* buf, int maxLen);
// Up to two digits with Backspace and Enter, centred round x = 15; empty gives "0"
// (buf holds 3 bytes).
void editNumber(const MenuArea& field, char* buf);
