// Characters typed, as the host's keyboard layout makes them (the window's text input), in
// code page 437: a queue apart from the scan codes, which keep giving key positions.
#pragma once

#include <cstdint>

constexpr int TextInputQueueBytes = 64;

// Backends: the UTF-8 text of one host text event; characters code page 437 lacks are dropped
// and a full queue drops the rest.
void pcTextInput(const char* utf8);
// The next character typed (1..255), or 0 when none is waiting.
uint8_t pcTextChar();
void pcClearTextInput();
