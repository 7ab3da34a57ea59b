#include "game/graphics/font_tables.h"

const uint8_t LargeFontWidths[LargeFontCells] = {
    13, 12, 12, 11, 12, 10, 12, 11, 4,  11, 11, 11, 11, 11, 13, 11, 13, 11, 11, 12, 12, 13, 11, 11,
    12, 11, 10, 10, 10, 10, 10, 9,  10, 10, 4,  7,  9,  6,  11, 10, 10, 10, 10, 10, 10, 8,  10, 11,
    11, 10, 10, 10, 4,  4,  4,  11, 11, 5,  11, 11, 11, 11, 11, 11, 11, 11, 7,  4,  7,  9,  12, 9};

const uint8_t SmallFontWidths[SmallFontCells] = {8, 8, 8, 8, 8, 8, 8, 8, 2, 8, 8, 8, 8, 8,
                                                 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 4, 2,
                                                 8, 8, 8, 8, 8, 8, 8, 8, 8, 6, 6, 4};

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
    default:
        return -1;
    }
}
