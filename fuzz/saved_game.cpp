// A saved game as the game reads it: SAVEnn.GAM (767 bytes), then optionally PLAYnn.GAM
// (18,352 bytes). A game that loads is continued with a stand-in round driver for a few
// hundred hole-plays, so that the launchers meet whatever state the files hold.
#include "game/results/saved_game.h"
#include "game/results/between_rounds.h"
#include "game/results/format_state.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "game/round/hole_outcome.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"

static int Plays;

static int boundedHole(LineUp group, int format, int hole, int round) {
    if (++Plays > 400) return MENU_TITLE;
    for (int i = 0; i < lineUpCount(group); i++) {
        PlayerRecord& r = golfer(group.members[i]);
        r.hole() = uint8_t(hole);
        r.holeStrokes() = uint8_t(3 + (hole + i) % 4);
        r.roundStrokes(round) = uint8_t(r.roundStrokes(round) + r.holeStrokes());
    }
    return Plays % 7 ? HoleFinished : HoleSettled;
}
// No screens here: every board goes on, the dialog stops, nobody wins on screen.
static int goOn(int) {
    return 1;
}
static int stop(int) {
    return 1;
}
static void noWinner() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static PlayerRecord snapshot[GolferCount], saved[GolferCount];
    initRoster();
    resetFormatState();
    resetSideScores();
    SavedGame game;
    if (decodeSaveImage(data, size, game) != SAVE_OK) return 0;
    bool golfers =
        size >= size_t(SaveFileBytes) &&
        decodePlayImage(data + SaveFileBytes, size - SaveFileBytes, snapshot, saved) == SAVE_OK;
    applySavedGame(game, golfers ? snapshot : nullptr, saved);
    continueLoadedGame(game.format);
    resetLaunchCalls();
    LaunchCalls.playHole = boundedHole;
    LaunchCalls.showLeaderboard = goOn;
    LaunchCalls.askContinue = stop;
    LaunchCalls.showCupWinner = noWinner;
    Plays = 0;
    startFormat(game.format);
    resetLaunchCalls();
    return 0;
}
