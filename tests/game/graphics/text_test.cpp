/*
 * Checks the text writers pixel by pixel against the font data: where the pen ends, what is
 * painted and what must stay untouched. Many tests first fill the display or a picture with a
 * known value, so that a stray write shows up as a changed filler. The expected numbers rest on
 * three advances: drawText moves by the full cell width, drawTextIntoSprite and drawTextDirect by
 * one less and by 6 for a space, drawSmallText by one more. measureText has to follow the sprite
 * writer, whose pixels its box must hold.
 */
#include "game/graphics/menu_area.h"
#include "game/graphics/sprite.h"
#include "game/graphics/text.h"
#include "tests/game/graphics/screen_fixture.h"

#include <cstring>
#include <string>

namespace {

using TextTest = ScreenTest;

// The wanted pens include the start x: {10, "A:B"} gives 10 + 13 + 12 = 35 for drawText, as the
// colon has no glyph and adds nothing. A line feed takes the pen back to x, so "AB\nB" from 4 ends
// at 4 + 12 = 16, the second line alone.
struct PenCase {
    int x;
    const char* text;
    int large;      // drawText
    // "A B" gives 12 + 6 + 11 = 29 here, against 13 + 12 + 12 = 37 in drawText.
    int intoSprite; // drawTextIntoSprite and drawTextDirect
    int small;      // drawSmallText
};

TEST_F(TextTest, PenEndsAfterTheLastCharacter) {
    const PenCase cases[] = {
        {0, "A B", 37, 29, 8 + 1 + 4 + 1 + 8 + 1},
        {0, ":", 0, 0, 0},
        {10, "A:B", 35, 33, 10 + 9 + 9},
        {4, "AB\nB", 16, 15, 4 + 9},
        {0, "1.", 5 + 4, 4 + 3, 10},
        {0, "l\x94", 6 + 10, 5 + 9, 9 + 9}, // o umlaut: an accent glyph, a small-font cell
        {0, "\xE1\x8E", 10 + 13, 9 + 12, 9 + 9},
        {3, "", 3, 3, 3},
        {0, "j j", 7 + 12 + 7, 6 + 6 + 6, 9 + 5 + 9},
        {0, "\xE9", 0, 0, 0}, // no glyph in either font
    };
    MenuArea area{100, 40, 300, 200};
    SpriteDesc desc{};
    std::vector<uint8_t> picture(200 * 60);
    desc.frames = picture.data();
    desc.width = 200;
    desc.height = 60;
    for (const PenCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(drawText(area, 9, c.x, 0, c.text), c.large);
        EXPECT_EQ(drawTextIntoSprite(desc, 0, c.x, 0, c.text), c.intoSprite);
        EXPECT_EQ(drawTextDirect(c.x, 300, c.text), c.intoSprite);
        EXPECT_EQ(drawSmallText(area, 9, c.x, 100, c.text), c.small);
    }
}

TEST_F(TextTest, DrawTextIsOpaqueFifteenLinesGlyphWide) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    MenuArea area{100, 50, 200, 40};
    EXPECT_EQ(drawText(area, 9, 0, 0, "A B\nB"), 12);
    // A (cell 0, 13 wide), space (cell 70, 12 wide), B (cell 1, 12 wide); then B one line down.
    struct Glyph {
        // Each x is the area's 100 plus the widths so far: 113 = 100 + 13, 125 = 113 + 12. The
        // line feed goes back to 100 and down 18 lines, which leaves three untouched lines under
        // the 15 drawn ones.
        int cell, x, y, width;
    } glyphs[] = {{0, 100, 50, 13}, {70, 113, 50, 12}, {1, 125, 50, 12}, {1, 100, 68, 12}};
    for (const Glyph& g : glyphs)
        for (int line = 0; line < 15; line++)
            for (int column = 0; column < g.width; column++) {
                uint8_t v = largeFontPixel(g.cell, column, line);
                ASSERT_EQ(pixel(g.x + column, g.y + line), v ? v : 9)
                    << g.cell << " " << column << " " << line;
            }
    EXPECT_EQ(pixel(137, 50), 3);
    EXPECT_EQ(pixel(100, 65), 3); // the 16th line of the cell is not drawn
    EXPECT_EQ(pixel(112, 83), 3);
    // 37 columns above and 12 for the second B, 15 lines each, make 735 pixels. The count holds
    // only while no glyph pixel has the filler's value 3, since that would not show as a change.
    int changed = 37 * 15 + 12 * 15;
    int total = 0;
    std::vector<uint8_t> now = frame();
    for (int i = 0; i < ScreenBytes; i++) total += now[size_t(i)] != before[size_t(i)];
    EXPECT_EQ(total, changed) << "only the glyph cells change";
}

