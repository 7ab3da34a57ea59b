// The start of a hole: the golfers settled without play, the snapshot, the hole, the save.
#include "game/base/config.h"
#include "game/base/game_formats.h"
#include "game/computer/hole_score.h"
#include "game/course/course_table.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/flight/shot_setup.h"
#include "game/results/format_state.h"
#include "game/results/round_state.h"
#include "game/results/saved_game.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/round/hole_outcome.h"
#include "game/round/practice_spots.h"
#include "pc/crand.h"

#include <cstring>

WorldPoint ballOf(const PlayerRecord& r) {
    return {r.i32(PR_BALL_X), r.i32(PR_BALL_HEIGHT), r.i32(PR_BALL_Y)};
}
void putBall(PlayerRecord& r, const WorldPoint& p) {
    r.setI32(PR_BALL_X, p.x);
    r.setI32(PR_BALL_HEIGHT, p.height);
    r.setI32(PR_BALL_Y, p.y);
}
WorldPoint lastSpotOf(const PlayerRecord& r) {
    return {r.i32(PR_LAST_SHOT_X), r.i32(PR_LAST_SHOT_HEIGHT), r.i32(PR_LAST_SHOT_Y)};
}
void putLastSpot(PlayerRecord& r, const WorldPoint& p) {
    r.setI32(PR_LAST_SHOT_X, p.x);
    r.setI32(PR_LAST_SHOT_HEIGHT, p.height);
    r.setI32(PR_LAST_SHOT_Y, p.y);
}

// Set after a successful loadHole; when startHole returns before that, it keeps the earlier value.
bool HoleHasFlyover = false;

// Gives -1 for a par outside 3 to 5; both callers then leave the par statistics alone.
static int parStrokesField(int hole) {
    switch (holePar(hole)) {
    case 3:
        return PR_PAR3_STROKES;
    case 4:
        return PR_PAR4_STROKES;
    case 5:
        return PR_PAR5_STROKES;
    default:
        return -1;
    }
}

void countStroke(PlayerRecord& r, int hole, int round) {
    r.holeStrokes()++;
    r.roundStrokes(round)++;
    int f = parStrokesField(hole);
    if (f >= 0) r.addCount32(f, 1);
}

static void countParHole(PlayerRecord& r, int hole) {
    int f = parStrokesField(hole);
    if (f >= 0) r.addCount16(f + 4, 1); // the holes field follows the strokes
}

// The putter is the answer for a bag with none of the clubs before it.
static int firstCarriedClub(const PlayerRecord& r) {
    for (int c = 0; c < ClubPutter; c++)
        if (r.clubsCarried()[c]) return c;
    return ClubPutter;
}

static void placeOnPracticeSpot(PlayerRecord& r, int format, int hole) {
    // Outside 1..PracticeHoles no spot is looked up, and the ball stays where it was.
    if (hole < 1 || hole > PracticeHoles) return;
    const int16_t* spot;
    if (format == GF_APPROACH) {
        // For crtRand in 0..32767, dividing by 6554 picks one of five spots, 0 to 4; the chips
        // below divide by 16384 and get 0 or 1.
        spot = ApproachSpots[hole - 1][crtRand() / 6554];
    } else {
        int k = crtRand() / 16384;
        spot = ChipSpots[format - GF_CHIP_50][hole - 1][k];
    }
    // The tables hold whole units; times 65536 makes them 16.16, with a height of 0.
    putBall(r, {int32_t(spot[0]) * 65536, 0, int32_t(spot[1]) * 65536});
}

int startHole(const LineUp& group, int format, int hole, int round) {
    const int n = lineUpCount(group);
    resetShotSetup(Shot);
    Round.shotsThisHole = 0;
    Round.penaltyReplay = 0;
    Round.swingType = FullSwing;
    Round.currentPlayer = n ? group.members[0] : 0;
    Round.currentFormat = format;
    Round.currentRound = round;
    Round.currentHole = hole;
    Round.groupSize = n;

    // The hole number goes in before the snapshot and the counters below change after it, so
    // starting again from the snapshot does not count this hole twice.
    for (int i = 0; i < n; i++) golfer(group.members[i]).hole() = uint8_t(hole);
    takeRoundSnapshot();
    std::memset(Round.lostStreak, 0, sizeof Round.lostStreak);

    int settled = 0;
    for (int i = 0; i < n; i++) {
        const int p = group.members[i];
        PlayerRecord& r = golfer(p);
        countParHole(r, hole);
        // Round is indexed by PlayerIndex here, so golfers at or above RoundGolfers are left out.
        if (p >= 0 && p < RoundGolfers) Round.currentClub[p] = firstCarriedClub(r);
        r.holedOut() = 0;
        r.holeStrokes() = 0;
        r.round() = uint8_t(round);
        bool isSettled = false;
        if (!r.has(PF_PLAYS_ON_COURSE)) {
            // A golfer not played on the course gets the whole score at once: on the hole, in the
            // round's total, and as holed out.
            int s = statisticalHoleScore(p, hole);
            if (p >= 0 && p < RoundGolfers) Round.generatedHoleScore[p] = int16_t(s);
            r.holeStrokes() = uint8_t(s);
            r.roundStrokes(round) = uint8_t(r.roundStrokes(round) + s);
            r.holedOut() = 1;
            isSettled = true;
        }
        // The built-in hole in one: these two spellings only.
        if (!std::strcmp(r.name(), "MOLDAVIK") || !std::strcmp(r.name(), "moldavik")) {
            r.holeStrokes() = 1;
            r.holedOut() = 1;
            r.roundStrokes(round)++;
            isSettled = true;
        }
        // settled goes up only for a settled golfer, so this returns at the last member and only
        // if all were settled, before the save and the loading. An empty group never gets here and
        // goes on to load the hole.
        if (isSettled && ++settled == n) return HoleSettled;
    }

    // The automatic save comes before the hole's disc may be asked for, so that a game
    // left on the disc-change screen resumes at this hole.
    if (!isPracticeFormat(format) && !FormatState.quickPractice) {
        // The slot is set first because saveGame is passed just the format.
        CurrentSlot = AutoSaveSlot;
        saveGame(format);
    }
    if (loadHole(hole, format) == HOLE_NO_DISC) return MENU_TITLE;
    HoleHasFlyover = FlybyAvailable;
    if (format >= GF_APPROACH && format <= GF_CHIP_175 && n) {
        placeOnPracticeSpot(golfer(group.members[0]), format, hole);
    } else if (format == GF_DRIVING_RANGE) {
        Round.bestDriveYards = 0;
    }
    Round.pinPosition = Hole.pinPosition;
    // The hole must be loaded by now: the pin's height is taken from the ground under it,
    // replacing the one just copied.
    Round.pinPosition.height = groundHeightAt(Hole.pinPosition);
    for (int t = 0; t < 3; t++) Round.teePositions[t] = Hole.teePositions[t];
    return 0;
}
