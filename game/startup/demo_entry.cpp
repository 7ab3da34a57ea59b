/*
 * Runs a round of computer golfers without input and ends the program with a leaderboard on
 * standard output. The arguments fill Demo, playDemo picks the golfers and plays hole after hole,
 * and endDemo prints the result. DemoRound keeps the progress at file level because endDemo takes
 * no arguments and is also called from the computer's thinking hook, in the middle of a hole.
 * While Demo.asked is false, the clock and interruption functions do nothing.
 */
#include "game/startup/demo_entry.h"
#include "game/base/texts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/base/menu_ids.h"
#include "game/course/course_table.h"
#include "game/results/format_state.h"
#include "game/results/leaderboard_screen.h"
#include "game/results/round_state.h"
#include "game/results/scoring.h"
#include "game/roster/lineup.h"
#include "game/roster/player_order.h"
#include "game/roster/roster.h"
#include "game/round/hole_outcome.h"
#include "game/round/play_hole.h"
#include "game/round/team_turn.h"
#include "game/shot/panels.h"
#include "game/startup/startup.h"
#include "pc/memory.h"

DemoRequest Demo;

// The round being played, for the leaderboard the program ends with.
struct DemoRoundState {
    // Only the first `count` entries mean anything; playDemo has them filled before the first
    // hole.
    uint8_t golfers[LineUpMax] = {};
    int count = 0;
    int hole = 1;   // the hole being played
    // 0 until a hole is finished. It lags one behind `hole` while a hole is being played.
    int played = 0; // the last hole played out
};
static DemoRoundState DemoRound;

static void resetDemoRound() {
    DemoRound = DemoRoundState{};
}

constexpr int DemoBoardMs = 4000; // the leaderboard after each hole
// Golfer indexes count from 0 with the human slots first, so the computer golfers start at
// HumanSlots.
constexpr int ComputerFirst = HumanSlots, ComputerLast = GolferCount - 1;

static int byHandicap(uint8_t a, uint8_t b) {
    return golfer(a).handicap() - golfer(b).handicap();
}

static int byRoundStrokes(uint8_t a, uint8_t b) {
    return golfer(a).roundStrokes(1) - golfer(b).roundStrokes(1);
}

