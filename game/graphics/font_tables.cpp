/*
 * Turns character codes into glyph cells and pixel widths through fixed tables. A character first
 * goes through a cell function of its font, and the result indexes that font's width table. For
 * the large font, characters without a cell fall back to the accent glyphs, and largeGlyphWidth
 * joins both lookups. A result of -1 means no glyph and must be tested before it is used as an
 * index.
 */
#include "game/graphics/font_tables.h"

const uint8_t LargeFontWidths[LargeFontCells] = {
    13, 12, 12, 11, 12, 10, 12, 11, 4,  11, 11, 11, 11, 11, 13, 11, 13, 11, 11, 12, 12, 13, 11, 11,
    12, 11, 10, 10, 10, 10, 10, 9,  10, 10, 4,  7,  9,  6,  11, 10, 10, 10, 10, 10, 10, 8,  10, 11,
    11, 10, 10, 10, 4,  4,  4,  11, 11, 5,  11, 11, 11, 11, 11, 11, 11, 11, 7,  4,  7,  9,  12, 9};

const uint8_t SmallFontWidths[SmallFontCells] = {8, 8, 8, 8, 8, 8, 8, 8, 2, 8, 8, 8, 8, 8, 8,
                                                 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 4, 4, 8, 8,
                                                 8, 8, 8, 8, 8, 8, 8, 6, 6, 4, 8, 8, 8, 8};

// Entry k here belongs to entry k of AccentWidths, so both must keep the same order: code 161
// stands at 11 and is 8 wide.
const uint8_t AccentCodes[AccentGlyphs] = {142, 133, 160, 132, 131, 128, 135, 130,        136,
                                           138, 137, 161, 141, 139, 144, 153, 148,        147,
                                           154, 129, 150, 151, 152, 225, 159, AccentColon};
const uint8_t AccentWidths[AccentGlyphs] = {13, 10, 10, 10, 10, 12, 10, 10, 10, 10, 10, 8,  8,
                                            8,  10, 13, 10, 10, 12, 10, 10, 10, 10, 10, 10, 4};

int largeFontCell(uint8_t c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
    if (c >= '0' && c <= '9') return 56 + (c - '0');
    switch (c) {
    case '!':
        return 52;
    case '.':
        return 53;
    case ',':
        return 54;
    case '?':
        return 55;
    case '-':
        return 66;
    case '\'':
        return 67;
    case '+':
        return 68;
    case '/':
        return 69;
    default:
        return -1;
    }
}

// Both cases share one cell, so 'g' and 'G' give 6. Digits start at '1' (27) and '0' comes after
// '9', at 36.
int smallFontCell(uint8_t c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c == ' ') return 26;
    if (c >= '1' && c <= '9') return 27 + (c - '1');
    switch (c) {
    case '0':
        return 36;
    case '+':
        return 37;
    case '-':
        return 38;
    case '.':
        return 39;
    case 0x84: // the umlauts of both cases and the sharp s
    case 0x8E:
        return 40;
    case 0x94:
    case 0x99:
        return 41;
    case 0x81:
    case 0x9A:
        return 42;
    case 0xE1:
        return 43;
    default:
        return -1;
    }
}

int accentIndex(uint8_t c) {
    for (int k = 0; k < AccentGlyphs; k++)
        if (AccentCodes[k] == c) return k;
    return -1;
}

// The colon has an accent entry (25) but is refused here, so largeGlyphWidth gives 0 for it. A
// space gives 0 too, as largeFontCell has no case for cell 70.
int largeAccentGlyph(uint8_t c) {
    return c == AccentColon ? -1 : accentIndex(c);
}

int largeGlyphWidth(uint8_t c) {
    int cell = largeFontCell(c);
    if (cell >= 0) return LargeFontWidths[cell];
    int k = largeAccentGlyph(c);
    return k >= 0 ? AccentWidths[k] : 0;
}
