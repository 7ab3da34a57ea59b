// The large and small fonts, the accent glyphs, and the text writers built on them.
#pragma once

#include "game/graphics/font_tables.h"

#include <cstdint>

struct MenuArea;
struct SpriteDesc;

constexpr int FontImageBytes = LargeFontImageWidth * LargeFontImageHeight;
constexpr int SmallFontImageBytes = SmallFontImageWidth * SmallFontImageHeight;
constexpr int AccentImageBytes = AccentGlyphs * 256;
constexpr int TextLineStep = 18; // large font line feed
constexpr int SmallTextLineStep = 8;

// font.cmp decoded at start-up: 72 cells of 16 x 16 on two rows of 40 and 32.
extern uint8_t FontImage[FontImageBytes];
// accents.bin: 26 glyphs of 16 x 16, colour 0 transparent. The large-font writers draw the
// accented letters with them.
extern uint8_t AccentImages[AccentImageBytes];
// smfont.cmp (44 cells, the umlauts and the sharp s last), decoded by the screens that use it into
// its work-buffer region (null while there is no WorkBuffer).
uint8_t* smallFontImage();

// Each writer returns the pen x after the last character, in the coordinates of its x.
// Large font, opaque, at (area.x + x, area.y + y); the space is drawn as cell 70.
int drawText(const MenuArea& area, uint8_t background, int x, int y, const char* text);
// Small font, opaque, with one background column after each glyph.
int drawSmallText(const MenuArea& area, uint8_t background, int x, int y, const char* text);
// Large font into desc.frames (lines of desc.width bytes, desc.height lines): fill 0 copies
// the glyphs' pixels, any other fill paints their cells. Pixels outside the picture are skipped.
int drawTextIntoSprite(const SpriteDesc& desc, uint8_t fill, int x, int y, const char* text);
// Sets desc.width and desc.height to hold the text written by drawTextIntoSprite at (x0, y0).
void measureText(SpriteDesc& desc, int x0, int y0, const char* text);
// Large font onto the display through the standard window at A000h, 0 transparent.
int drawTextDirect(int x, int y, const char* text);
// Clears display lines y..y+19 to 0 and writes text there with drawTextDirect.
void showStatusLine(int x, int y, const char* text);
