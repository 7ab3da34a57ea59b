// Glyph cells and widths of the fonts (data only: the disc builder draws the fonts from them).
#pragma once

#include <cstdint>

constexpr int LargeFontCells = 72;
constexpr int LargeFontImageWidth = 640;
constexpr int LargeFontImageHeight = 32;
constexpr int LargeFontSpaceCell = 70;
constexpr int SmallFontCells = 40;
constexpr int SmallFontImageWidth = 320;
constexpr int SmallFontImageHeight = 8;
constexpr int AccentGlyphs = 26;

extern const uint8_t LargeFontWidths[LargeFontCells];
extern const uint8_t SmallFontWidths[SmallFontCells];

// The cell of a character, or -1 where the font has no glyph.
int largeFontCell(uint8_t c);
int smallFontCell(uint8_t c);
