// Trial strokes: one silent flight through the real launch and flight code, its score.
#include "game/computer/computer_shot.h"

#include <cstring>

#include "game/computer/thinking.h"
#include "game/course/composite.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"

// Points are summed with inches in scoreTrial. With the target at the pin an inch costs 3 points,
// so the green's 3,000 over the fairway make up for 1,000 inches.
int32_t lieBonus(int32_t t) {
    switch (t) {
    case GT_OUT_OF_BOUNDS:
        return -15000;
    case GT_ROUGH:
        return -1000;
    case GT_PATH:
        return -2000;
    case GT_WOODS:
        return -3000;
    case GT_WATER:
        return -25000;
    case GT_WATERSIDE:
        return -15000;
    case GT_GREEN:
        return 9000;
    case GT_OUTERGREEN:
        return 7000;
    case GT_FAIRWAY1:
    case GT_FAIRWAY2:
        return 6000;
    case GT_TEE1:
    case GT_TEE2:
        return 1000;
    case GT_BUNKER1:
    case GT_BUNKER2:
    case GT_BUNKER3:
        return -5000;
    default:
        return 0;
    }
}

TrialResult trialFlight(const StrokeInputs& shot, int32_t lie, const ViewCamera* camera) {
    // Everything the flight touches, put back at the end.
    uint8_t record[PlayerRecordBytes];
    std::memcpy(record, CurrentGolfer, PlayerRecordBytes);
    const BallFlightState flight = BallFlight;
    const int putting = Scene.puttingMode;

    StrokeInputs s = shot;
    s.lie = lie;
    setGolferLieOverride(NoLieOverride);
    FixedVec v = launchBall(s);
    WorldPoint ball = golferBall(), safe;
    beginFlight(ball, &safe);
    int step = 0;
    const FlightOutcome out =
        flyBall(&v, MaxFlightSteps, camera, &ball, &safe, &step, false, watchThinkingClock);
    Search.trialFlights++;

    TrialResult r;
    r.rest = ball;
    r.holed = out.holed;
    r.outOfPlay = out.unplayable;
    r.hitScenery = out.hitScenery;
    r.restLie = queryGround(ball.x >> 10, ball.y >> 10).groundType;

    std::memcpy(CurrentGolfer, record, PlayerRecordBytes);
    BallFlight = flight;
    Scene.puttingMode = putting;
    return r;
}

int32_t scoreTrial(const TrialResult& r) {
    const WorldPoint& pin = Hole.pinPosition;
    const int32_t dPin = inchesBetween(pin, r.rest);
    const int32_t dTarget = inchesBetween(planTarget(), r.rest);
    // Higher is better. A 14,400 inch hole, with the ball at rest on the fairway 600 inches from
    // the pin and right on the target, gives 14,400 - 600 + 6,000 = 19,800.
    int32_t score = Plan.teeToPinInches - dPin - 2 * dTarget + 20000 * r.holed -
                    20000 * r.outOfPlay - 3000 * r.hitScenery + lieBonus(r.restLie);
    // A stroke that ends farther from the pin than it began loses another 5,000.
    if (dPin > Plan.ballToPinInches) score -= 5000;
    return score;
}

// The caller must have filled the slot at candidateCount; the count moves on once the trial is
// scored.
void evaluateCandidate(StrokeInputs& shot, int32_t lie, const ViewCamera* camera) {
    const int n = Search.candidateCount;
    if (n < 0 || n >= CandidateSlots) return;
    const TrialResult r = trialFlight(shot, lie, camera);
    const int32_t score = scoreTrial(r);
    Search.candidates[n].score = score;
    // A tie keeps the earlier candidate. Slot 0 compared with itself simply stays the best.
    if (score > Search.candidates[Search.bestCandidate].score) Search.bestCandidate = n;
    // Must come before previousScore is overwritten; the stance and spin loops stop on it.
    Search.gotWorse = score < Search.previousScore;
    Search.previousScore = score;
    Search.candidateCount = n + 1;
    Search.lastHoled = r.holed;
}
