/*
 * Writes a small machine.cfg, starts the machine with it, and checks the return code and the
 * settings left in PcConfig. Each case is a start of its own in the same process, so a setting
 * from one case must not show in the next. After a refused file only the code is checked.
 */
#include "pc/internal.h"
#include "tests/support/machine_fixture.h"

namespace {

using MachineConfigTest = MachineTest;

// A scale the window size could not hold is refused, not multiplied into an overflow.
TEST_F(MachineConfigTest, ScaleIsZeroToSixteen) {
    // Both ends of the range, 0 and 16, are accepted. The last value has twenty digits and does
    // not fit in 64 bits, so it must be caught while the number is read.
    struct Case {
        const char* value;
        int rc, scale;
    } cases[] = {{"0", PC_OK, 0},
                 {"3", PC_OK, 3},
                 {"16", PC_OK, 16},
                 {"17", PC_BAD_MACHINE_CFG, 0},
                 {"-1", PC_BAD_MACHINE_CFG, 0},
                 {"99999999999999999999", PC_BAD_MACHINE_CFG, 0}};
    for (const Case& c : cases) {
        write("machine.cfg", std::string("scale = ") + c.value + "\n");
        EXPECT_EQ(startMachineWith(root / "machine.cfg"), c.rc) << c.value;
        if (c.rc == PC_OK) {
            EXPECT_EQ(PcConfig.scale, c.scale) << c.value;
        }
    }
}

// A controller button takes a mouse button, a key of the scripts' names or nothing; the
// others keep their defaults.
TEST_F(MachineConfigTest, PadButtonsAndSpeed) {
    struct Case {
        const char* line;
        int rc;
        int button;
        PcPadAction action;
    } cases[] = {{"pad a = right", PC_OK, PC_PAD_A, PadMouse(2)},
                 {"pad RightShoulder = Enter", PC_OK, PC_PAD_RIGHT_SHOULDER, PadKey(0x1C, false)},
                 {"pad dpup = pgup", PC_OK, PC_PAD_DPAD_UP, PadKey(0x49, true)},
                 {"pad start = none", PC_OK, PC_PAD_START, PcPadAction{}},
                 {"pad y = 0x2C", PC_OK, PC_PAD_Y, PadKey(0x2C, false)},
                 {"pad z = left", PC_BAD_MACHINE_CFG, 0, {}},
                 {"pad a = jump", PC_BAD_MACHINE_CFG, 0, {}},
                 {"pad = left", PC_BAD_MACHINE_CFG, 0, {}},
                 {"pad speed = 10", PC_BAD_MACHINE_CFG, 0, {}},
                 {"pad speed = fast", PC_BAD_MACHINE_CFG, 0, {}}};
    for (const Case& c : cases) {
        write("machine.cfg", std::string(c.line) + "\n");
        EXPECT_EQ(startMachineWith(root / "machine.cfg"), c.rc) << c.line;
        if (c.rc != PC_OK) continue;
        for (int b = 0; b < PC_PAD_BUTTONS; b++) {
            // Button A was set to the right mouse button by the first case, yet the second expects
            // its default again: each start has to begin from the defaults.
            const PcPadAction want = b == c.button ? c.action : pcPadDefaults().buttons[b];
            const PcPadAction& got = PcConfig.pad.buttons[b];
            EXPECT_TRUE(got.kind == want.kind && got.value == want.value &&
                        got.extended == want.extended)
                << c.line << ": button " << b;
        }
    }
    // A speed of 10 is refused above although it is a number, so the accepted range has a lower
    // limit, and 900 lies inside it.
    write("machine.cfg", "pad speed = 900\n");
    ASSERT_EQ(startMachineWith(root / "machine.cfg"), PC_OK);
    EXPECT_EQ(PcConfig.padSpeed, 900);
}

} // namespace
