// The international team cup: four rounds of the 16 groups on the staggered schedule.
#include "game/base/menu_ids.h"
#include "game/course/course_table.h"
#include "game/results/format_state.h"
#include "game/results/scoring.h"
#include "game/roster/career_write.h"
#include "game/roster/player_order.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "game/round/cup_schedule.h"
#include "game/round/format_hole.h"
#include "game/round/hole_outcome.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"

static void forEachCupGolfer(void (*action)(PlayerRecord&, int), int value) {
    for (const LineUp& g : TeamTable.groups)
        for (int i = 0; i < 4; i++) action(golfer(g.members[i]), value);
}

static void setRound(PlayerRecord& r, int round) {
    r.round() = uint8_t(round);
}
static void endRound(PlayerRecord& r, int round) {
    r.hole() = 0;
    addCompletedRound(r, round);
}

// The 64 golfers' careers merged into PLAYERS.DAT after each round.
static void writeCupCareers(int round) {
    uint8_t field[4 * CupGroupCount];
    int n = 0;
    for (const LineUp& g : TeamTable.groups)
        for (int i = 0; i < 4; i++) field[n++] = g.members[i];
    writeCareers(field, n, round);
}

static int compareCupTotals(uint8_t a, uint8_t b) {
    // Negative puts a first, so the lowest score leads: -8 against -5 gives -3.
    return golfer(a).eventScore() - golfer(b).eventScore();
}

// The 64 golfers by gross strokes of the four rounds against par; the winner's screen when
// a human is best.
static void crownWinner() {
    uint8_t field[4 * CupGroupCount];
    int n = 0;
    for (const LineUp& g : TeamTable.groups)
        for (int i = 0; i < 4; i++) {
            PlayerRecord& r = golfer(g.members[i]);
            // Scores are set for the whole field before the sort, whose comparison reads them.
            // With a CoursePar of 72, 280 strokes store -8.
            r.setEventScore(r.roundStrokesSum() - 4 * CoursePar);
            field[n++] = g.members[i];
        }
    sortPlayers(field, n, compareCupTotals);
    if (field[0] < HumanSlots) LaunchCalls.showCupWinner();
}

// Board 8 after a play; 1 when the game stops.
static int cupBoard() {
    return boardAfterHole(1, FormatState.currentHole);
}

// Can pick up a cup part way: cupRound gives the round, and the plays, wave and group in
// FormatState give the place within it.
int runTeamCup(int format) {
    if (TeamTable.cupRound < 1) TeamTable.cupRound = 1;
    while (TeamTable.cupRound < 5) {
        const int round = TeamTable.cupRound;
        forEachCupGolfer(setRound, round);
        int done = cupPlaysDone(FormatState.cupPlays, FormatState.cupWave, FormatState.cupGroup);
        if (done < 0) done = 0;
        int last = 0;
        for (int n = done; n < CupPlaysPerRound; n++) {
            CupPlay play = cupPlayAt(n);
            // Stored before the play, so leaving during it keeps this play's own place. The first
            // play, n = 0, has cupPlays 1 while it runs and 2 once done.
            FormatState.cupPlays = n + 1;
            FormatState.cupWave = play.wave;
            FormatState.cupGroup = play.group;
            FormatState.currentHole = play.hole;
            last = LaunchCalls.playHole(TeamTable.groups[play.group], 1, play.hole, round);
            if (last == MENU_TITLE || last == 0) return MENU_TITLE;
            FormatState.cupPlays = n + 2;
            // Moved on before the board, so stopping there does not leave the completed play as
            // the current one.
            cupPosition(n + 1, &FormatState.cupWave, &FormatState.cupGroup);
            if (last == HoleFinished && cupBoard()) return MENU_TITLE;
        }
        // A settled last play gets its board here; a finished one had it inside the loop. With no
        // plays left to run, last stays 0 and no board shows.
        if (last == HoleSettled && cupBoard()) return MENU_TITLE;
        // The round is closed in the records before the careers are written. The play state then
        // goes back to the first play, and cupRound rises last.
        forEachCupGolfer(endRound, round);
        writeCupCareers(round);
        FormatState.cupPlays = 1;
        FormatState.cupWave = 0;
        FormatState.cupGroup = 0;
        TeamTable.cupRound++;
    }
    crownWinner();
    return MENU_TITLE;
}
