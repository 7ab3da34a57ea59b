// Text in the large and small fonts: on the display, into sprite pictures, measured.
#include "game/graphics/text.h"

#include "game/base/buffers.h"
#include "game/base/work_regions.h"
#include "game/graphics/display.h"
#include "game/graphics/display_span.h"
#include "game/graphics/menu_area.h"
#include "game/graphics/sprite.h"
#include "pc/memory.h"

#include <cstddef>

uint8_t FontImage[FontImageBytes];
uint8_t AccentImages[AccentImageBytes];

// The cells are 16 lines high, but drawText and drawTextIntoSprite stop after 15, so the bottom
// line of a cell is not drawn there; drawTextDirect takes all 16.
constexpr int LargeGlyphLines = 15; // drawn by the opaque and sprite writers
constexpr int LargeCellSize = 16;
constexpr int AccentGlyphBytes = LargeCellSize * LargeCellSize;
constexpr int SmallCellSize = 8;
constexpr uint32_t StandardWindow = 0xA0000;
constexpr int StatusLineHeight = 20;

static_assert(SmallFontImageBytes <= SmallFontRegion.size);

uint8_t* smallFontImage() {
    return WorkBuffer ? workRegion(SmallFontRegion) : nullptr;
}

// Cells 0-39 lie on the first row of FontImage and the rest on the second. Cell 45 is row 1,
// column 5, so its pixels start 16 whole lines plus 80 bytes into the image. The next line of the
// same glyph is LargeFontImageWidth bytes further on.
static const uint8_t* largeGlyph(int cell) {
    int row = cell < 40 ? 0 : 1;
    int column = cell < 40 ? cell : cell - 40;
    return FontImage + size_t(row * LargeCellSize * LargeFontImageWidth + column * LargeCellSize);
}

// A character's glyph in the large font: its cell, or for an accented letter its accent glyph.
struct LargeGlyph {
    const uint8_t* pixels;
    int pitch;
    int width;
};

// The space is mapped to its cell before the tables are asked, and accent glyphs are tried only
// when there is no cell. On false g is left unset, and the writers skip the character without
// moving the pen. The pitch travels with the glyph because font cells sit in a wide image while
// accent glyphs are packed 16 bytes to a line.
static bool largeGlyphOf(uint8_t ch, LargeGlyph& g) {
    int cell = ch == ' ' ? LargeFontSpaceCell : largeFontCell(ch);
    if (cell >= 0) {
        g = {largeGlyph(cell), LargeFontImageWidth, LargeFontWidths[cell]};
        return true;
    }
    int k = largeAccentGlyph(ch);
    if (k < 0) return false;
    g = {AccentImages + k * AccentGlyphBytes, LargeCellSize, AccentWidths[k]};
    return true;
}

// Advance of a space in the writers that only move over it.
static int spaceAdvance() {
    // One less than the table width, matching the w - 1 that glyphs advance in the same writers.
    // measureText uses it too, so measured and drawn widths agree.
    return LargeFontWidths[35] - 1;
}

// Builds every glyph line in a buffer with colour 0 replaced by background, then writes the
// visible run in one go. Glyphs advance by their full width here, without the overlap of the
// sprite and direct writers, because an opaque cell would wipe out the last column of its
// neighbour.
int drawText(const MenuArea& area, uint8_t background, int x, int y, const char* text) {
    int penX = x, penY = y;
    if (!text) return penX;
    // Holds one glyph line, so no width in the font tables may exceed 16.
    uint8_t line[LargeCellSize];
    for (const char* p = text; *p; p++) {
        uint8_t ch = uint8_t(*p);
        if (ch == '\n') {
            penX = x;
            penY += TextLineStep;
            continue;
        }
        LargeGlyph g;
        if (!largeGlyphOf(ch, g)) continue;
        int w = g.width;
        for (int r = 0; r < LargeGlyphLines; r++) {
            DisplaySpan s = clipToDisplay(area.x + penX, area.y + penY + r, w);
            if (!s.count) continue;
            const uint8_t* src = g.pixels + r * g.pitch;
            for (int c = 0; c < w; c++) line[c] = src[c] ? src[c] : background;
            writeRun(s.offset, line + s.skip, s.count);
        }
        penX += w;
    }
    return penX;
}

// The pen moves even when there is no font image, so the returned x is the same whether or not
// pixels were written.
int drawSmallText(const MenuArea& area, uint8_t background, int x, int y, const char* text) {
    int penX = x, penY = y;
    if (!text) return penX;
    const uint8_t* font = smallFontImage();
    uint8_t line[SmallCellSize + 1];
    for (const char* p = text; *p; p++) {
        uint8_t ch = uint8_t(*p);
        if (ch == '\n') {
            penX = x;
            penY += SmallTextLineStep;
            continue;
        }
        int cell = smallFontCell(ch);
        if (cell < 0) continue;
        int w = SmallFontWidths[cell];
        for (int r = 0; font && r < SmallCellSize; r++) {
            DisplaySpan s = clipToDisplay(area.x + penX, area.y + penY + r, w + 1);
            if (!s.count) continue;
            // The small cells stand side by side on one row: cell 5 starts at column 40 of each
            // line.
            const uint8_t* src = font + r * SmallFontImageWidth + cell * SmallCellSize;
            for (int c = 0; c < w; c++) line[c] = src[c] ? src[c] : background;
            // The gap column belongs to the same run, which is why the clip asks for w + 1 pixels
            // and the buffer has nine bytes.
            line[w] = background;
            writeRun(s.offset, line + s.skip, s.count);
        }
        penX += w + 1;
    }
    return penX;
}

