/*
 * Checks the menu drawing helpers, partly as plain arithmetic on colours and scroll positions and
 * partly on the emulated display. The drawing checks fill the screen with one ground colour, draw
 * into a small area and read single pixels just inside and just outside its edges. Calls within a
 * test build on what is already on the screen, so their order matters.
 */
#include "game/graphics/text.h"
#include "game/ui/menu_draw.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using MenuDraw = UiTest;

TEST_F(MenuDraw, LookSwapsFollowTheirTables) {
    struct Case {
        uint8_t found, toggled, pressed;
    } cases[] = {{8, 8, 46},   {12, 12, 46}, {62, 62, 46},   {34, 35, 35}, {38, 40, 40},
                 {40, 38, 38}, {41, 60, 60}, {60, 41, 41},   {46, 63, 46}, {63, 46, 46},
                 {0, 0, 0},    {33, 33, 33}, {255, 255, 255}};
    for (const Case& c : cases) {
        EXPECT_EQ(toggledColour(c.found), c.toggled) << int(c.found);
        EXPECT_EQ(pressedColour(c.found), c.pressed) << int(c.found);
    }
    // on the display: only the pixels inside, twice toggled gives back all but 34
    fill(41);
    // The three bytes are 34, 38 and 63, which the first toggle turns into 35, 40 and 46. The
    // second gives 38 and 63 back, but 35 maps to itself.
    writeRun(100 * 640 + 100, (const uint8_t*)"\x22\x26\x3F", 3);
    MenuArea a{100, 100, 10, 5};
    toggleButtonLook(a);
    EXPECT_EQ(at(100, 100), 35);
    EXPECT_EQ(at(101, 100), 40);
    EXPECT_EQ(at(102, 100), 46);
    EXPECT_EQ(at(109, 104), 60);
    EXPECT_EQ(at(110, 104), 41);
    EXPECT_EQ(at(109, 105), 41);
    EXPECT_EQ(at(99, 100), 41);
    toggleButtonLook(a);
    EXPECT_EQ(at(100, 100), 35);
    EXPECT_EQ(at(101, 100), 38);
    EXPECT_EQ(at(102, 100), 63);
    EXPECT_EQ(at(105, 102), 41);
}

TEST_F(MenuDraw, APressOnTheTrackGivesTheRowWhoseThumbStartsThere) {
    // The thumb is 10 * h / (total - visible + 1) tenths of a pixel long: for del 1440 / 4 = 360,
    // so y 207, 35 pixels down, is still row 0 and y 208 is row 1. For team 960 / 60 = 16, and y
    // 243 gives 950 / 16 = 59.
    const MenuArea del{228, 172, 8, 144}, team{108, 148, 8, 96};
    struct Case {
        const MenuArea& track;
        int y, total, visible, first;
    } cases[] = {
        {del, 172, 10, 7, 0}, {del, 207, 10, 7, 0},   {del, 208, 10, 7, 1},   {del, 300, 10, 7, 3},
        {del, 120, 10, 7, 0}, {team, 196, 64, 5, 30}, {team, 243, 64, 5, 59}, {team, 200, 5, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scrollFirstAt(c.track, c.y, c.total, c.visible), c.first)
            << c.y << " " << c.total;
}

TEST_F(MenuDraw, ArrowsKeepTheFirstRowInTheList) {
    struct Case {
        // When last is negative the limit to 0 must win over the limit to last: 1 with last -1
        // gives 0.
        int first, last, want;
    } cases[] = {{-1, 59, 0}, {60, 59, 59}, {7, 59, 7}, {1, -1, 0}, {-1, -1, 0}, {1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(clampFirst(c.first, c.last), c.want) << c.first << " " << c.last;
}

TEST_F(MenuDraw, ThumbLengthAndPlace) {
    EXPECT_EQ(scrollThumbTenths(96, 69, 5), 10 * 96 / 65);
    EXPECT_EQ(scrollThumbTenths(96, 5, 5), 960);
    EXPECT_EQ(scrollThumbTenths(96, 3, 5), 960);
    fill(0);
    MenuArea track{108, 148, 8, 96};
    drawScrollThumb(track, 2, 7, 5); // L = 320 tenths: rows 148+64 .. 148+95
    EXPECT_EQ(at(108, 148), 35);
    EXPECT_EQ(at(115, 211), 35);
    EXPECT_EQ(at(115, 212), 1);
    EXPECT_EQ(at(108, 243), 1);
    EXPECT_EQ(at(116, 220), 0); // 8 wide
    EXPECT_EQ(at(108, 244), 0); // never below the track
    drawScrollThumb(track, 0, 3, 5);
    EXPECT_EQ(at(108, 148), 1);
    EXPECT_EQ(at(108, 243), 1);
}

TEST_F(MenuDraw, MarksFramesAndFieldTails) {
    fill(63);
    MenuArea row{400, 177, 136, 24};
    // The mark is a checkerboard that starts 4 pixels in: (404, 181) and (405, 182) are set, (405,
    // 181) is not.
    markArea(row, 33);
    EXPECT_EQ(at(404, 181), 33);
    EXPECT_EQ(at(405, 181), 63);
    EXPECT_EQ(at(405, 182), 33);
    EXPECT_EQ(at(403, 181), 63);
    EXPECT_EQ(at(404, 180), 63);
    EXPECT_EQ(at(531, 194), 33); // the last column x+w-5 on an odd row
    EXPECT_EQ(at(532, 194), 63);
    EXPECT_EQ(at(404, 196), 63); // below row y+h-6 = 195
    markArea(row, 63);
    EXPECT_EQ(at(404, 181), 63);
    // The frame lies outside the area, three pixels wide: 97 to 99 and 148 to 150 around 100 to
    // 147.
    frameArea({100, 100, 48, 48}, 40);
    EXPECT_EQ(at(97, 97), 40);
    EXPECT_EQ(at(150, 150), 40);
    EXPECT_EQ(at(96, 97), 63);
    EXPECT_EQ(at(100, 100), 63);
    EXPECT_EQ(at(151, 120), 63);
    MenuArea field{176, 217, 40, 24};
    // The tail runs from x + 10 = 186 to x + w - 5 = 211 and ends at row y + h - 5 = 236.
    clearFieldTail(field, 1, 10);
    EXPECT_EQ(at(186, 220), 1);
    EXPECT_EQ(at(211, 236), 1);
    EXPECT_EQ(at(212, 236), 63);
    EXPECT_EQ(at(186, 237), 63);
    clearListRowTail(field, 2, 10, 1);
    EXPECT_EQ(at(186, 240), 2);
    EXPECT_EQ(at(186, 258), 2);
    EXPECT_EQ(at(186, 259), 63);
}

TEST_F(MenuDraw, FieldTextNeverRunsPastItsField) {
    for (int i = 0; i < FontImageBytes; i++) FontImage[i] = 9;
    fill(0);
    MenuArea field{100, 100, 40, 24};
    // Both the ground 63 and the glyphs must stop before x + w - 4 = 136.
    fieldText(field, 63, 5, 4, "WWWWWWWWWWWWWW");
    EXPECT_EQ(at(105, 104), 9);
    for (int y = 96; y < 130; y++)
        for (int x = 136; x < 160; x++) ASSERT_EQ(at(x, y), 0) << x << "," << y;
    // Empty text still paints the ground, which wipes the glyph pixel of the call above.
    fieldText(field, 63, 5, 4, "");
    EXPECT_EQ(at(105, 104), 63);
}

} // namespace
