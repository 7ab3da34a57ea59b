/*
 * Draws onto the display of an open menu screen: recolours buttons, fills fields and scroll
 * tracks, lays checkerboards and frames, and writes text. Shapes are cut into rows or single
 * pixels, which clipToDisplay trims before they are read or written. The pointer image lies on the
 * same display, so a drawing call hides it first and shows it last, while fillRows leaves that to
 * its callers. Field text is shortened by fitText and written, and its end column tells
 * clearFieldTail where to begin erasing.
 */
#include "game/ui/menu_draw.h"

#include "game/graphics/display.h"
#include "game/graphics/display_span.h"
#include "game/graphics/font_tables.h"
#include "game/graphics/text.h"
#include "game/ui/menu_state.h"

// 38/40, 41/60 and 46/63 swap both ways, so toggling twice restores them. 34 does not come back,
// since 35 falls to the default.
uint8_t toggledColour(uint8_t c) {
    switch (c) {
    case 34:
        return 35;
    case 38:
        return 40;
    case 40:
        return 38;
    case 41:
        return 60;
    case 60:
        return 41;
    case 46:
        return 63;
    case 63:
        return 46;
    default:
        return c;
    }
}

uint8_t pressedColour(uint8_t c) {
    switch (c) {
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 62:
    case 63:
        return 46;
    // Kept apart from the default, which would turn 46 into 63: a button already toggled on stays
    // in its pressed colour.
    case 46:
        return 46;
    default:
        return toggledColour(c);
    }
}

static void swapColours(const MenuArea& a, uint8_t (*swap)(uint8_t)) {
    menuHidePointer();
    for (int y = a.y; y < a.y + a.height; y++) {
        DisplaySpan s = clipToDisplay(a.x, y, a.width);
        for (int i = 0; i < s.count; i++) {
            uint32_t at = s.offset + uint32_t(i);
            uint8_t c = readPixel(at), n = swap(c);
            if (n != c) putPixel(at, n);
        }
    }
    menuShowPointer();
}

void toggleButtonLook(const MenuArea& area) {
    swapColours(area, toggledColour);
}

void pressButtonLook(const MenuArea& area) {
    swapColours(area, pressedColour);
}

static void fillRows(int x0, int y0, int x1, int y1, uint8_t colour) {
    // Empty when text already fills a field: with width 24, s = 21 asks for columns 21 to 19.
    if (x1 < x0) return;
    uint8_t line[ScreenWidth];
    for (int i = 0; i < ScreenWidth; i++) line[i] = colour;
    for (int y = y0; y <= y1; y++) {
        DisplaySpan s = clipToDisplay(x0, y, x1 - x0 + 1);
        if (s.count) writeRun(s.offset, line, s.count);
    }
}

void fillRect(int x0, int y0, int x1, int y1, uint8_t colour) {
    menuHidePointer();
    fillRows(x0, y0, x1, y1, colour);
    menuShowPointer();
}

void clearFieldTail(const MenuArea& a, uint8_t colour, int s) {
    fillRect(a.x + s, a.y + 3, a.x + a.width - 5, a.y + a.height - 5, colour);
}

void clearListRowTail(const MenuArea& a, uint8_t colour, int s, int row) {
    int dy = 20 * row;
    fillRect(a.x + s, a.y + 3 + dy, a.x + a.width - 5, a.y + a.height - 3 + dy, colour);
}

// The track is shared out among the total - visible + 1 possible first rows. Height 96, total 12
// and visible 5 give 960 / 8 = 120 tenths, a 12-pixel thumb.
int scrollThumbTenths(int height, int total, int visible) {
    return total > visible ? 10 * height / (total - visible + 1) : 10 * height;
}

// With a thumb of 120 tenths, a press 30 pixels down gives 300 / 120 = row 2. The lower bound
// comes last, since total - visible is negative for a list shorter than its window.
int scrollFirstAt(const MenuArea& track, int y, int total, int visible) {
    int first = 10 * (y - track.y) / scrollThumbTenths(track.height, total, visible);
    if (first > total - visible) first = total - visible;
    return first < 0 ? 0 : first;
}

int clampFirst(int first, int last) {
    if (first > last) first = last;
    return first < 0 ? 0 : first;
}

