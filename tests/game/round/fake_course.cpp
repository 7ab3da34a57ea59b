/*
 * Lets the launchers run without a course or screens: installFakeCourse points the LaunchCalls
 * hooks at fakes that log into FakeCourse and follow its script. Each hole goes through
 * fakePlayHole, and the number of plays logged so far decides where abandonAt and stopAt
 * interrupt. freshGame clears the game's globals, and resumeFromSlot builds on it to load a save
 * and play on.
 */
#include "tests/game/round/fake_course.h"

#include "game/results/between_rounds.h"
#include "game/results/format_state.h"
#include "game/results/saved_game.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "game/round/hole_outcome.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"

#include <cstring>

FakeCourseRec FakeCourse;

// Player 0 on hole 1 of round 1: (0 + 7 + 3) % 4 = 2, so 5 strokes.
int scriptedStrokes(int player, int hole, int round) {
    return 3 + (player * 5 + hole * 7 + round * 3) % 4;
}

static int fakePlayHole(LineUp group, int format, int hole, int round) {
    // Zero-based number of this play, taken before it is logged: abandonAt = 5 quits in the sixth
    // play.
    const int k = int(FakeCourse.plays.size());
    PlayRecord rec = {group, format, hole, round, {}, 0, {}};
    std::memcpy(rec.teamTurn, TeamTurn, sizeof rec.teamTurn);
    rec.firstHandicap = golfer(group.members[0]).handicap();
    std::memcpy(rec.firstClubs, golfer(group.members[0]).clubsCarried(), 17);
    FakeCourse.plays.push_back(rec);
    const int n = lineUpCount(group);
    for (int i = 0; i < n; i++) golfer(group.members[i]).hole() = uint8_t(hole);
    // Taken with the hole set but no strokes added, so restoring it returns to the start of this
    // hole.
    takeRoundSnapshot();
    if (k == FakeCourse.abandonAt) {
        CurrentSlot = AutoSaveSlot;
        saveGame(format);
        return MENU_TITLE;
    }
    for (int i = 0; i < n; i++) {
        PlayerRecord& r = golfer(group.members[i]);
        int s = FakeCourse.strokes(group.members[i], hole, round);
        r.holedOut() = 1;
        r.holeStrokes() = uint8_t(s);
        r.round() = uint8_t(round);
        // Adds to the holes already played; scripted rounds reach at most 18 * 6 = 108, which fits
        // the byte.
        r.roundStrokes(round) = uint8_t(r.roundStrokes(round) + s);
    }
    return FakeCourse.outcome;
}

static int fakeBoard(int board) {
    FakeCourse.boards.push_back(board);
    // The play just finished is already logged, hence size minus one.
    return int(FakeCourse.plays.size()) - 1 == FakeCourse.stopAt ? 17 : 1;
}

static void fakeSaveScreen(int format) {
    CurrentSlot = FakeCourse.stopSlot;
    saveGame(format);
}
// The between-rounds dialog with the pause menu's answer scripted and the save screen
// saving into the chosen slot.
static int fakeDialog(int format) {
    if (isPracticeFormat(format) || FormatState.quickPractice) return 1;
    // Answer 1 saves and plays on, 2 goes back to the hole's start, saves and stops, 3 goes back
    // and stops without saving.
    const int a = FakeCourse.pauseAnswer;
    if (a >= 2) restoreRoundSnapshot();
    if (a == 1 || a == 2) fakeSaveScreen(format);
    return a >= 2 ? 1 : 0;
}
static void fakeWinner() {
    FakeCourse.winners++;
}

void installFakeCourse() {
    FakeCourse = {};
    // Must follow the clearing above: a 0 left here would interrupt the very first play.
    FakeCourse.abandonAt = FakeCourse.stopAt = -1;
    FakeCourse.stopSlot = 1;
    FakeCourse.pauseAnswer = 2;
    FakeCourse.outcome = HoleFinished;
    FakeCourse.strokes = scriptedStrokes;
    resetLaunchCalls();
    LaunchCalls.playHole = fakePlayHole;
    LaunchCalls.showLeaderboard = fakeBoard;
    LaunchCalls.showCupWinner = fakeWinner;
    LaunchCalls.askContinue = fakeDialog;
}

void removeFakeCourse() {
    resetLaunchCalls();
}

void freshGame() {
    initRoster();
    resetFormatState();
    resetSideScores();
    std::memset(TeamTurn, 0, sizeof TeamTurn);
}

int resumeFromSlot(int slot) {
    // Cleared before loading, so that nothing from the earlier game in memory can pass for loaded
    // data.
    freshGame();
    CurrentSlot = slot;
    int format = loadGame();
    continueLoadedGame(format);
    // The resumed game must run to its end; the plays already logged stay, and new ones are added
    // behind them.
    FakeCourse.abandonAt = FakeCourse.stopAt = -1;
    return startFormat(format);
}
