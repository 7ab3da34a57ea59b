/*
 * Draws shapes, pictures and text into canvases that hold one palette index per pixel. Rectangles
 * are clipped before their loops and the other shapes write through Canvas::set, which drops
 * pixels outside, so a shape may cross an edge. Text goes through one lookup that gives a
 * character's place in a font image and its pen advance; measuring and drawing share it and so
 * agree. Centred labels measure first to choose a font, and count those that fit neither in a
 * global.
 */
#include "tools/discbuild/ui_canvas.h"

#include "game/graphics/font_tables.h"
#include "tools/discbuild/font_glyphs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

void fillRect(Canvas& c, int x, int y, int w, int h, uint8_t colour) {
    // Clamping here is what keeps the direct pixel writes below in bounds; a zero or negative size
    // gives an empty loop.
    for (int j = std::max(0, y); j < std::min(c.height, y + h); j++)
        for (int i = std::max(0, x); i < std::min(c.width, x + w); i++)
            c.pixels[size_t(j) * c.width + i] = colour;
}

void frameRect(Canvas& c, int x, int y, int w, int h, uint8_t colour) {
    fillRect(c, x, y, w, 1, colour);
    fillRect(c, x, y + h - 1, w, 1, colour);
    fillRect(c, x, y, 1, h, colour);
    fillRect(c, x + w - 1, y, 1, h, colour);
}

// Menu bevel colours: 8 light .. 11 dark, 12 the rim (all given the pressed look by the menus).
void bevelBox(Canvas& c, int x, int y, int w, int h, uint8_t face, bool raised) {
    fillRect(c, x, y, w, h, face);
    uint8_t hi1 = raised ? 8 : 11, hi2 = raised ? 9 : 10;
    uint8_t lo1 = raised ? 11 : 8, lo2 = raised ? 10 : 9;
    // Ring 0 is left for the rim. The size test leaves each ring at least one pixel wide: a box 4
    // high gets ring 1 only, since 2 * 2 < 4 fails.
    for (int ring = 1; ring <= 2 && 2 * ring < std::min(w, h); ring++) {
        uint8_t hi = ring == 1 ? hi1 : hi2, lo = ring == 1 ? lo1 : lo2;
        int x0 = x + ring, y0 = y + ring, x1 = x + w - 1 - ring, y1 = y + h - 1 - ring;
        fillRect(c, x0, y0, x1 - x0 + 1, 1, hi);
        fillRect(c, x0, y0, 1, y1 - y0 + 1, hi);
        fillRect(c, x0 + 1, y1, x1 - x0, 1, lo);
        fillRect(c, x1, y0 + 1, 1, y1 - y0, lo);
    }
    frameRect(c, x, y, w, h, 12);
}

void drawLine(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour) {
    // Bresenham's line with one error term for both axes: dy is kept negative, so the same two
    // tests serve every direction. Both end points are drawn.
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        c.set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void fillEllipse(Canvas& c, int cx, int cy, int rx, int ry, uint8_t colour) {
    if (rx <= 0 || ry <= 0) return;
    // The added rx * ry widens the tips: for a circle the test comes to x² + y² <= r² + 1, so with
    // r = 6 the point (6, 1) is filled and the tip is three pixels wide, not one.
    for (int y = -ry; y <= ry; y++)
        for (int x = -rx; x <= rx; x++)
            if (int64_t(x) * x * ry * ry + int64_t(y) * y * rx * rx <=
                int64_t(rx) * rx * ry * ry + (rx * ry))
                c.set(cx + x, cy + y, colour);
}

void fillCircle(Canvas& c, int cx, int cy, int r, uint8_t colour) {
    fillEllipse(c, cx, cy, r, r, colour);
}

void fillTriangle(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2, uint8_t colour) {
    int minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
    int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
    auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
        return int64_t(bx - ax) * (py - ay) - int64_t(by - ay) * (px - ax);
    };
    for (int y = minY; y <= maxY; y++)
        for (int x = minX; x <= maxX; x++) {
            int64_t a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y),
                    d = edge(x2, y2, x0, y0, x, y);
            // Three edge values of one sign mean inside. Accepting both signs lets the corners
            // come in either winding, and zero counts, so the edges themselves are filled.
            if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) c.set(x, y, colour);
        }
}

