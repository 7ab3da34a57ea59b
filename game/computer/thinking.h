// The shot screen brought up while the computer golfer thinks. The shot screen lives above
// the computer golfer, so it registers its two steps here at start-up; unset steps are
// skipped (tools, tests, headless measuring).
#pragma once

struct ThinkingHooksRec {
    // Places the golfer's screen anchor and the shot screen's areas at him.
    void (*placeGolfer)();
    // Draws the whole shot screen of the hole (view, cup, panels, golfer, ball, fade-in).
    void (*drawShotScreen)(int hole);
};
extern ThinkingHooksRec ThinkingHooks;
void resetThinkingHooks();

// One clock look during the search: counts a tick when the BIOS byte moved and takes the
// screen steps at 50 and 80 ticks.
void watchThinkingClock();
// After the search: the steps not taken yet.
void finishThinking();
