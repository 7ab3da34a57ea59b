// The text screen's BIOS services and the BIOS keyboard.
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/machine.h"
#include "pc/memory.h"
#include "pc/regs.h"
#include "pc/text_keys.h"
#include "pc/textscreen.h"
#include "tests/support/machine_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Calls INT 10h with the function in AH and returns the registers as the service left them, so
// that a test can check its answer.
PcRegs int10(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    PcRegs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    pcInt(0x10, r);
    return r;
}

TEST(TextScreen, HostSizeBecomesTheBiosBytesAndModeQuery) {
    ASSERT_EQ(startMachine(), PC_OK);
    // The BIOS data keeps the columns as they are but the rows less one, so 43 rows read back as
    // 42.
    pcTextSetHostSize(132, 43);
    EXPECT_EQ(pcPeek16(BiosColumns), 132);
    EXPECT_EQ(pcPeek8(BiosRowsLess1), 42);
    PcRegs r = int10(0x0F00);
    EXPECT_EQ(regLo(r.ax), 3);
    EXPECT_EQ(regHi(r.ax), 132);
    // Function 1Ah answers with the display code in BL: 08h for VGA with a colour display, 07h for
    // monochrome. It has to follow the switch to mode 7, as do the cells, which move from B8000h
    // to B0000h and start out blank.
    EXPECT_EQ(int10(0x1A00).bx & 0xFF, 0x08);
    int10(0x0007); // mode 7
    EXPECT_EQ(regLo(int10(0x0F00).ax), 7);
    EXPECT_EQ(int10(0x1A00).bx & 0xFF, 0x07);
    EXPECT_EQ(pcTextView().cells, pcLinear(0xB0000));
    EXPECT_EQ(pcLinear(0xB0000)[0], ' ');
    EXPECT_EQ(pcLinear(0xB0000)[1], 0x07);
}

TEST(TextScreen, SizeWaitsWhileTheScreenIsTaken) {
    ASSERT_EQ(startMachine(), PC_OK);
    // A size change must not move the cells under a program that is drawing, so the new size is
    // held back until the screen is given back.
    pcTextTakeScreen();
    pcTextSetHostSize(100, 30);
    EXPECT_EQ(pcTextView().columns, 80);
    pcTextGiveBackScreen();
    EXPECT_EQ(pcTextView().columns, 100);
    EXPECT_EQ(pcTextView().rows, 30);
}

TEST(TextScreen, CursorPositionAndShape) {
    ASSERT_EQ(startMachine(), PC_OK);
    int10(0x0200, 0, 0, 0x0C05); // row 12, column 5
    PcRegs r = int10(0x0300);
    EXPECT_EQ(r.dx, 0x0C05);
    EXPECT_EQ(pcTextView().cursorX, 5);
    EXPECT_EQ(pcTextView().cursorY, 12);
    int10(0x0100, 0, 0x2000);
    EXPECT_FALSE(pcTextView().cursorVisible);
    int10(0x0100, 0, 0x0007);
    EXPECT_TRUE(pcTextView().cursorVisible);
    EXPECT_TRUE(pcTextView().cursorBlock);
    int10(0x0100, 0, 0x0607);
    EXPECT_FALSE(pcTextView().cursorBlock);
    EXPECT_EQ(int10(0x0300).cx, 0x0607);
}

TEST(TextScreen, WriteReadAndScroll) {
    ASSERT_EQ(startMachine(), PC_OK);
    int10(0x0200, 0, 0, 0x0102);
    // Function 09h writes CX copies without moving the cursor, which is why function 08h below
    // still reads the first 'A' as 0x1E41.
    int10(0x0941, 0x1E, 3); // "AAA" in 1Eh
    // Row 1, column 2 is cell 82, so c[4] is the third 'A' and c[6] the cell after it.
    uint8_t* c = pcLinear(0xB8000 + (80 * 1 + 2) * 2);
    EXPECT_EQ(c[0], 'A');
    EXPECT_EQ(c[1], 0x1E);
    EXPECT_EQ(c[4], 'A');
    EXPECT_EQ(c[6], ' ');
    EXPECT_EQ(int10(0x0800).ax, 0x1E41);
    // AL is the line count, BH the attribute of the freed line, and CX and DX the corners, here
    // (0, 0) to row 24, column 79. Row 1 moves to row 0, and row 24 is left in 4Fh.
    int10(0x0601, 0x4F00, 0x0000, 0x184F); // up one line
    EXPECT_EQ(pcLinear(0xB8000 + 2 * 2)[0], 'A');
    EXPECT_EQ(pcLinear(0xB8000 + (80 * 24) * 2)[1], 0x4F);
}

