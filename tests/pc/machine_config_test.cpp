#include "pc/internal.h"
#include "pc/regs.h"
#include "tests/support/machine_fixture.h"

namespace {

using MachineConfigTest = MachineTest;

// A scale the window size could not hold is refused, not multiplied into an overflow.
TEST_F(MachineConfigTest, ScaleIsZeroToSixteen) {
    struct Case {
        const char* value;
        int rc, scale;
    } cases[] = {{"0", PC_OK, 0},
                 {"3", PC_OK, 3},
                 {"16", PC_OK, 16},
                 {"17", PC_BAD_MACHINE_CFG, 0},
                 {"-1", PC_BAD_MACHINE_CFG, 0},
                 {"99999999999999999999", PC_BAD_MACHINE_CFG, 0},
                 {"3x", PC_BAD_MACHINE_CFG, 0},
                 {"", PC_BAD_MACHINE_CFG, 0}};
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
            const PcPadAction want = b == c.button ? c.action : pcPadDefaults().buttons[b];
            const PcPadAction& got = PcConfig.pad.buttons[b];
            EXPECT_TRUE(got.kind == want.kind && got.value == want.value &&
                        got.extended == want.extended)
                << c.line << ": button " << b;
        }
    }
    write("machine.cfg", "pad speed = 900\n");
    ASSERT_EQ(startMachineWith(root / "machine.cfg"), PC_OK);
    EXPECT_EQ(PcConfig.padSpeed, 900);
}

// A refused line names its file, its line and what would have been allowed.
TEST_F(MachineConfigTest, RefusedLinesSayWhatIsWrong) {
    std::filesystem::create_directories(root / "disc1");
    const struct {
        const char* text;
        const char* said;
    } cases[] = {
        {"cdrom D =\n", ":1: cdrom D = FOLDER"},
        {"drive C = .\ndrive E =\n", ":2: drive E = FOLDER"},
        {"cdrom D = disc1 nowhere\n", ":1: cdrom D: no folder "},
        {"drive C = missing\n", ":1: drive C: no folder "},
        {"granularity = 3\n", ":1: granularity = 4, 8, 16, 32 or 64"},
        {"granularity = 16k\n", ":1: granularity = 4, 8, 16, 32 or 64"},
        {"scale = 3x\n", ":1: scale must be a number 0 to 16"},
    };
    for (const auto& c : cases) {
        write("machine.cfg", c.text);
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(startMachineWith(root / "machine.cfg"), PC_BAD_MACHINE_CFG) << c.text;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find((root / "machine.cfg").string() + c.said), std::string::npos)
            << c.text << said;
    }
    write("machine.cfg", "drive C = .\ncdrom D = disc1\ngranularity = 16\n");
    EXPECT_EQ(startMachineWith(root / "machine.cfg"), PC_OK);
    EXPECT_EQ(PcConfig.granularityKb, 16);
}

} // namespace

namespace {

using ScreenshotTest = MachineTest;

// A picture that cannot be written is said on stderr and leaves no file behind.
TEST_F(ScreenshotTest, AFailedScreenshotSaysSoAndLeavesNothing) {
    PcRegs r;
    r.ax = 0x4F02;
    r.bx = 0x100;
    pcInt(0x10, r);
    const std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(root);
    std::filesystem::create_directories("screenshots");
    std::filesystem::create_symlink(root / "no-such-folder" / "x.png",
                                    "screenshots/screen0001.png");
    ::testing::internal::CaptureStderr();
    EXPECT_NE(pcScreenshot(), 0);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Screenshot could not be written to screenshots/screen0001.png"),
              std::string::npos)
        << said;
    EXPECT_FALSE(std::filesystem::is_symlink("screenshots/screen0001.png"));
    EXPECT_EQ(pcScreenshot(), 0);
    EXPECT_GT(std::filesystem::file_size("screenshots/screen0001.png"), 0u);
    std::filesystem::current_path(was);
}

} // namespace
