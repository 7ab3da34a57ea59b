// The practice modes: one hole for the practice golfer in human slot 1, leaving no trace.
#include "game/base/game_formats.h"
#include "game/base/menu_ids.h"
#include "game/graphics/palette.h"
#include "game/results/format_state.h"
#include "game/roster/roster.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"
#include "pc/crand.h"

// Plays one hole with a copy of the first PlayerRoster entry in slot 0. Changes to the slot belong
// between putRosterAside and restoreSavedRoster.
int runPractice(int format) {
    putRosterAside();
    PlayerRecord& slot = golfer(0);
    slot = PlayerRoster[0];
    if (format == GF_DRIVING_RANGE) {
        for (int c = 0; c < ClubCount; c++) slot.clubsCarried()[c] = 1;
    } else {
        giveDefaultBag(slot); // the 14 practice clubs
    }
    int hole = FormatState.practiceHole;
    if (format >= GF_CHIP_50 && format <= GF_DRIVING_RANGE) {
        // With crtRand from 0 to 32,767 the division gives 0 to 17, so the hole is 1 to 18.
        hole = crtRand() / 1821 + 1;
        // The random chip becomes a definite format here, before playHole receives it.
        if (format == GF_CHIP_RANDOM) format = randomChipFormat();
        if (format == GF_DRIVING_RANGE) hole = DrivingRangeHole;
    }
    FormatState.currentHole = hole;
    LaunchCalls.playHole(*lineUpOf(GF_PRACTICE_HOLE), format, hole, 1);
    restoreSavedRoster();
    menuTakesViewColours();
    return MENU_PRACTICE;
}
