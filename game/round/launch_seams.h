// What the format launchers call outside themselves: the round driver, the leaderboard
// screen, the between-rounds dialog and the cup winner's screen (the round driver and the
// menus fill them; tests put doubles in).
#pragma once

#include "game/roster/lineup.h"

struct LaunchSeamsRec {
    // Plays one hole for the group: a HoleOutcome (the round driver; tests put a double in).
    int (*playHole)(LineUp group, int format, int hole, int round);
    // Shows a board (scored already): 17 when the player chose to stop.
    int (*showLeaderboard)(int board);
    // The between-rounds dialog: 1 stop, 0 go on.
    int (*askContinue)(int format);
    void (*showCupWinner)();
};
extern LaunchSeamsRec LaunchSeams;
// The round driver and the screens of the results.
void resetLaunchSeams();
