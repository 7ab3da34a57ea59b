/*
 * Plays one hole through LaunchCalls, then scores and shows the board, and turns the result into a
 * stop or go-on answer for the launchers' loops.
 */
#include "game/round/format_hole.h"

#include "game/base/menu_ids.h"
#include "game/results/format_state.h"
#include "game/results/scoring.h"
#include "game/roster/career_write.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "game/round/hole_outcome.h"
#include "game/round/launch_calls.h"

int boardAfterHole(int format, int nextHole) {
    int board = boardForFormat(format);
    scoreHole(board);
    if (LaunchCalls.showLeaderboard(board) != MENU_TITLE) return 0;
    FormatState.currentHole = nextHole; // a save resumes after the hole just played
    // The snapshot from the start of the hole lacks the strokes played on it, so it is taken again
    // after scoring.
    takeRoundSnapshot();
    return LaunchCalls.askContinue(format) == 1;
}

int playFormatHole(int format, const LineUp& group, int hole, int round, bool leaderboard) {
    FormatState.currentHole = hole;
    int outcome = LaunchCalls.playHole(group, format, hole, round);
    // HoleSettled counts as played, so the board still follows it.
    if (outcome == MENU_TITLE || outcome == 0) return 1;
    return leaderboard ? boardAfterHole(format, hole + 1) : 0;
}

void addRoundToCareers(const LineUp& group, int round) {
    // The records in memory are brought up to date before writeCareers gets the same members.
    for (int i = 0; i < lineUpCount(group); i++) addCompletedRound(golfer(group.members[i]), round);
    // at once, so that leaving the game after the round does not lose them
    writeCareers(group.members, lineUpCount(group), round);
}