TEST_F(TextTest, CharacterWithoutGlyphDrawsNothing) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    MenuArea area{10, 10, 100, 40};
    // The returned 5 is the start x: a character without a glyph must not move the pen either.
    EXPECT_EQ(drawText(area, 9, 5, 5, ":;\r"), 5);
    EXPECT_EQ(drawSmallText(area, 9, 5, 5, ":!?/"), 5);
    EXPECT_EQ(drawTextDirect(5, 5, ":;"), 5);
    EXPECT_EQ(frame(), before);
}

TEST_F(TextTest, SmallTextPaintsAColumnAfterEachGlyph) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    MenuArea area{20, 30, 100, 20};
    EXPECT_EQ(drawSmallText(area, 9, 2, 1, "1."), 12);
    // '1' is cell 27 (4 wide), '.' cell 39 (4 wide), each followed by a background column.
    int expected[][2] = {{27, 0}, {27, 1}, {27, 2}, {27, 3}, {-1, 0},
                         {39, 0}, {39, 1}, {39, 2}, {39, 3}, {-1, 0}};
    for (int line = 0; line < 8; line++)
        for (int i = 0; i < 10; i++) {
            int cell = expected[i][0];
            // Cell -1 is the background column and has no font pixel; 0 stands in, so that 9 is
            // expected below.
            uint8_t v = cell < 0 ? 0 : smallFontPixel(cell, expected[i][1], line);
            EXPECT_EQ(pixel(22 + i, 31 + line), v ? v : 9) << i << " " << line;
        }
    EXPECT_EQ(changedOutside(before, 22, 31, 10, 8), 0);
}

// The umlauts and the sharp s: the large-font writers take the accent glyphs, the small font
// has a cell for each (both cases in one).
TEST_F(TextTest, UmlautsHaveGlyphsInBothFonts) {
    fillDisplay(3);
    MenuArea area{40, 20, 300, 100};
    const struct {
        uint8_t code;
        int accent, smallCell;
    } cases[] = {{0x84, 3, 40},  {0x8E, 0, 40},  {0x94, 16, 41}, {0x99, 15, 41},
                 {0x81, 19, 42}, {0x9A, 18, 42}, {0xE1, 23, 43}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.code));
        const char text[2] = {char(c.code), 0};
        // The display is not cleared between codes. Both area writers are opaque, so each pass
        // overwrites the pixels it checks.
        EXPECT_EQ(drawText(area, 9, 0, 0, text), AccentWidths[c.accent]);
        for (int line = 0; line < 15; line++)
            for (int column = 0; column < AccentWidths[c.accent]; column++) {
                uint8_t v = accentPixel(c.accent, column, line);
                ASSERT_EQ(pixel(40 + column, 20 + line), v ? v : 9) << column << " " << line;
            }
        EXPECT_EQ(drawSmallText(area, 9, 0, 40, text), SmallFontWidths[c.smallCell] + 1);
        for (int line = 0; line < 8; line++) {
            uint8_t v = smallFontPixel(c.smallCell, 1, line);
            ASSERT_EQ(pixel(41, 60 + line), v ? v : 9);
        }
        std::vector<uint8_t> picture(100 * 20, 0);
        SpriteDesc desc{};
        desc.frames = picture.data();
        desc.width = 100;
        desc.height = 20;
        EXPECT_EQ(drawTextIntoSprite(desc, 0, 0, 0, text), AccentWidths[c.accent] - 1);
        // Colour 0 copies the glyph's own values. The picture starts as zeros, so a transparent
        // glyph pixel compares equal too.
        EXPECT_EQ(picture[5 * 100 + 3], accentPixel(c.accent, 3, 5));
        measureText(desc, 0, 0, text);
        EXPECT_EQ(desc.width, AccentWidths[c.accent] - 1 + 3);
    }
}

TEST_F(TextTest, SmallTextHasCapitalsOnlyAndLineFeedsByEight) {
    MenuArea area{0, 0, 640, 400};
    // The lower-case b must give the same pixels as B; the 18 columns compared are two cells of 8
    // + 1.
    drawSmallText(area, 9, 0, 0, "Ab\nC");
    drawSmallText(area, 9, 100, 0, "AB");
    for (int line = 0; line < 8; line++)
        for (int column = 0; column < 18; column++)
            ASSERT_EQ(pixel(column, line), pixel(100 + column, line));
    for (int line = 0; line < 8; line++)
        for (int column = 0; column < 8; column++) {
            uint8_t v = smallFontPixel(2, column, line);
            ASSERT_EQ(pixel(column, 8 + line), v ? v : 9);
        }
}

