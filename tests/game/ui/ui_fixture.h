// A headless machine in the 640 x 400 mode with the menu state at its start values.
#pragma once

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/input.h"
#include "game/base/vectors.h"
#include "game/graphics/display.h"
#include "game/ui/help.h"
#include "game/ui/menu_state.h"
#include "pc/clock.h"
#include "pc/regs.h"
#include "tests/support/machine_fixture.h"

#include <vector>

class UiTest : public MachineTest {
  protected:
    // The resets are needed because this state is global and would carry over from one test to the
    // next. The window addresses are set by hand before anything draws.
    void SetUp() override {
        MachineTest::SetUp();
        resetConfig();
        resetInput();
        resetMenuState();
        resetHelpFaults();
        ensureWorkBuffers();
        installKeyboardHandler();
        ReadWindow = WriteWindow = 0xA0000;
        BankFactor = 1;
        setVideoMode(0x100);
    }
    // The vectors are put back before the base takes the machine down, the reverse of the order in
    // SetUp.
    void TearDown() override {
        restoreSavedVectors();
        MachineTest::TearDown();
    }
    // A copy, so a test can keep it and compare after more drawing.
    std::vector<uint8_t> display() {
        std::vector<uint8_t> d(ScreenBytes);
        readRun(0, d.data(), ScreenBytes);
        return d;
    }
    // No range check: x = 640 reads column 0 of the next row.
    uint8_t at(int x, int y) { return readPixel(uint32_t(y * ScreenWidth + x)); }
    void fill(uint8_t c) {
        std::vector<uint8_t> d(ScreenBytes, c);
        writeRun(0, d.data(), ScreenBytes);
    }
};
