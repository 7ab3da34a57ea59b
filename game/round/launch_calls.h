// What the format launchers call outside themselves: the round driver, the leaderboard
// screen, the between-rounds dialog and the cup winner's screen. They start as the real
// functions; the launchers' tests put fast doubles in (a team cup is 1,152 hole-plays).
#pragma once

#include "game/roster/lineup.h"

struct LaunchCallsRec {
    // Plays one hole for the group: a HoleOutcome (the round driver; tests put a double in).
    int (*playHole)(LineUp group, int format, int hole, int round);
    // Shows a board (scored already): MENU_TITLE when the player chose to stop.
    int (*showLeaderboard)(int board);
    // The between-rounds dialog: 1 stop, 0 go on.
    int (*askContinue)(int format);
    void (*showCupWinner)();
};
extern LaunchCallsRec LaunchCalls;
// Back to the real functions.
void resetLaunchCalls();
