/*
 * Detects a wish to skip by comparing the keys with a snapshot, so keys already held at the start
 * do not count, except space and enter.
 */
#include "game/sound/skip_watch.h"

#include "game/base/input.h"

#include <cstring>

SkipWatchState SkipWatch;

void startSkipWatch() {
    std::memcpy(SkipWatch.keys, KeyState, sizeof SkipWatch.keys);
}

bool skipPressed() {
    bool pressed = ButtonState != 0 || KeyState[SC_SPACE] || KeyState[SC_ENTER];
    for (int k = 0; k < 128; k++) {
        if (KeyState[k] && !SkipWatch.keys[k]) pressed = true;
        // Updated on each call, so a held key counts once.
        SkipWatch.keys[k] = KeyState[k];
    }
    return pressed;
}

bool pollSkip(int ms) {
    pollInput(ms);
    return skipPressed();
}
