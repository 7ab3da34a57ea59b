// A turn's stroke: the launch, the whole flight, the measures, the statistics, the replay,
// the remarks, and the verdict on a ball out of play with its penalty.
#include "game/base/config.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/course_table.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/flight.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/palette.h"
#include "game/results/round_state.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/round/landing_view.h"
#include "game/round/out_of_play.h"
#include "game/round/remarks.h"
#include "game/round/round_sound.h"

#include <algorithm>

static const char* swingSample(int swingType, int club) {
    switch (swingType) {
    case 2:
        return "chip1.u8";
    case 3:
        return "chip2.u8";
    case 4:
        return "puttball.u8";
    default:
        return club < 5 ? "pswood1.u8" : "pswood2.u8";
    }
}

// The recorded flight drawn step by step in the view, with the landing view switch.
static void replayFlight(int steps, int landingStep, const WorldPoint& spot, const WorldPoint& safe,
                         ViewCamera view, int camera, bool nearGreen, bool holed) {
    Scene.golferDistance = Scene.ballDistance;
    std::copy(Scene.restingBallUnder, Scene.restingBallUnder + 100, Scene.ballSaveUnder);
    std::copy(Scene.restingShadowUnder, Scene.restingShadowUnder + 100, Scene.shadowSaveUnder);
    for (int i = 0; i < steps; i++) {
        if (landingStep > 0 && i >= landingStep - 10 && i < landingStep) fadeOutStep(GamePalette);
        if (landingStep > 0 && i == landingStep) {
            view = landingViewSwitch(spot, safe, camera, Round.currentHole, nearGreen ? 1 : 0);
            Shot.camera = view;
        }
        waitRetrace();
        if (showBallStep(FlightPath[i], view)) roundEffect("hitbark.u8");
    }
    if (holed) {
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_ERASE,
                     Scene.ballSize);
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_ERASE,
                     Scene.ballSize);
        roundEffect("sink1.u8");
    }
}

static void statistics(PlayerRecord& r, int32_t ys, int32_t lie) {
    if (ys > r.i16(PR_LONGEST_DRIVE)) r.setI16(PR_LONGEST_DRIVE, ys);
    if (r.holeStrokes() != 1) return;
    r.setI32(PR_DRIVE_DISTANCE_TOTAL, r.i32(PR_DRIVE_DISTANCE_TOTAL) + ys);
    r.setI32(PR_DRIVES_COUNT, r.i32(PR_DRIVES_COUNT) + 1);
    r.setI32(PR_FAIRWAY_CHANCES, r.i32(PR_FAIRWAY_CHANCES) + 1);
    if (lie == GT_FAIRWAY1) r.setI32(PR_FAIRWAYS_HIT, r.i32(PR_FAIRWAYS_HIT) + 1);
}

static void remarks(PlayerRecord& r, int32_t ys, int32_t fp, int32_t lie) {
    if (!SoundCard || !CommentaryOn || !formatHasRemarks(Round.currentFormat)) return;
    if (const char* s = strokeRemark(ys, fp, lie, Shot.curl, Round.swingType)) roundRemark(s);
    if (r.holedOut()) {
        roundWaitSound();
        const int par =
            Round.currentHole >= 1 && Round.currentHole <= 18 ? holePar(Round.currentHole) : 0;
        roundRemark(holedRemark(r.holeStrokes() - par));
    }
}

int playStroke(int player, const TurnView& turn, bool /*computerStroke*/) {
    PlayerRecord& r = golfer(player);
    CurrentGolfer = r.image;
    const char* sample = swingSample(Round.swingType, Shot.club);
    if (player >= 0 && player < RoundGolfers) Round.currentClub[player] = Shot.club;

    const WorldPoint spot = ballOf(r);
    FixedVec v = launchBall(strokeFromSetup(Shot, Round.swingType, turn.lie));
    WorldPoint ball = spot, safe = spot;
    int steps = 0;
    FlightOutcome out = {};
    if (!r.holedOut()) {
        beginFlight(spot, &safe);
        out = flyBall(&v, MaxFlightSteps, &turn.view, &ball, &safe, &steps, true);
        r.holedOut() = uint8_t(out.holed ? 1 : 0);
        putBall(r, ball);
    }
    bool outOfPlay = out.unplayable != 0;

    const bool nearGreen = yardsBetween(Round.pinPosition, ball) < 50;
    const int32_t lie = groundTypeAt(ball);
    Round.lastShotInches = inchesBetween(spot, ball);
    const int32_t ys = yardsBetween(ball, spot);
    const int32_t fp = feetBetween(Round.pinPosition, ball);
    const int format = Round.currentFormat;
    const int landingStep = landingStepFor(steps, Round.lastShotInches, format, outOfPlay,
                                           lie == GT_WATER, LandingViewOn, false);

    if (!outOfPlay) statistics(r, ys, lie);

    roundEffectAtImpact(sample);
    replayFlight(steps, landingStep, spot, safe, turn.view, turn.camera, nearGreen, out.holed);
    remarks(r, ys, fp, lie);

    // A ball no fairway camera can show is as good as lost; a holed ball never is.
    if (!r.holedOut() && chooseCamera(safe, 0, MaxCameras) == MaxCameras) outOfPlay = true;
    if (player >= 0 && player < RoundGolfers)
        Round.lostStreak[player] = int16_t(outOfPlay ? Round.lostStreak[player] + 1 : 0);

    if (outOfPlay && Round.currentHole != 19) {
        outOfPlayNotice(player);
        countStroke(r, Round.currentHole, Round.currentRound);
        putBall(r, spot);
        Round.penaltyReplay = 1;
        return 1;
    }
    Round.penaltyReplay = 0;
    Round.swingType = 0;
    if (!r.holedOut()) putBall(r, safe);
    putLastSpot(r, spot);
    resetShotSetup(Shot);
    return outOfPlay ? 1 : 0;
}
