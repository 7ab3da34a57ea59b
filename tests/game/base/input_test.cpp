/*
 * Feeds made-up key, mouse and joystick states into an emulated PC and checks what the game's
 * polling makes of them. Input travels from a pc call to pollInput, which returns the buttons and
 * leaves the position in the globals PointerX and PointerY. Those globals are shared, so a test
 * writes a known position before it measures a move. Devices are found by detectInput, and a test
 * that adds a joystick has to run it again.
 */
#include "game/base/config.h"
#include "game/base/input.h"
#include "game/base/vectors.h"
#include "game/graphics/menu_area.h"
#include "game/graphics/pointer.h"
#include "game/graphics/sprite.h"
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/regs.h"
#include "tests/support/machine_fixture.h"

namespace {

class InputTest : public MachineTest {
  protected:
    // The machine must exist before anything touches it, so the base class goes first. INT 10h
    // with AX=4F02h is the VESA call that sets the mode in BX, and the mode is set before the
    // devices are looked for.
    void SetUp() override {
        MachineTest::SetUp();
        resetConfig();
        resetInput();
        installKeyboardHandler();
        PcRegs r;
        r.ax = 0x4F02;
        r.bx = 0x100;
        pcInt(0x10, r);
        detectInput();
    }
    // Undoes SetUp in reverse: the saved vectors go back while the machine is still there to hold
    // them.
    void TearDown() override {
        restoreSavedVectors();
        MachineTest::TearDown();
    }
    void key(uint8_t code, bool down, bool extended = false) {
        pcKeyboardScancode(code, down, extended);
        pcDelayMs(1);
    }
};

TEST_F(InputTest, HitTestsAreStrictOnEverySide) {
    // With strict edges the inside is x 101 to 119 and y 51 to 59. A press of both buttons (3)
    // gives result 0, yet still counts as inside.
    MenuArea a{100, 50, 20, 10};
    struct Case {
        int x, y, buttons, result, inside;
    } cases[] = {
        {100, 55, 1, 0, 0}, {101, 55, 1, 1, 1}, {119, 55, 2, 2, 1},
        {120, 55, 1, 0, 0}, {110, 50, 1, 0, 0}, {110, 59, 1, 1, 1},
        {110, 60, 1, 0, 0}, {110, 55, 3, 0, 1}, {110, 55, 0, 0, 1},
    };
    for (const Case& c : cases) {
        PointerX = c.x;
        PointerY = c.y;
        ButtonState = c.buttons;
        EXPECT_EQ(pointerInRect(a), c.result) << c.x << "," << c.y;
        EXPECT_EQ(PointerInside, c.inside);
    }
    // The left edge is 20 + 10 = 30, so 31 is inside. Moved to 21 the edge is 31 itself, which is
    // outside.
    SpriteDesc d{};
    d.offsetX = 10;
    d.offsetY = 10;
    d.width = d.height = 16;
    PointerX = 31;
    PointerY = 31;
    ButtonState = 1;
    EXPECT_EQ(pointerOver(d, 20, 20), 1);
    EXPECT_EQ(pointerOver(d, 21, 20), 0);
}

TEST_F(InputTest, KeysMoveThePointerAndStandForButtons) {
    ASSERT_TRUE(MousePresent);
    EXPECT_EQ(JoystickButtons, 255); // nothing on the game port
    key(0x39, true);                 // Space
    key(0x4D, true, true);           // grey cursor right: the E0 prefix is ignored
    PointerX = 320;
    PointerY = 200;
    EXPECT_EQ(pollInput(5), 1);
    EXPECT_EQ(PointerX, 322);
    EXPECT_EQ(HeldButtons, 0);
    key(0x1D, true); // Ctrl doubles the step
    pollInput(5);
    EXPECT_EQ(PointerX, 326);
    key(0x1C, true); // Enter wins over Space
    EXPECT_EQ(pollInput(5), 2);
    EXPECT_EQ(HeldButtons, 2);
    for (uint8_t c : {0x39, 0x1D, 0x1C}) key(c, false);
    key(0x4D, false, true);
    // Cleared here so that the 1 expected below can only come from the key-ups just sent.
    ButtonsReleased = 0;
    waitMs(100); // short presses: their releases wait until the keys have been seen
    EXPECT_EQ(pollInput(5), 0);
    EXPECT_EQ(ButtonsReleased, 1);
}

TEST_F(InputTest, MouseIsReadWhenNothingElseMoved) {
    pcMouseMoveTo(200, 300);
    pcMouseButtons(3);
    EXPECT_EQ(pollInput(5), 3);
    EXPECT_EQ(PointerX, 200);
    EXPECT_EQ(PointerY, 300);
    // The driver's rows are half the game's: 10 becomes 5 and 390 becomes 195. Columns are not
    // scaled.
    setPointerRange(10, 10, 626, 390);
    PcRegs r;
    r.ax = 3;
    pcMouseMoveTo(0, 399);
    pcInt(0x33, r);
    EXPECT_EQ(r.cx, 10);
    EXPECT_EQ(r.dx, 195); // the driver's range is 5..195
}

TEST_F(InputTest, JoystickDeflectionBeyond300CountsMoves) {
    pcJoystickState(true, 0, 0, 0);
    detectInput();
    ASSERT_EQ(JoystickButtons, 0);
    PointerX = 320;
    PointerY = 200;
    pcJoystickState(true, 32767, 0, 0); // full right: about 500 counts past the centre
    pollInput(5);
    EXPECT_EQ(PointerX, 323);
    EXPECT_EQ(PointerY, 200);
    pcJoystickState(true, 0, -32768, 0);
    pollInput(5);
    EXPECT_EQ(PointerY, 197);
    // 300 counts is about 19,660 axis units: 19,000 stays put
    pcJoystickState(true, 19000, 0, 0);
    pollInput(5);
    EXPECT_EQ(PointerX, 323);
    pcJoystickState(true, 0, 0, 2);
    EXPECT_EQ(pollInput(5), 2);
}

TEST_F(InputTest, JoystickButtonsKeepTheMouseUnread) {
    pcJoystickState(true, 0, 0, 0);
    detectInput();
    ASSERT_EQ(JoystickButtons, 0);
    // The mouse gets a position and a button unlike the joystick's, so reading it too early would
    // show at once.
    pcMouseMoveTo(100, 60);
    pcMouseButtons(2);
    PointerX = 320;
    PointerY = 200;
    pcJoystickState(true, 0, 0, 1); // joystick button 1: the mouse is not asked
    EXPECT_EQ(pollInput(5), 1);
    EXPECT_EQ(HeldButtons, 1);
    EXPECT_EQ(PointerX, 320);
    EXPECT_EQ(PointerY, 200);
    pcJoystickState(true, 0, 0, 0); // no joystick button, pointer at rest: the mouse is read
    EXPECT_EQ(pollInput(5), 2);
    EXPECT_EQ(PointerX, 100);
    EXPECT_EQ(PointerY, 60);
}

TEST_F(InputTest, CriticalErrorAnswers) {
    // The permissions arrive in AH as for DOS INT 24h: bit 4 retry, bit 5 ignore, bit 3 fail.
    // Retry (1) is preferred, then ignore (0), then fail (3), and abort (2) remains when nothing
    // is allowed. AL starts as 55h, so an answer that was not written would show.
    struct Case {
        uint8_t allowed, answer;
    } cases[] = {{0x38, 1}, {0x10, 1}, {0x28, 0}, {0x20, 0}, {0x08, 3}, {0x00, 2}};
    for (const Case& c : cases) {
        PcRegs r;
        r.ax = regWord(c.allowed, 0x55);
        criticalErrorHandler(r);
        EXPECT_EQ(regLo(r.ax), c.answer) << int(c.allowed);
    }
}

} // namespace