void blit(Canvas& c, const Canvas& src, int x, int y, bool transparent) {
    for (int j = 0; j < src.height; j++)
        for (int i = 0; i < src.width; i++) {
            uint8_t p = src.at(i, j);
            if (p || !transparent) c.set(x + i, y + j, p);
        }
}

Canvas crop(const Canvas& c, int x, int y, int w, int h) {
    // Starts as all 0, so whatever part of the rectangle lies outside c stays transparent.
    Canvas out(w, h);
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++)
            if (x + i >= 0 && y + j >= 0 && x + i < c.width && y + j < c.height)
                out.set(i, j, c.at(x + i, y + j));
    return out;
}

Canvas stackFrames(const std::vector<Canvas>& frames) {
    if (frames.empty()) return {};
    // The first frame sets the width and the row pitch for all, so frames should share one size; a
    // wider one is cut off at the right.
    Canvas out(frames[0].width, frames[0].height * int(frames.size()));
    for (size_t f = 0; f < frames.size(); f++)
        blit(out, frames[f], 0, int(f) * frames[0].height, false);
    return out;
}

// Glyphs of the game's fonts, advancing as the game's sprite writer does (width - 1 for the
// large font, so that the rims of neighbours overlap; width + 1 for the small font).
struct GlyphRef {
    // Borrowed from the font images, not owned; null for the large font's space, which only moves
    // the pen.
    const Canvas* img;
    int x, y, w, h, advance;
};

static bool glyphOf(uint8_t ch, TextFont font, GlyphRef* g) {
    if (font == FONT_SMALL) {
        int cell = smallFontCell(ch);
        if (cell < 0) return false;
        *g = {&smallFontCanvas(), 8 * cell, 0, SmallFontWidths[cell], 8, SmallFontWidths[cell] + 1};
        return true;
    }
    if (ch == ' ') {
        *g = {nullptr, 0, 0, 0, 0, LargeFontWidths[35] - 1};
        return true;
    }
    int a = accentIndex(ch);
    // The colon is kept out of the accent glyphs and falls through to the large font's own cells.
    if (a >= 0 && ch != ':') {
        *g = {&accentImage(), 0, 16 * a, 16, 16, AccentWidths[a] - 1};
        return true;
    }
    // The large font image has two rows of 40 cells, 16 pixels square: cell 41 lies at (16, 16). A
    // character without a cell gives false, and the callers skip it without moving the pen.
    int cell = largeFontCell(ch);
    if (cell < 0) return false;
    *g = {&largeFontImage(),
          cell < 40 ? 16 * cell : 16 * (cell - 40),
          cell < 40 ? 0 : 16,
          16,
          16,
          LargeFontWidths[cell] - 1};
    return true;
}

int textWidth(const std::string& text, TextFont font) {
    int w = 0;
    GlyphRef g;
    for (char ch : text)
        if (glyphOf(uint8_t(ch), font, &g)) w += g.advance;
    // Turns the pen position into a width. Large glyphs 10 and 12 wide advance 9 + 11 = 20 but
    // cover 21 pixels; small ones 5 and 6 wide advance 6 + 7 = 13 and cover 12.
    return w > 0 ? w - (font == FONT_SMALL ? 1 : -1) : 0;
}

