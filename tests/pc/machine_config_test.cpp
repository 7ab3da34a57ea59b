#include "pc/internal.h"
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
                 {"99999999999999999999", PC_BAD_MACHINE_CFG, 0}};
    for (const Case& c : cases) {
        write("machine.cfg", std::string("scale = ") + c.value + "\n");
        EXPECT_EQ(startMachineWith(root / "machine.cfg"), c.rc) << c.value;
        if (c.rc == PC_OK) {
            EXPECT_EQ(PcConfig.scale, c.scale) << c.value;
        }
    }
}

} // namespace