// Starts a new machine for each call, so that Shift or a lock key left on by one case does not
// reach the next. Function 01h only looks at the oldest waiting key, and AX stays 0 when there is
// none.
uint16_t keyAfter(std::vector<uint8_t> bytes) {
    EXPECT_EQ(startMachine(), PC_OK);
    for (uint8_t b : bytes) pcBiosKeyboardByte(b);
    PcRegs r;
    r.ax = 0x0100;
    pcInt(0x16, r);
    return r.ax;
}

// A release is the press code plus 80h, so 9Eh releases the 1Eh of 'a'. The prefix E0h marks the
// grey keys: with num lock on, 47h alone is the character 7 (0x4737), but E0h 47h is still Home
// (0x4700).
TEST(TextScreen, SetOneBytesBecomeBiosKeys) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        uint16_t key;
    } cases[] = {
        {"a", {0x1E, 0x9E}, 0x1E61},
        {"Shift-a", {0x2A, 0x1E}, 0x1E41},
        {"Shift released", {0x2A, 0xAA, 0x1E}, 0x1E61},
        {"Ctrl-P", {0x1D, 0x19}, 0x1910},
        {"Alt-Z", {0x38, 0x2C}, 0x2C00},
        {"Esc", {0x01}, 0x011B},
        {"Enter", {0x1C}, 0x1C0D},
        {"backslash", {0x2B}, 0x2B5C},
        {"colon", {0x36, 0x27}, 0x273A},
        {"F1", {0x3B}, 0x3B00},
        {"Shift-F1", {0x2A, 0x3B}, 0x5400},
        {"Ctrl-F10", {0x1D, 0x44}, 0x6700},
        {"Alt-F10", {0x38, 0x44}, 0x7100},
        {"grey Left", {0xE0, 0x4B}, 0x4B00},
        {"grey Delete", {0xE0, 0x53}, 0x5300},
        {"Ctrl-PgDn", {0x1D, 0xE0, 0x51}, 0x7600},
        {"Ctrl-PgUp", {0x1D, 0xE0, 0x49}, 0x8400},
        {"Shift-Tab", {0x2A, 0x0F}, 0x0F00},
        {"caps lock", {0x3A, 0xBA, 0x1E}, 0x1E41},
        {"keypad 7 with num lock", {0x45, 0xC5, 0x47}, 0x4737},
        {"grey Home with num lock", {0x45, 0xC5, 0xE0, 0x47}, 0x4700},
    };
    for (const auto& c : cases) EXPECT_EQ(keyAfter(c.bytes), c.key) << c.what;
}

TEST(TextScreen, Int16WaitsForAKeyAndReadsInOrder) {
    ASSERT_EQ(startMachine(), PC_OK);
    PcRegs r;
    r.ax = 0x0100;
    pcInt(0x16, r);
    EXPECT_EQ(r.ax, 0); // nothing there
    // Both keys are pushed before function 00h is called, because that one waits for a key. It
    // also removes the key it returns, so the count ends at 0.
    pcBiosKeyPush(0x011B);
    pcBiosKeyPush(0x1C0D);
    r.ax = 0x0000;
    pcInt(0x16, r);
    EXPECT_EQ(r.ax, 0x011B);
    r.ax = 0x0000;
    pcInt(0x16, r);
    EXPECT_EQ(r.ax, 0x1C0D);
    EXPECT_EQ(pcBiosKeyCount(), 0);
}

// A program that idles on INT 28h until some time has passed would never finish if the clock stood
// still.
TEST(TextScreen, Int28LetsTimePass) {
    ASSERT_EQ(startMachine(), PC_OK);
    uint64_t before = pcMicros();
    PcRegs r;
    pcInt(0x28, r);
    EXPECT_GT(pcMicros(), before);
}

TEST(TextScreen, TextMouseRangeFollowsTheScreen) {
    ASSERT_EQ(startMachine(), PC_OK);
    pcTextSetHostSize(80, 50);
    PcRegs r;
    // The reset comes after the size change, so the range is that of 50 rows. Text mode counts 8
    // units per cell: the last cell is at 632, 392.
    r.ax = 0;
    pcInt(0x33, r);
    pcMouseMoveTo(79 * 8, 49 * 8);
    r.ax = 3;
    pcInt(0x33, r);
    EXPECT_EQ(r.cx, 79 * 8);
    EXPECT_EQ(r.dx, 49 * 8);
}

} // namespace
