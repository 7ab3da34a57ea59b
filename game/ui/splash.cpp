/*
 * Shows full-screen pictures one at a time, each faded in by showPicture, held by a sound or a
 * skippable wait, and faded out through the palette that both fades share.
 */
#include "game/ui/splash.h"

#include "game/base/buffers.h"
#include "game/base/input.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/sound/skip_watch.h"
#include "game/sound/sound.h"

constexpr int CreditPolls = 600; // of 5 ms: three seconds at the most
constexpr int CreditPollMs = 5;

static uint8_t ScreenPalette[PaletteBytes]; // the screen's own: Game and MenuPalette stay

void showPicture(const char* picture, const char* palette) {
    loadCmp(ScreenArray, ScreenBytes, picture);
    loadPalette(ScreenPalette, palette, 0, 256);
    // Black first, so the new picture does not flash up in the colours of the old palette.
    blackPalette();
    showScreen(ScreenArray);
    fadeIn(ScreenPalette);
}

// Works on the palette showPicture loaded last, so it has to follow a showPicture call.
void fadeOutPicture() {
    fadeOut(ScreenPalette);
}

void showCreditScreen(const char* picture, const char* palette) {
    showPicture(picture, palette);
    startSkipWatch();
    for (int i = 0; i < CreditPolls; i++)
        if (pollSkip(CreditPollMs)) break;
    // Reached after a skip as well, so a picture cut short still fades.
    fadeOutPicture();
}

void showClosingScreens() {
    showCreditScreen("\\golf\\data\\graphics\\vex_crdt.cmp",
                     "\\golf\\data\\palettes\\vex_crdt.pal");
    showCreditScreen("\\golf\\data\\graphics\\kor_crdt.cmp",
                     "\\golf\\data\\palettes\\kor_crdt.pal");
    showCreditScreen("\\golf\\data\\graphics\\msc_crdt.cmp",
                     "\\golf\\data\\palettes\\msc_crdt.pal");
}

void showSplash() {
    showPicture("\\golf\\data\\graphics\\splash.cmp", "\\golf\\data\\palettes\\splash.pal");
    spoolSampleInterruptible("intro.u8"); // returns at once without a sound card
    // Without a sound card nothing holds the picture, and this fade follows the first one
    // directly.
    fadeOutPicture();
}
