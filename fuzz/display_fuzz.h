// What the targets that draw share: the display in the game's 640 x 400 mode, its bank window
// at A0000h as golf.cfg sets it.
#pragma once

#include "game/base/config.h"
#include "game/graphics/display.h"

inline void startFuzzDisplay() {
    ReadWindow = WriteWindow = 0xA0000;
    BankFactor = 1;
    setVideoMode(0x100);
}
