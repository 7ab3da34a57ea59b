#include "game/sound/cd_audio.h"
#include "game/ui/menu_state.h"
#include "pc/backend.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using ClickScan = UiTest;

const MenuArea Areas[] = {
    {8, 352, 65, 40}, {0, 0, 0, 0}, {100, 100, 50, 20}, {100, 100, 50, 20}, {560, 352, 72, 40}};
constexpr int Count = 5;

TEST_F(ClickScan, StrictEdgesReleasedButtonAndTheFirstHitWins) {
    struct Case {
        int x, y, buttons, released;
        int result, area, releasedAfter;
    } cases[] = {
        {101, 101, 1, 1, 1, 2, 0}, // inside: the first of two equal areas
        {100, 110, 1, 1, 0, 4, 1}, // on the left edge: a miss
        {150, 110, 1, 1, 0, 4, 1}, // on the right edge
        {110, 120, 1, 1, 0, 4, 1}, // on the bottom edge
        {149, 119, 1, 1, 1, 2, 0}, // the last pixel inside
        {110, 110, 2, 1, 0, 4, 1}, // the right button ends nothing
        {110, 110, 3, 1, 0, 4, 1}, // both buttons
        {110, 110, 0, 1, 0, 4, 1}, // no button
        {0, 0, 1, 1, 0, 4, 1},     // an empty slot is never hit
        {20, 360, 1, 1, 1, 0, 0},  // back
        {600, 370, 1, 1, 1, 4, 0}, // help, the last area
    };
    for (const Case& c : cases) {
        MenuClick = MenuClickRec{};
        PointerX = c.x;
        PointerY = c.y;
        ButtonState = c.buttons;
        ButtonsReleased = c.released;
        EXPECT_EQ(clickScan(Areas, Count), c.result) << c.x << "," << c.y;
        EXPECT_EQ(MenuClick.clickedArea, c.area) << c.x << "," << c.y;
        EXPECT_EQ(ButtonsReleased, c.releasedAfter) << c.x << "," << c.y;
    }
}

TEST_F(ClickScan, AHeldButtonKeepsTheHitUntilReleasedAndScanAlwaysRetests) {
    PointerX = 110;
    PointerY = 110;
    ButtonState = 1;
    ButtonsReleased = 1;
    ASSERT_EQ(clickScan(Areas, Count), 1);
    // held and moved away: no new scan, the hit stays
    PointerX = 300;
    EXPECT_EQ(clickScan(Areas, Count), 1);
    EXPECT_EQ(MenuClick.clickedArea, 2);
    // a screen that consumed the click
    MenuClick.clickResult = 255;
    EXPECT_EQ(clickScan(Areas, Count), 255);
    EXPECT_EQ(clickedArea(), -1);
    // the scan that ignores ButtonsReleased sees the miss
    EXPECT_EQ(clickScanAlways(Areas, Count), 0);
    EXPECT_EQ(MenuClick.clickedArea, Count - 1);
    // the scan starts where it was left
    PointerX = 110;
    MenuClick.scanFrom = 3;
    EXPECT_EQ(clickScanAlways(Areas, Count), 1);
    EXPECT_EQ(MenuClick.clickedArea, 3);
}

TEST_F(ClickScan, IdleStepPollsMovesThePointerAndCountsMusicFrames) {
    static uint8_t image[13 * 20];
    for (uint8_t& p : image) p = 7;
    MenuImages.pointer = image;
    fill(3);
    PointerX = 100;
    PointerY = 100;
    menuShowPointer();
    EXPECT_EQ(at(100, 100), 7);
    pcKeyboardScancode(0x4D, true, false); // cursor right
    SoundCard = 1;
    MenuMusicCounter = 498;
    MenuClick.scanFrom = 4;
    uint64_t t0 = pcMicros();
    menuIdleStep();
    pcKeyboardScancode(0x4D, false, false);
    EXPECT_GE(pcMicros() - t0, 8000u);
    EXPECT_EQ(PointerX, 102);
    EXPECT_EQ(at(100, 100), 3); // the old place restored
    EXPECT_EQ(at(102, 100), 7);
    EXPECT_EQ(MenuClick.scanFrom, 0);
    EXPECT_EQ(MenuMusicCounter, 499);
    SoundCard = 0;
    menuIdleStep();
    EXPECT_EQ(MenuMusicCounter, 499); // no card: no count
    // the keys cannot take the pointer out of the menu's range
    PointerX = 700;
    menuIdleStep();
    EXPECT_EQ(PointerX, 626);
    menuHidePointer();
    MenuImages.pointer = nullptr;
}

TEST_F(ClickScan, TheStackPushesPopsAndResets) {
    resetMenuStack(0);
    pushMenu(2);
    pushMenu(12);
    EXPECT_EQ(MenuStack[0], 3);
    EXPECT_EQ(topMenu(), 12);
    EXPECT_EQ(popMenu(), 12);
    EXPECT_EQ(popMenu(), 2);
    EXPECT_EQ(popMenu(), 0);
    EXPECT_EQ(popMenu(), 0); // empty: the main menu
    for (int i = 0; i < 300; i++) pushMenu(6);
    EXPECT_EQ(MenuStack[0], 255); // never past its 256 bytes
}

} // namespace
