// The practice modes: one hole for the practice golfer in human slot 1, leaving no trace.
#include "game/graphics/palette.h"
#include "game/results/format_state.h"
#include "game/roster/roster.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"
#include "pc/crand.h"

int runPractice(int format) {
    putRosterAside();
    PlayerRecord& slot = golfer(0);
    slot = PlayerRoster[0];
    if (format == 25) {
        for (int c = 0; c < ClubCount; c++) slot.clubsCarried()[c] = 1;
    } else {
        giveDefaultBag(slot); // the 14 practice clubs
    }
    int hole = FormatState.practiceHole;
    if (format >= 18 && format <= 25) {
        hole = crtRand() / 1821 + 1;
        if (format == 24) format = 18 + crtRand() / 5462;
        if (format == 25) hole = 19;
    }
    FormatState.currentHole = hole;
    LaunchCalls.playHole(*lineUpOf(2), format, hole, 1);
    restoreSavedRoster();
    menuTakesViewColours();
    return AfterPracticeScreen;
}
