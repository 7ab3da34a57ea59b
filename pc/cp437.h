// Code page 437 as Unicode.
#pragma once

#include <cstdint>

// The code point of a CP437 byte; with `symbols`, 01h..1Fh and 7Fh are the screen's glyphs.
uint32_t cp437ToUnicode(uint8_t c, bool symbols);
// The printable CP437 byte (20h..7Eh, 80h..FFh) of a code point, or -1.
int unicodeToCp437(uint32_t cp);
// Appends the UTF-8 bytes of a code point; returns the count (1..4).
int utf8Encode(uint32_t cp, char* out);