// The second argument chooses the mode. With 0 the glyph's nonzero pixels are copied and the
// picture shows through the rest; with 41 the whole 15-line cell is filled with 41. The space
// paints nothing in either mode, so columns 13..17 keep 77.
TEST_F(TextTest, IntoSpriteCopiesGlyphPixelsOrPaintsCells) {
    constexpr int W = 40, H = 20;
    std::vector<uint8_t> picture(W * H, 77);
    SpriteDesc desc{};
    desc.frames = picture.data();
    desc.width = W;
    desc.height = H;
    EXPECT_EQ(drawTextIntoSprite(desc, 0, 0, 0, "A B"), 29);
    // A at columns 0..12, B (pen 12 + 6) at 18..29.
    for (int line = 0; line < H; line++)
        for (int column = 0; column < W; column++) {
            int cell = -1, at = 0;
            if (line < 15 && column < 13) cell = 0, at = column;
            if (line < 15 && column >= 18 && column < 30) cell = 1, at = column - 18;
            uint8_t v = cell < 0 ? 0 : largeFontPixel(cell, at, line);
            ASSERT_EQ(picture[size_t(line * W + column)], v ? v : 77) << column << " " << line;
        }
    std::fill(picture.begin(), picture.end(), 77);
    EXPECT_EQ(drawTextIntoSprite(desc, 41, 0, 0, "A B"), 29);
    for (int line = 0; line < H; line++)
        for (int column = 0; column < W; column++) {
            bool cellPixel = line < 15 && (column < 13 || (column >= 18 && column < 30));
            ASSERT_EQ(picture[size_t(line * W + column)], cellPixel ? 41 : 77)
                << column << " " << line;
        }
}

TEST_F(TextTest, IntoSpriteStaysInsideThePicture) {
    // Picture rows follow one another in memory, so a missing clip would spill into the next row
    // or, at either end, into the 64 guard bytes.
    constexpr int W = 20, H = 10, Guard = 64;
    std::vector<uint8_t> memory(Guard + W * H + Guard, 5);
    SpriteDesc desc{};
    desc.frames = memory.data() + Guard;
    desc.width = W;
    desc.height = H;
    const struct { int x, y; } places[] = {{0, 0}, {-7, -4}, {12, 3}, {-30, 0}, {0, 30}, {25, 0}};
    for (auto p : places) drawTextIntoSprite(desc, 41, p.x, p.y, "MW\nWM");
    for (int i = 0; i < Guard; i++) {
        ASSERT_EQ(memory[size_t(i)], 5);
        ASSERT_EQ(memory[size_t(Guard + W * H + i)], 5);
    }
    // The pieces that fall inside are painted, without wrapping to the next line.
    EXPECT_EQ(desc.frames[0], 41);
    EXPECT_EQ(desc.frames[W - 1], 41); // W at x = 10 is 13 wide: columns 10..19 kept
    EXPECT_EQ(desc.frames[size_t(W * (H - 1))], 41);
    // Same memory, but only 4 lines high: row 3 is the last that may change, and row 4 must keep
    // its 5 although the buffer goes on.
    SpriteDesc small = desc;
    small.height = 4;
    std::fill(memory.begin(), memory.end(), 5);
    drawTextIntoSprite(small, 41, 0, 0, "W");
    EXPECT_EQ(desc.frames[size_t(3 * W)], 41);
    EXPECT_EQ(desc.frames[size_t(4 * W)], 5);
}