// The whole text must be a decimal number within lo..hi, so "12x" and "" fail. On failure *out
// keeps its value.
static bool number(const char* text, long lo, long hi, long* out) {
    char* end;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// A first pass looks for --demo, because --golfers means a count only with it and a list of roster
// entries otherwise. The second pass closes up the arguments that are left, in place.
bool takeDemoArguments(int* argc, char** argv) {
    bool demo = false;
    for (int i = 1; i < *argc; i++)
        if (!std::strcmp(argv[i], "--demo")) demo = true;
    if (!demo) return true;
    Demo = DemoRequest{};
    Demo.asked = true;
    bool ok = true;
    int out = 1;
    for (int i = 1; i < *argc; i++) {
        const char* a = argv[i];
        const char* v = i + 1 < *argc ? argv[i + 1] : nullptr;
        long n = 0;
        if (!std::strcmp(a, "--demo")) {
        } else if (!std::strcmp(a, "--holes") && v) {
            // The call stands before `&& ok` so that the value is still read after an earlier one
            // failed. The same order is kept in the branches below.
            ok = number(v, 1, CourseHoles, &n) && ok;
            Demo.holes = int(n);
            i++;
        } else if (!std::strcmp(a, "--golfers") && v) {
            ok = number(v, 1, LineUpMax, &n) && ok;
            Demo.golfers = int(n);
            i++;
        } else if (!std::strcmp(a, "--seed") && v) {
            ok = number(v, 0, 0x7FFFFFFF, &n) && ok;
            Demo.seeded = true;
            Demo.seed = uint32_t(n);
            i++;
        } else {
            argv[out++] = argv[i];
        }
    }
    *argc = out;
    // Keeps the rule that argv ends in a null pointer; `out` is never above the old count, so the
    // slot exists.
    argv[out] = nullptr;
    return ok;
}

void startDemoClock() {
    if (Demo.asked && Demo.seeded) pcSetBiosClockStart(Demo.seed);
}

// Any key or button held counts, not just one newly pressed. Without --demo the answer is false,
// so this can be asked during a normal game.
bool demoInterrupted() {
    if (!Demo.asked) return false;
    if (ButtonState || HeldButtons) return true;
    for (uint8_t k : KeyState)
        if (k) return true;
    return false;
}

int chooseDemoGolfers(int count, uint8_t* out) {
    if (count < 1) count = 1;
    if (count > LineUpMax) count = LineUpMax;
    // Computer golfers in handicap order (a stable order: lower index first).
    uint8_t order[GolferCount];
    int n = 0;
    for (int p = ComputerFirst; p <= ComputerLast; p++) order[n++] = uint8_t(p);
    sortPlayers(order, n, byHandicap);
    // Even steps through the sorted list, with both ends included: for 4 golfers out of 10 the
    // positions are 0, 3, 6 and 9. A single golfer is the one with the lowest handicap.
    for (int i = 0; i < count; i++) out[i] = order[count > 1 ? i * (n - 1) / (count - 1) : 0];
    // Measured over all computer golfers, not just the chosen ones. When it is below 10, four
    // golfers are given handicaps 0, 9, 18 and 27.
    const int spread = golfer(order[n - 1]).handicap() - golfer(order[0]).handicap();
    if (spread < 10) {
        // The roster gives its computer golfers one handicap: the demo's are spread from
        // scratch to 27, on the copy in memory only.
        for (int i = 0; i < count; i++)
            golfer(out[i]).handicap() = uint8_t(count > 1 ? i * 27 / (count - 1) : 0);
    }
    return count;
}

// Sorts a copy, so the caller's array keeps its order. Strokes are those of round 1, the round
// playDemo plays.
int demoLeaderboardText(const uint8_t* golfers, int count, int holes, char* out, int size) {
    uint8_t order[LineUpMax];
    for (int i = 0; i < count; i++) order[i] = golfers[i];
    sortPlayers(order, count, byRoundStrokes);
    auto strokes = [](uint8_t p) { return int(golfer(p).roundStrokes(1)); };
    const int par = parThrough(holes);
    int n = std::snprintf(out, size_t(size), "Demo round of %d holes, par %d\n", holes, par);
    int rank = 0;
    // snprintf returns the length it wanted to write, so `n` can reach `size`; the test stops the
    // loop before `size - n` could go negative.
    for (int k = 0; k < count && n < size; k++) {
        const uint8_t p = order[k];
        // Equal strokes share a rank and the next one skips: 70, 72, 72, 75 rank 1, 2, 2, 4.
        if (k == 0 || strokes(p) != strokes(order[k - 1])) rank = k + 1;
        const PlayerRecord& r = golfer(p);
        const int toPar = strokes(p) - par;
        char score[16];
        // Level par needs its own case, since "%+d" would print "+0".
        if (toPar == 0)
            std::snprintf(score, sizeof score, "E");
        else
            std::snprintf(score, sizeof score, "%+d", toPar);
        n += std::snprintf(out + n, size_t(size - n), "%2d  %-14s %2d  %3d  %s\n", rank, r.name(),
                           r.handicap(), strokes(p), score);
    }
    return n;
}

void endDemo() {
    static char text[LineUpMax * 48 + 160];
    // Ended in the middle of a hole: the strokes so far against the par through it.
    const DemoRoundState& d = DemoRound;
    const int holes = d.played > 0 && d.played == d.hole ? d.played : d.hole;
    int n = demoLeaderboardText(d.golfers, d.count, holes, text, int(sizeof text));
    std::snprintf(text + n, sizeof text - size_t(n), "%s", gameText(TEXT_END_MESSAGE) + 1);
    endProgram(text, 0);
}

[[noreturn]] void playDemo() {
    resetDemoRound();
    uint8_t* golfers = DemoRound.golfers;
    // `golfers` points into DemoRound, so the choice and the count are in place before anything
    // can call endDemo.
    const int count = DemoRound.count = chooseDemoGolfers(Demo.golfers, golfers);
    LineUp& group = *lineUpOf(GF_MEDAL);
    group.count = uint8_t(count);
    for (int i = 0; i < count; i++) {
        group.members[i] = golfers[i];
        PlayerRecord& r = golfer(golfers[i]);
        r.setFlag(PF_PLAYS_ON_COURSE, true);
        for (int k = 1; k <= 4; k++) r.roundStrokes(k) = 0;
        r.setEventScore(0);
    }
    // Nothing of the demo is saved: no automatic save, no careers, PLAYERS.DAT untouched.
    FormatState.quickPractice = 1;
    resetRoundState();
    std::memset(TeamTurn, 0, sizeof TeamTurn);
    initShotPanels();
    BoardShowMs = DemoBoardMs;
    for (int hole = 1; hole <= Demo.holes; hole++) {
        // Set before playHole, because the demo can end inside it and endDemo then reads the hole
        // from DemoRound.
        FormatState.currentHole = DemoRound.hole = hole;
        const int outcome = playHole(group, GF_MEDAL, hole, 1);
        // Leaving for the title skips the next line, so the broken-off hole does not count as
        // played.
        if (outcome == MENU_TITLE) break;
        DemoRound.played = hole;
        const int board = boardForFormat(GF_MEDAL);
        scoreHole(board);
        // The interruption is tested first, so a key already held ends the demo without showing
        // the board.
        if (demoInterrupted() || showLeaderboard(board) == MENU_TITLE) break;
    }
    endDemo();
}
