// Drawing on a menu screen: button looks, fields, list thumbs, marks and texts. Every
// operation takes the pointer away first and puts it back afterwards.
#pragma once

#include "game/graphics/menu_area.h"

#include <cstdint>

// Palette-index swaps over the pixels inside the rectangle (other colours stay):
// toggle 34->35, 38<->40, 41<->60, 46<->63; press 8-12 and 62->46, 34->35, 38<->40, 41<->60,
// 63->46.
void toggleButtonLook(const MenuArea& area);
void pressButtonLook(const MenuArea& area);
// The colour a look swap writes for `colour` (tables for the tests).
uint8_t toggledColour(uint8_t colour);
uint8_t pressedColour(uint8_t colour);

// Rows y0..y1 and columns x0..x1 (inclusive, cut to the display) in one colour.
void fillRect(int x0, int y0, int x1, int y1, uint8_t colour);

// The rest of a field after text that ended at column s: rows y+3..y+h-5, columns
// x+s..x+w-5. List row: rows y+3..y+h-3 moved down by 20 x row.
void clearFieldTail(const MenuArea& area, uint8_t colour, int s);
void clearListRowTail(const MenuArea& area, uint8_t colour, int s, int row);

// The thumb of a list in its track: 8 wide at the track's x, colour 1 on colour 35.
void drawScrollThumb(const MenuArea& track, int first, int total, int visible);
// Length of the thumb in tenths of a pixel.
int scrollThumbTenths(int height, int total, int visible);
// The first row a press at y on the track asks for: the row whose thumb starts there, kept
// to 0..total-visible.
int scrollFirstAt(const MenuArea& track, int y, int total, int visible);
// A list's first row stepped by its arrows, kept to 0..last (0 when the list fits).
int clampFirst(int first, int last);

// Checkerboards: a selected row (rows y+4..y+h-6, columns x+4..x+w-5), a taken flag (rows
// y+3..y+h-20, columns x+3..x+w-4). Drawn again in the background colour they go.
void markArea(const MenuArea& area, uint8_t colour);
void markFlag(const MenuArea& area, uint8_t colour);
// A frame three pixels thick just outside the rectangle.
void frameArea(const MenuArea& area, uint8_t colour);

// The text writers with the pointer taken away; the x where the text ended.
int menuText(const MenuArea& area, uint8_t background, int x, int y, const char* text);
int menuSmallText(const MenuArea& area, uint8_t background, int x, int y, const char* text);
// Text at (x, y), cut where it would run past the field's frame, and the field's tail
// cleared after it.
void fieldText(const MenuArea& area, uint8_t background, int x, int y, const char* text);
void fieldSmallText(const MenuArea& area, uint8_t background, int x, int y, const char* text);
// Two blanks at x 5, then the text on colour 63 centred round x = centre.
void drawCentredNumber(const MenuArea& area, const char* text, int centre);
// The width the large font gives the text (the sum of its glyph widths).
int largeTextWidth(const char* text);
int smallTextWidth(const char* text);