int drawTextIntoSprite(const SpriteDesc& desc, uint8_t fill, int x, int y, const char* text) {
    int penX = x, penY = y;
    if (!text) return penX;
    int pitch = desc.width, lines = desc.height;
    bool canDraw = desc.frames && pitch > 0 && lines > 0;
    for (const char* p = text; *p; p++) {
        uint8_t ch = uint8_t(*p);
        if (ch == '\n') {
            penX = x;
            penY += TextLineStep;
            continue;
        }
        if (ch == ' ') {
            penX += spaceAdvance();
            continue;
        }
        LargeGlyph g;
        if (!largeGlyphOf(ch, g)) continue;
        int w = g.width;
        // Columns are clipped to the picture. With penX -3 drawing starts at column 3; with penX
        // 60, width 10 and pitch 64 it ends before column 4. A glyph wholly outside gives end <=
        // first and draws nothing.
        int first = penX < 0 ? -penX : 0;
        int end = penX + w > pitch ? pitch - penX : w;
        for (int r = 0; canDraw && r < LargeGlyphLines; r++) {
            int line = penY + r;
            if (line < 0 || line >= lines) continue;
            uint8_t* dest = desc.frames + size_t(line) * size_t(pitch);
            const uint8_t* src = g.pixels + r * g.pitch;
            for (int c = first; c < end; c++) {
                // A fill paints the transparent pixels too, so it leaves a solid block as wide as
                // the glyph, which can erase text drawn earlier at the same place.
                if (fill)
                    dest[penX + c] = fill;
                else if (src[c])
                    dest[penX + c] = src[c];
            }
        }
        // Neighbouring glyphs share a column: the next one starts on the last column of this one.
        penX += w - 1;
    }
    return penX;
}

// Follows the same pen rules as drawTextIntoSprite without drawing. The start x0 counts as part of
// the width, and null text measures as one empty line. Two glyphs of width 10 from x0 2 bring the
// pen to 20, giving width 23; one line from y0 4 gives height 22.
void measureText(SpriteDesc& desc, int x0, int y0, const char* text) {
    int widest = x0, lineWidth = x0, lines = 1;
    for (const char* p = text ? text : ""; *p; p++) {
        uint8_t ch = uint8_t(*p);
        if (ch == '\n') {
            if (lineWidth > widest) widest = lineWidth;
            lineWidth = x0;
            lines++;
        } else if (ch == ' ') {
            lineWidth += spaceAdvance();
        } else {
            int w = largeGlyphWidth(ch);
            if (w > 0) lineWidth += w - 1;
        }
    }
    if (lineWidth > widest) widest = lineWidth;
    // The last glyph reaches one column past the pen because of the shared column, so one of the
    // three extra columns is needed and two are margin.
    desc.width = int16_t(widest + 3);
    desc.height = int16_t(y0 + TextLineStep * lines);
}

// A display pixel through the standard window, with the bank rule.
static void putDirect(uint32_t offset, uint8_t colour) {
    // The window shows 64 KB at a time, less than the display holds, so the bank must be chosen
    // before the low 16 bits of the offset mean anything. Offset 70000 becomes byte 4464 of its
    // bank.
    mapBankFor(offset);
    *pcLinear(StandardWindow + (offset & 0xFFFF)) = colour;
}

int drawTextDirect(int x, int y, const char* text) {
    int penX = x, penY = y;
    if (!text) return penX;
    for (const char* p = text; *p; p++) {
        uint8_t ch = uint8_t(*p);
        if (ch == '\n') {
            penX = x;
            penY += TextLineStep;
            continue;
        }
        if (ch == ' ') {
            penX += spaceAdvance();
            continue;
        }
        LargeGlyph g;
        if (!largeGlyphOf(ch, g)) continue;
        int w = g.width;
        for (int r = 0; r < LargeCellSize; r++) {
            DisplaySpan s = clipToDisplay(penX, penY + r, w);
            const uint8_t* src = g.pixels + r * g.pitch + s.skip;
            // Colour 0 is skipped, so the background stays. A line outside the display has count 0
            // and draws nothing.
            for (int i = 0; i < s.count; i++)
                if (src[i]) putDirect(s.offset + uint32_t(i), src[i]);
        }
        penX += w - 1;
    }
    return penX;
}

// The band is cleared first because drawTextDirect leaves old pixels showing through colour 0. Its
// 20 lines hold one line of text; a line feed would put the next one 18 lines down, running past
// the band.
void showStatusLine(int x, int y, const char* text) {
    for (int r = 0; r < StatusLineHeight; r++) {
        DisplaySpan s = clipToDisplay(0, y + r, ScreenWidth);
        for (int i = 0; i < s.count; i++) putDirect(s.offset + uint32_t(i), 0);
    }
    drawTextDirect(x, y, text);
}
