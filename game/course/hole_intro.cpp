// The hole introduction: the screen loadHole shows before it loads a hole that has one.
#include "game/course/hole_intro.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/disc_layout.h"
#include "game/base/input.h"
#include "game/graphics/cmp.h"
#include "game/graphics/palette.h"
#include "game/sound/sound.h"
#include "game/ui/backdrop.h"
#include "pc/crand.h"

#include <cstdio>
#include <cstring>

constexpr int BackdropPaletteOffset = 256000; // the view layout's palette tail
constexpr int BackdropPaletteBytes = 576;     // colours 64..255
constexpr int IntroductionPolls = 600;        // of 5 ms: three seconds at the most

void holeIntroduction(int hole) {
    char path[64];
    // The mask gives 0 to HoleBackdropCount - 1 and the 1 added makes it a file number; every
    // backdrop can come up only while the count is a power of two.
    std::snprintf(path, sizeof path, HoleBackdropPath, (crtRand() & (HoleBackdropCount - 1)) + 1);
    loadCmp(ScreenArray, ScreenArraySize, path);
    // At three bytes a colour the 576 bytes are 192 colours, written from byte 192 on, so this
    // copy leaves colours 0 to 63 of both palettes alone.
    std::memcpy(GamePalette + 64 * 3, ScreenArray + BackdropPaletteOffset, BackdropPaletteBytes);
    std::memcpy(MenuPalette + 64 * 3, ScreenArray + BackdropPaletteOffset, BackdropPaletteBytes);
    std::snprintf(path, sizeof path, "\\golf\\data\\menus\\hole%02d.cmp", hole);
    showMenuBackdrop(path, "\\golf\\data\\menus\\menu11.pal");
    fadeInMenu(MenuPalette);
    if (SoundCard != 0 && CommentaryOn) {
        char sample[16];
        std::snprintf(sample, sizeof sample, "hole%d.u8", hole);
        spoolSampleInterruptible(sample);
    }
    // Space and Enter are looked up in KeyState as well, so one already held down ends the wait on
    // the first turn.
    for (int i = 0; i < IntroductionPolls; i++) {
        if (pollInput(5) != 0 || KeyState[SC_SPACE] || KeyState[SC_ENTER]) break;
    }
}

void holeIntroductionEnd() {
    fadeOutMenu(MenuPalette);
}
