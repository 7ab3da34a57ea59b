// Pictures the builder draws: a byte per pixel, palette indexes, 0 transparent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    Canvas() = default;
    Canvas(int w, int h, uint8_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    uint8_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    void set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
    }
};

void fillRect(Canvas& c, int x, int y, int w, int h, uint8_t colour);
void frameRect(Canvas& c, int x, int y, int w, int h, uint8_t colour);
// A bevelled box: light top-left and dark bottom-right edges two pixels deep (raised), or the
// other way round (sunken), the rim in `rim`, the inside in `face`.
void bevelBox(Canvas& c, int x, int y, int w, int h, uint8_t face, bool raised);
void drawLine(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour);
void fillCircle(Canvas& c, int cx, int cy, int r, uint8_t colour);
void fillEllipse(Canvas& c, int cx, int cy, int rx, int ry, uint8_t colour);
void fillTriangle(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2, uint8_t colour);
// Copies src into c at (x, y); with `transparent` its 0 pixels are skipped.
void blit(Canvas& c, const Canvas& src, int x, int y, bool transparent = true);
// The part of c at (x, y), w x h.
Canvas crop(const Canvas& c, int x, int y, int w, int h);
// Frames one under another (frame f at row f * frame height).
Canvas stackFrames(const std::vector<Canvas>& frames);

// Text in the game's fonts (code page 437; accented letters from the accent glyphs).
enum TextFont { FONT_LARGE, FONT_SMALL };
int textWidth(const std::string& text, TextFont font);
// Draws text with its top left at (x, y); returns the pen x after it.
int drawLabel(Canvas& c, int x, int y, const std::string& text, TextFont font);
// Centres text in the rectangle, with the large font when it fits, else the small one.
void drawCentredLabel(Canvas& c, int x, int y, int w, int h, const std::string& text);
// Whether drawCentredLabel keeps the text inside the box (in the small font if need be).
bool labelFits(int w, int h, const std::string& text);
// Labels drawCentredLabel was given that do not fit (each said on stderr); the builder
// refuses its files when there is one.
extern int LabelsTooWide;
// Headings: the large font (accents included) scaled by `scale`, its strokes shaded from
// ramp + 15 at the top to ramp at the bottom, its rim in `rim`; and the width of its ink.
void drawBigText(Canvas& c, int x, int y, const std::string& text, int scale, int ramp, int rim);
int bigTextWidth(const std::string& text, int scale);
