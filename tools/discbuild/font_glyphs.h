// The fonts' glyph pictures, drawn from small tables of rows.
#pragma once

#include "game/graphics/font_tables.h"
#include "tools/discbuild/ui_canvas.h"

constexpr int FontBody = 48;    // upper strokes
constexpr int FontShade = 49;   // lower strokes
constexpr int FontOutline = 50; // rim round the strokes

// font.cmp: 640 x 32, 72 cells of 16 x 16. smfont.cmp: 352 x 8, 44 cells of 8 x 8.
// accents.bin: 26 glyphs of 16 x 16. Each returns an empty canvas (and prints why) when a
// glyph table does not match the width tables.
Canvas buildLargeFont();
Canvas buildSmallFont();
Canvas buildAccentGlyphs(); // 16 x 416, glyph k at row 16 k

// The decoded fonts, built once (for labels drawn on the backdrops).
const Canvas& largeFontImage();
const Canvas& smallFontCanvas();
const Canvas& accentImage();