// Repaints the track over its full height in three bands, so the old thumb needs no erasing.
void drawScrollThumb(const MenuArea& t, int first, int total, int visible) {
    int tenths = scrollThumbTenths(t.height, total, visible);
    int bottom = t.y + t.height; // exclusive
    // Tenths keep the rounding from adding up: at 96 tenths, row 3 starts 288 / 10 = 28 pixels
    // down, where whole pixels would give 27.
    int top = t.y + first * tenths / 10;
    if (top > bottom) top = bottom;
    if (top < t.y) top = t.y;
    int end = top + tenths / 10;
    if (end > bottom) end = bottom;
    menuHidePointer();
    fillRows(t.x, t.y, t.x + 7, top - 1, 35);
    fillRows(t.x, top, t.x + 7, end - 1, 1);
    fillRows(t.x, end, t.x + 7, bottom - 1, 35);
    menuShowPointer();
}

// Odd rows, counted from y0, start one column further right. The pattern hangs on the rectangle
// and not on the display, so a second pass hits the same pixels and can erase the first.
static void checkerboard(int x0, int y0, int x1, int y1, uint8_t colour) {
    menuHidePointer();
    for (int y = y0; y <= y1; y++)
        for (int x = x0 + ((y - y0) & 1); x <= x1; x += 2) {
            DisplaySpan s = clipToDisplay(x, y, 1);
            if (s.count) putPixel(s.offset, colour);
        }
    menuShowPointer();
}

void markArea(const MenuArea& a, uint8_t colour) {
    checkerboard(a.x + 4, a.y + 4, a.x + a.width - 5, a.y + a.height - 6, colour);
}

void markFlag(const MenuArea& a, uint8_t colour) {
    checkerboard(a.x + 3, a.y + 3, a.x + a.width - 4, a.y + a.height - 20, colour);
}

void frameArea(const MenuArea& a, uint8_t colour) {
    menuHidePointer();
    // The top and bottom bands take the corners and the side bands only the rows between, so no
    // pixel is painted twice and the area itself stays untouched.
    int x0 = a.x - 3, x1 = a.x + a.width + 2, y0 = a.y - 3, y1 = a.y + a.height + 2;
    fillRows(x0, y0, x1, a.y - 1, colour);
    fillRows(x0, a.y + a.height, x1, y1, colour);
    fillRows(x0, a.y, a.x - 1, a.y + a.height - 1, colour);
    fillRows(a.x + a.width, a.y, x1, a.y + a.height - 1, colour);
    menuShowPointer();
}

int menuText(const MenuArea& area, uint8_t background, int x, int y, const char* text) {
    menuHidePointer();
    int end = drawText(area, background, x, y, text);
    menuShowPointer();
    return end;
}

int menuSmallText(const MenuArea& area, uint8_t background, int x, int y, const char* text) {
    menuHidePointer();
    int end = drawSmallText(area, background, x, y, text);
    menuShowPointer();
    return end;
}

int smallTextWidth(const char* text) {
    int w = 0;
    for (const char* p = text; p && *p; p++) {
        int cell = smallFontCell(uint8_t(*p));
        if (cell >= 0) w += SmallFontWidths[cell] + 1;
    }
    return w;
}

// The text cut so that, written from x, it ends inside the field's frame (4 pixels).
static const char* fitText(char* out, int size, const MenuArea& area, int x, const char* text,
                           int (*width)(const char*)) {
    int n = 0;
    while (text && text[n] && n < size - 1) {
        out[n] = text[n];
        n++;
    }
    // The terminator has to stand before width() measures. In a field 168 wide with x = 5,
    // characters then drop off the end until the text is at most 159 wide.
    out[n] = 0;
    while (n > 0 && x + width(out) > area.width - 4) out[--n] = 0;
    return out;
}

void fieldText(const MenuArea& area, uint8_t background, int x, int y, const char* text) {
    char shown[64];
    fitText(shown, sizeof shown, area, x, text, largeTextWidth);
    clearFieldTail(area, background, menuText(area, background, x, y, shown));
}

void fieldSmallText(const MenuArea& area, uint8_t background, int x, int y, const char* text) {
    char shown[64];
    fitText(shown, sizeof shown, area, x, text, smallTextWidth);
    clearFieldTail(area, background, menuSmallText(area, background, x, y, shown));
}

int largeTextWidth(const char* text) {
    int w = 0;
    for (const char* p = text; p && *p; p++) {
        uint8_t c = uint8_t(*p);
        w += c == ' ' ? LargeFontWidths[LargeFontSpaceCell] : largeGlyphWidth(c);
    }
    return w;
}

void drawCentredNumber(const MenuArea& area, const char* text, int centre) {
    menuText(area, 63, 5, 4, "  ");
    // Centre 50 and a text width of 16 start the text at 50 - 4 - 8 = 38.
    menuText(area, 63, centre - 4 - largeTextWidth(text) / 2, 4, text);
}