int drawLabel(Canvas& c, int x, int y, const std::string& text, TextFont font) {
    GlyphRef g;
    for (char ch : text) {
        if (!glyphOf(uint8_t(ch), font, &g)) continue;
        if (g.img && !g.img->pixels.empty())
            for (int j = 0; j < g.h; j++)
                for (int i = 0; i < g.w; i++) {
                    uint8_t p = g.img->at(g.x + i, g.y + j);
                    if (p) c.set(x + i, y + j, p);
                }
        x += g.advance;
    }
    return x;
}

// The border of a button face: a label keeps inside it.
constexpr int LabelBorder = 2;

// The small font's pen ends one blank column after the last glyph.
constexpr int SmallTrailingColumn = 1;

bool labelFits(int w, int h, const std::string& text) {
    // The same limits choose the font in drawCentredLabel; change both together, or the check will
    // judge another font than the one drawn.
    if (textWidth(text, FONT_LARGE) <= w - 6 && h >= 18) return true;
    return textWidth(text, FONT_SMALL) - SmallTrailingColumn <= w - 2 * LabelBorder;
}

int LabelsTooWide = 0;

void drawCentredLabel(Canvas& c, int x, int y, int w, int h, const std::string& text) {
    if (!labelFits(w, h, text)) {
        std::fprintf(stderr,
                     "discbuild: \"%s\" (%d pixels in the small font) is wider than its %d\n",
                     text.c_str(), textWidth(text, FONT_SMALL), w);
        LabelsTooWide++;
    }
    TextFont font = FONT_LARGE;
    int tw = textWidth(text, FONT_LARGE);
    if (tw > w - 6 || h < 18) {
        font = FONT_SMALL;
        tw = textWidth(text, FONT_SMALL);
    }
    int th = font == FONT_LARGE ? 15 : 8;
    int top = font == FONT_LARGE ? y + (h - 16) / 2 + 1 : y + (h - th) / 2;
    // A label that was reported as too wide is still drawn: the offset turns negative and the text
    // runs over both sides.
    drawLabel(c, x + (w - tw) / 2, top, text, font);
}

void drawBigText(Canvas& c, int x, int y, const std::string& text, int scale, int ramp, int rim) {
    for (char ch : text) {
        GlyphRef g;
        if (!glyphOf(uint8_t(ch), FONT_LARGE, &g)) continue;
        if (!g.img || g.img->pixels.empty()) {
            x += 8 * scale; // a blank
            continue;
        }
        int w = 0;
        for (int j = 0; j < g.h; j++)
            for (int i = 0; i < g.w; i++) {
                const uint8_t v = g.img->at(g.x + i, g.y + j);
                if (!v) continue;
                // The advance comes from the rightmost inked column, not the width table, so
                // neighbouring rims overlap by one scaled column.
                w = std::max(w, i + 1);
                for (int dy = 0; dy < scale; dy++)
                    for (int dx = 0; dx < scale; dx++) {
                        const int py = j * scale + dy;
                        // The shade follows the scaled row, so it changes within an enlarged
                        // pixel. At scale 2, row 0 gives ramp + 15, row 16 gives ramp + 8 and row
                        // 31 gives ramp + 1.
                        const uint8_t col =
                            v == FontOutline
                                ? uint8_t(rim)
                                : uint8_t(ramp + 15 - std::min(15, py * 15 / (16 * scale)));
                        c.set(x + i * scale + dx, y + py, col);
                    }
            }
        x += (w - 1) * scale;
    }
}

int bigTextWidth(const std::string& text, int scale) {
    // Measured by drawing on a scratch canvas with 16 scaled columns per character, more than the
    // pen can use. The ramp and rim passed here never give 0, so every inked pixel is found;
    // trailing blanks do not count.
    Canvas tmp(int(text.size()) * 16 * scale + 1, 16 * scale);
    drawBigText(tmp, 0, 0, text, scale, 192, 208);
    int w = 0;
    for (int y = 0; y < tmp.height; y++)
        for (int x = 0; x < tmp.width; x++)
            if (tmp.at(x, y)) w = std::max(w, x + 1);
    return w;
}
