// A turn's stroke: the launch, the whole flight, the measures, the statistics, the replay,
// the remarks, and the verdict on a ball out of play with its penalty.
#include "game/shot/stroke.h"
#include "game/base/config.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/course_table.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/palette.h"
#include "game/results/round_state.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/round/landing_view.h"
#include "game/round/out_of_play.h"
#include "game/round/remarks.h"
#include "game/shot/meters.h"
#include "game/shot/panels.h"
#include "game/shot/shot_log.h"
#include "game/sound/effects.h"
#include "pc/clock.h"

// The landing view switch during the replay: fades before its step, the new view at it.
static struct {
    // Replay step at which the view switches; zero or less keeps landingStepHook idle.
    int step;
    WorldPoint spot, safe;
    int camera;
    bool nearGreen;
} Landing;

// Handed to replayStroke as its step callback. With Landing.step 60, step 50 sets the fade level,
// steps 50 to 59 each fade once more, and step 60 swaps the view.
static void landingStepHook(int step) {
    if (Landing.step <= 0) return;
    if (step == Landing.step - 10) FadeLevel = 64; // ten steps here and six in the switch
    if (step >= Landing.step - 10 && step < Landing.step) fadeOutStep(GamePalette);
    if (step == Landing.step) {
        shotLogf("landing step %d camera %d ms %u", step, Landing.camera,
                 unsigned(pcMicros() / 1000));
        Shot.camera = landingViewSwitch(Landing.spot, Landing.safe, Landing.camera,
                                        Round.currentHole, Landing.nearGreen ? 1 : 0);
    }
}

// One line per stroke for the tests' log: what the launch got and where the ball went.
static void logStroke(const StrokeResult& s, int stroke) {
    const StrokeInputs& in = s.inputs;
    shotLogf("stroke %d club %d power %d stance %d spin %d aim %d,%d curl %d swing %d lie %d "
             "zone %d,%d stops %d,%d putt %d,%d yards %d steps %d holed %d set %d",
             stroke, in.club, in.power, in.stance, in.spin, in.aimX, in.aimY, in.curl, in.swingType,
             in.lie, LastMeter.L0, LastMeter.U0, LastMeter.firstStop, LastMeter.secondStop,
             LastMeter.putScale, LastMeter.putStop, yardsBetween(s.start, s.rest), s.steps,
             s.outcome.holed, GolferShown.animationNumber);
    // Cleared once logged, so a stroke that records no meter stops cannot repeat these in its
    // line.
    LastMeter = MeterTrace{};
}

// A stroke passed in may raise the longest drive whatever its number on the hole; the totals and
// counts below need a hole stroke count of 1.
static void statistics(PlayerRecord& r, int32_t ys, int32_t lie) {
    if (ys > r.i16(PR_LONGEST_DRIVE)) r.setI16(PR_LONGEST_DRIVE, ys);
    if (r.holeStrokes() != 1) return;
    r.addCount32(PR_DRIVE_DISTANCE_TOTAL, ys);
    r.addCount32(PR_DRIVES_COUNT, 1);
    r.addCount32(PR_FAIRWAY_CHANCES, 1);
    if (lie == GT_FAIRWAY1) r.addCount32(PR_FAIRWAYS_HIT, 1);
}

static void remarks(PlayerRecord& r, int32_t ys, int32_t fp, int32_t lie) {
    if (!SoundCard || !CommentaryOn || !formatHasRemarks(Round.currentFormat)) return;
    if (const char* s = strokeRemark(ys, fp, lie, Shot.curl, Round.swingType)) playRemark(s);
    if (r.holedOut()) {
        waitEffectEnd();
        // Holes outside 1 to 18 use par 0, so the remark gets the bare stroke count; 3 strokes on
        // a par 4 pass -1.
        const int par =
            Round.currentHole >= 1 && Round.currentHole <= 18 ? holePar(Round.currentHole) : 0;
        playRemark(holedRemark(r.holeStrokes() - par));
    }
}

// The whole flight is worked out first, then measured, then replayed, so the record already holds
// the resting place while the replay runs. Returns 1 when the ball went out of play, else 0.
int playStroke(int player, const TurnView& turn) {
    PlayerRecord& r = golfer(player);
    CurrentGolfer = r.image;
    if (player >= 0 && player < RoundGolfers) Round.currentClub[player] = Shot.club;
    storeLayout(player);

    // Taken before the record changes: distances are measured from it, and a penalty puts the ball
    // back here.
    const WorldPoint spot = ballOf(r);
    StrokeResult s{};
    if (!r.holedOut()) {
        s = simulateStroke(Shot, Round.swingType, turn.lie);
        logStroke(s, r.holeStrokes());
        r.holedOut() = uint8_t(s.outcome.holed ? 1 : 0);
    } else {
        // A ball already holed gets no flight; equal start and rest make the stroke's length zero.
        s.start = s.rest = s.safe = spot;
    }
    putBall(r, s.rest);
    const WorldPoint ball = s.rest, safe = s.safe;
    bool outOfPlay = s.outcome.unplayable != 0;

    const bool nearGreen = yardsBetween(Round.pinPosition, ball) < 50;
    const int32_t lie = groundTypeAt(ball);
    Round.lastShotInches = inchesBetween(spot, ball);
    const int32_t ys = yardsBetween(ball, spot);
    const int32_t fp = feetBetween(Round.pinPosition, ball);
    const int format = Round.currentFormat;
    const bool flyover =
        HoleHasFlyover && turn.flyoverCandidate && flyoverWanted(s, turn.camera, format, lie);
    // The Landing fields must be filled before replayStroke runs, as its hook reads them.
    Landing.step = landingStepFor(s.steps, Round.lastShotInches, format, outOfPlay, lie == GT_WATER,
                                  LandingViewOn, flyover);
    Landing.spot = spot;
    Landing.safe = safe;
    Landing.camera = turn.camera;
    Landing.nearGreen = nearGreen;

    if (!outOfPlay) statistics(r, ys, lie);

    replayStroke(s, flyover, Round.currentHole, Round.swingType, landingStepHook);
    // Turns the hook off, so an old step cannot switch the view later.
    Landing.step = 0;
    remarks(r, ys, fp, lie);

    // A ball no fairway camera can show is as good as lost; a holed ball never is.
    if (!r.holedOut() && chooseCamera(safe, 0, MaxCameras) == MaxCameras) outOfPlay = true;
    // Counts lost balls in a row: 2 becomes 3 after another, and a ball in play sets it to 0.
    if (player >= 0 && player < RoundGolfers)
        Round.lostStreak[player] = int16_t(outOfPlay ? Round.lostStreak[player] + 1 : 0);

    // The penalty counts one more stroke, returns the ball to where it was struck and leaves
    // early, so swing type and shot setup stay as they were for the repeat. Hole 19 has no
    // penalty: play goes on from the safe point, though 1 is still returned.
    if (outOfPlay && Round.currentHole != 19) {
        outOfPlayNotice(player);
        countStroke(r, Round.currentHole, Round.currentRound);
        putBall(r, spot);
        Round.penaltyReplay = 1;
        return 1;
    }
    Round.penaltyReplay = 0;
    Round.swingType = FullSwing;
    // The record held the resting point until now; play goes on from the safe one. A holed ball
    // stays where it came to rest.
    if (!r.holedOut()) putBall(r, safe);
    putLastSpot(r, spot);
    resetShotSetup(Shot);
    return outOfPlay ? 1 : 0;
}