// The width is x0 plus the pen advance of the widest line plus 3, the height y0 plus 18 per line.
// "AB\nE" from (10, 5) gives 10 + 12 + 11 + 3 = 36 and 5 + 2 * 18 = 41. A trailing line feed opens
// one more line, so the last case is 3 * 18 = 54 high; empty text still takes one line.
TEST_F(TextTest, MeasureTextGivesTheBoxOfTheText) {
    const struct {
        const char* text;
        int x0, y0, width, height;
    } cases[] = {
        {"AB\nE", 10, 5, 36, 41}, {"A B", 0, 0, 12 + 6 + 11 + 3, 18}, {":", 7, 2, 10, 20},
        {"", 0, 0, 3, 18},        {"E\nAB\n", 0, 0, 12 + 11 + 3, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SpriteDesc desc{};
        measureText(desc, c.x0, c.y0, c.text);
        EXPECT_EQ(desc.width, c.width);
        EXPECT_EQ(desc.height, c.height);
    }
}

TEST_F(TextTest, MeasuredBoxHoldsEveryPaintedPixel) {
    const char* text = "Hole 12\nPar 4\n305 Yds";
    SpriteDesc desc{};
    measureText(desc, 2, 1, text);
    std::vector<uint8_t> big(200 * 100, 0);
    // Larger than the measured box, so that a pixel outside the box is kept and found instead of
    // being clipped away.
    SpriteDesc wide{};
    wide.frames = big.data();
    wide.width = 200;
    wide.height = 100;
    // Same origin as in measureText, because the box starts at the picture's corner. Colour 41
    // fills whole cells, so the box is held against more than the inked pixels.
    drawTextIntoSprite(wide, 41, 2, 1, text);
    for (int line = 0; line < 100; line++)
        for (int column = 0; column < 200; column++)
            if (big[size_t(line * 200 + column)]) {
                ASSERT_TRUE(column < desc.width && line < desc.height) << column << " " << line;
            }
}

TEST_F(TextTest, DirectTextUsesTheStandardWindowAndSixteenLines) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    // The configured windows point elsewhere; the direct writer still reaches the display.
    WriteWindow = ReadWindow = 0x90000;
    EXPECT_EQ(drawTextDirect(200, 150, "A B"), 229);
    for (int line = 0; line < 16; line++) {
        for (int column = 0; column < 13; column++) {
            // Transparent, unlike drawText: font value 0 leaves the filler 3. The 16th line of the
            // cell is drawn here.
            uint8_t v = largeFontPixel(0, column, line);
            ASSERT_EQ(pixel(200 + column, 150 + line), v ? v : 3);
        }
        for (int column = 0; column < 12; column++) {
            uint8_t v = largeFontPixel(1, column, line);
            ASSERT_EQ(pixel(218 + column, 150 + line), v ? v : 3);
        }
    }
    EXPECT_EQ(changedOutside(before, 200, 150, 30, 16), 0);
}

TEST_F(TextTest, StatusLineClearsTwentyLines) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    showStatusLine(80, 380, "AB");
    for (int line = 380; line < 400; line++)
        for (int column = 0; column < ScreenWidth; column++) {
            // A starts at 80 and B at 80 + 12 = 92; B is 12 wide, so the text ends before column
            // 104, and its 16 lines before 396.
            bool glyph = line < 396 && column >= 80 && column < 80 + 12 + 12;
            if (!glyph) {
                ASSERT_EQ(pixel(column, line), 0) << column << " " << line;
            }
        }
    uint8_t v = largeFontPixel(1, 3, 4);
    EXPECT_EQ(pixel(80 + 12 + 3, 384), v);
    EXPECT_EQ(changedOutside(before, 0, 380, 640, 20), 0);
    // Near the bottom the lines below the display are skipped.
    showStatusLine(0, 395, "W");
    EXPECT_EQ(changedOutside(before, 0, 380, 640, 20), 0);
}

TEST_F(TextTest, TextAtTheDisplayEdgeIsCutNotWrapped) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    MenuArea area{600, 390, 40, 10};
    drawText(area, 9, 30, 0, "WWW");
    drawSmallText(area, 9, 35, 5, "WWW");
    drawTextDirect(630, 392, "WWW");
    MenuArea left{0, 0, 40, 40};
    // The 15 lines start at -5 and end at y = 9, hence y < 10 in the check below.
    drawText(left, 9, -20, -5, "WW");
    std::vector<uint8_t> now = frame();
    // The whole frame is compared, because a write past column 639 would land at the left end of
    // the next line.
    for (int i = 0; i < ScreenBytes; i++) {
        int x = i % ScreenWidth, y = i / ScreenWidth;
        bool allowed = (x >= 600 && y >= 390) || (x < 6 && y < 10);
        if (!allowed) {
            ASSERT_EQ(now[size_t(i)], before[size_t(i)]) << x << " " << y;
        }
    }
    EXPECT_EQ(pixel(630, 390), 9);                    // W (cell 22) column 0, line 0
    EXPECT_EQ(pixel(0, 0), largeFontPixel(22, 9, 5)); // second W, cut at the left
    EXPECT_EQ(pixel(2, 0), 3);
}

} // namespace
