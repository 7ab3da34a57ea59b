/*
 * Computes a whole stroke first, then plays it back. simulateStroke flies the ball without drawing
 * and leaves its positions in FlightPath; replayStroke reads them back for s.steps entries, so no
 * other flight may be simulated in between. flyoverWanted decides from the result whether the
 * extra window is used.
 */
#include "game/shot/stroke.h"

#include <cstring>

#include "game/base/config.h"
#include "game/base/game_formats.h"
#include "game/course/composite.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/flight/clubs.h"
#include "game/graphics/flyby.h"
#include "game/graphics/palette.h"
#include "game/shot/golfer.h"
#include "game/shot/shot_screen.h"
#include "game/shot/shot_state.h"
#include "game/sound/effects.h"
#include "pc/clock.h"

StrokeResult LastStroke;

StrokeResult simulateStroke(const ShotSetup& shot, int swingType, int32_t lie) {
    StrokeResult r{};
    r.inputs = strokeFromSetup(shot, swingType, lie);
    r.start = golferBall();
    FixedVec v = launchBall(r.inputs);
    WorldPoint ball = r.start, safe;
    beginFlight(r.start, &safe);
    int step = 0;
    r.outcome = flyBall(&v, MaxFlightSteps, &shot.camera, &ball, &safe, &step, true);
    r.steps = step;
    r.rest = ball;
    r.safe = safe;
    LastStroke = r;
    return r;
}

bool flyoverWanted(const StrokeResult& s, int camera, int format, int32_t restLie) {
    // 3600 inches is 100 yards. Cameras count from 0, so the first three qualify.
    return inchesBetween(s.start, s.rest) >= 3600 && format != GF_DRIVING_RANGE && camera >= 0 &&
           camera <= 2 && !s.outcome.unplayable && restLie != GT_WATER && FlybyOn;
}

static const char* swingSample(int swingType, int club) {
    if (swingType <= ThreeQuarterSwing) return club < 5 ? "pswood1.u8" : "pswood2.u8";
    if (swingType == LongChip) return "chip1.u8";
    if (swingType == ShortChip) return "chip2.u8";
    return "puttball.u8";
}

void replayStroke(const StrokeResult& s, bool flyover, int hole, int swingType,
                  ReplayStepHook beforeStep) {
    const uint32_t pace = swingType == LongChip || swingType == ShortChip ? 10 : 7;
    const int frames = golferFrameCount(), impact = golferImpactFrame();
    FlybyAvailable = flyover;
    if (flyover) openFlyover(hole);
    // Read back after openFlyover, so a change made to the flag there decides whether the window
    // runs.
    const bool windowRuns = FlybyAvailable;
    // Frame 0 is the standing golfer already on the display, so the swing starts at 1.
    int f = 1;
    uint32_t next = pcClockCs();
    auto swingFrame = [&] {
        drawSwingFrame(f);
        if (f == impact) playEffect(swingSample(swingType, s.inputs.club));
        f++;
        next = pcClockCs() + pace;
    };
    // The ball stays put until the impact frame has been drawn, with its sound.
    while (f <= impact && f < frames) {
        while (pcClockCs() < next) pcDelayMs(1);
        waitRetrace();
        swingFrame();
    }
    // The flight starts where the ball rests, so the pixels under the resting ball and shadow
    // become the ones the moving ball puts back.
    std::memcpy(Scene.ballSaveUnder, Scene.restingBallUnder, sizeof Scene.ballSaveUnder);
    std::memcpy(Scene.shadowSaveUnder, Scene.restingShadowUnder, sizeof Scene.shadowSaveUnder);
    int k = 0;
    for (int step = 0; step < s.steps; step++) {
        if (beforeStep) beforeStep(step);
        // While the window runs, steps 103 to 600 skip the retrace wait and go as fast as they can
        // be drawn.
        if (!(windowRuns && step >= 103 && step <= 600)) waitRetrace();
        if (showBallStep(FlightPath[step], Shot.camera)) playEffect("hitbark.u8");
        // During the flight a swing frame is drawn only when its time has come, without waiting,
        // and not after step 99. Frames left over are played once the ball has stopped.
        if (step < 100 && f < frames && pcClockCs() >= next) swingFrame();
        // Every fourth step feeds the window: step 104 shows frame 0, step 108 frame 1.
        if (windowRuns && step > 100 && step % 4 == 0) showFlyoverFrame(k++, FlybyTrail);
    }
    if (s.outcome.holed) {
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_ERASE,
                     Scene.ballSize);
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_ERASE,
                     Scene.ballSize);
        playEffect("sink1.u8");
    }
    while (f < frames) {
        while (pcClockCs() < next) pcDelayMs(1);
        waitRetrace();
        swingFrame();
    }
    if (windowRuns) closeFlyover();
}
