// Glyph cells and widths of the fonts (data only: the disc builder draws the fonts from them).
#pragma once

#include <cstdint>

constexpr int LargeFontCells = 72;
constexpr int LargeFontImageWidth = 640;
constexpr int LargeFontImageHeight = 32;
constexpr int LargeFontSpaceCell = 70;
constexpr int SmallFontCells = 44;
constexpr int SmallFontImageWidth = 8 * SmallFontCells;
constexpr int SmallFontImageHeight = 8;
constexpr int AccentGlyphs = 26;

extern const uint8_t LargeFontWidths[LargeFontCells];
extern const uint8_t SmallFontWidths[SmallFontCells];
// The accent glyphs' code page 437 codes and widths, glyph k the k-th entry; the last is ':'.
extern const uint8_t AccentCodes[AccentGlyphs];
extern const uint8_t AccentWidths[AccentGlyphs];
constexpr uint8_t AccentColon = ':';

// The cell of a character, or -1 where the font has no glyph.
int largeFontCell(uint8_t c);
int smallFontCell(uint8_t c);
// The accent glyph of a code page 437 character, or -1.
int accentIndex(uint8_t c);
// The accent glyph the large-font writers draw for a character the font has no cell for
// (the accented letters, not the colon), or -1.
int largeAccentGlyph(uint8_t c);
// The width of a character's large-font or accent glyph, 0 when it has neither.
int largeGlyphWidth(uint8_t c);
