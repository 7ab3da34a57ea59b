/*
 * Leads the player through a disc change: show the picture, wait for the drive door to open and
 * close, let the disc settle, then search the drive. A wrong or unreadable disc starts the round
 * again at the door. The waits poll Esc through KeyState, which is why the keyboard handler must
 * be installed whenever one of them runs.
 */
#include "game/ui/disc_change.h"
#include "game/base/texts.h"

#include "game/base/config.h"
#include "game/base/disc_manifest.h"
#include "game/base/input.h"
#include "game/base/vectors.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/sound/sound.h"
#include "game/ui/splash.h"
#include "pc/dosfile.h"

#include <cstdio>

namespace {

enum SearchResult { FOUND, WRONG_DISC, NOTHING };

constexpr int PollMs = 10;
constexpr int WrongDiscPauseMs = 2000;

// Esc: true once the key is up again.
bool escPressed() {
    if (!KeyState[SC_ESC]) return false;
    while (KeyState[SC_ESC]) waitMs(PollMs);
    return true;
}

// False when the player pressed Esc instead.
bool waitForDoor(bool open) {
    while (cdDoorOpen() != open) {
        if (escPressed()) return false;
        waitMs(PollMs);
    }
    return true;
}

// Waits in steps of 10 ms so that Esc is noticed during the pause.
bool waitUnlessEsc(int ms) {
    for (int waited = 0; waited < ms; waited += PollMs) {
        if (escPressed()) return false;
        waitMs(PollMs);
    }
    return true;
}

// Up to 30 searches a second apart, as DOS must read the new disc first.
SearchResult searchDrive(int n) {
    char path[64];
    for (int attempt = 0; attempt < 30; attempt++) {
        DosFind find;
        std::snprintf(path, sizeof path, "%s\\*.*", DriveString);
        dosFindFirst(path, DOS_VOLUME, &find);
        // A known hole picture identifies the disc: hole 1 for disc 1, hole 18 for any other n. If
        // it is missing, the disc number from the label decides; a negative number means nothing
        // was recognised yet, and the search tries again after a second.
        std::snprintf(path, sizeof path, "%s\\GOLF\\DATA\\HOLE%d\\P0001.CMP", DriveString,
                      n == 1 ? 1 : 18);
        if (dosFindFirst(path, 0, &find) == 0) return FOUND;
        int disc = labelDiscNumber();
        if (disc == n) {
            showStatusLine(80, 380, gameText(TEXT_DISC_FOUND));
            return FOUND;
        }
        if (disc >= 0) {
            showStatusLine(60, 380, gameText(TEXT_DISC_WRONG));
            return WRONG_DISC;
        }
        waitMs(1000);
    }
    return NOTHING;
}

} // namespace

DiscRequest requestDisc(int n) {
    menuTakesViewColours();
    showPicture(n == 1 ? "\\golf\\data\\graphics\\chcd01.cmp"
                       : "\\golf\\data\\graphics\\chcd02.cmp",
                "\\golf\\data\\palettes\\chcd.pal");
    for (;;) {
        if (!waitForDoor(true) || !waitForDoor(false) || !waitUnlessEsc(DiscSettleSeconds * 1000))
            break;
        // The game's keyboard handler is out during the search and goes back in before the result
        // is handled, since the pause below reads KeyState.
        restoreKeyboardVector();
        SearchResult found = searchDrive(n);
        installKeyboardHandler();
        if (found == FOUND) {
            CurrentDisc = n;
            resetDiscManifest();
            fadeOutPicture();
            return DISC_IN_DRIVE;
        }
        // WRONG_DISC has already shown its own line in searchDrive.
        if (found == NOTHING) showStatusLine(120, 380, gameText(TEXT_DISC_FOREIGN));
        if (!waitUnlessEsc(WrongDiscPauseMs)) break;
    }
    fadeOutPicture();
    return DISC_REFUSED;
}
