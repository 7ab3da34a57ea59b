// The search around the plan: a fan of directions, then powers, stances and spins around
// the best candidate so far.
#include "game/computer/computer_shot.h"

#include "game/computer/thinking.h"
#include "game/computer/trig_tables.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"

// The caller's part of every trial: the slot's settings into the stroke, curl 0.
static void trySlot(StrokeInputs& shot, int32_t lie, const ViewCamera* camera,
                    const ShotCandidate& c) {
    const int n = Search.candidateCount;
    // With the table full the candidate is dropped before the stroke or the search state is
    // touched.
    if (n < 0 || n >= CandidateSlots) return;
    Search.candidates[n] = c;
    Search.candidates[n].score = 0;
    shot.club = c.club;
    shot.power = c.power;
    shot.stance = c.stance;
    shot.spin = c.spin;
    shot.aimX = c.aimX;
    shot.aimY = c.aimY;
    shot.curl = 0;
    shot.swingType = Turn.swingType;
    // Set before the trial, because the clock watch running within it reads the current club at
    // tick 80 and turns the swing type into a putt for the putter.
    Turn.currentClub = c.club;
    evaluateCandidate(shot, lie, camera);
}

void directionFan(StrokeInputs& shot, int32_t lie, const ViewCamera* camera, int count, int step) {
    if (Search.lastHoled) return;
    const int32_t a0 = Search.aimDirection;
    for (int i = 0; i < count; i++) {
        // Fans out to both sides in turn: from 100 with step 8 the directions are 100, 101, 92,
        // 109, 84, 117.
        int32_t a = (i & 1) ? a0 + 1 + (i / 2) * step : a0 - (i / 2) * step;
        while (a > 511) a -= 512;
        while (a < 0) a += 512;
        ShotCandidate c = {};
        c.club = Plan.planClub;
        c.power = Plan.planPower;
        c.stance = Plan.planStance;
        c.spin = Plan.planSpin;
        // The tables hold 16,384 for 1, so the division brings the vector back to the length of
        // the first aim.
        c.aimX = int32_t(int64_t(cosineOf(a)) * Search.aimLength / 16384);
        c.aimY = int32_t(-(int64_t(SineTable[a]) * Search.aimLength / 16384));
        trySlot(shot, lie, camera, c);
    }
}

void tryPowers(StrokeInputs& shot, int32_t lie, const ViewCamera* camera) {
    // The multiples are of about 1/21 of the best power: 2,100 gives a unit of 101 and trials from
    // 17 * 101 = 1,717 to 23 * 101 = 2,323. Each lost ball in the streak lowers the range by three
    // units, so a streak of 2 tries 11 to 17.
    int lo = 17, hi = 24;
    const int n = Turn.lostStreak;
    if (n > 0) {
        lo = 17 - 3 * n;
        if (lo < 1) lo = 1;
        hi = 24 - 3 * n;
        // Keeps one trial for long streaks: at 8 both ends fall below 1 and become 1 and 2, which
        // leaves m = 1.
        if (hi < 1) hi = 2;
    }
    const ShotCandidate b = Search.candidates[Search.bestCandidate];
    const int32_t unit = b.power / 21 + 1;
    for (int m = lo; m < hi; m++) {
        ShotCandidate c = b;
        c.power = unit * m;
        c.spin = Plan.planSpin;
        trySlot(shot, lie, camera, c);
    }
}

void tryStances(StrokeInputs& shot, int32_t lie, const ViewCamera* camera) {
    const ShotCandidate b = Search.candidates[Search.bestCandidate];
    // Lets the first stance start afresh instead of being compared with the last power tried.
    Search.previousScore = -9999999;
    for (int s = 3; s <= 9; s += 2) {
        ShotCandidate c = b;
        c.stance = s;
        c.spin = Plan.planSpin;
        trySlot(shot, lie, camera, c);
        // Ends at the first score below the one before it; an equal score goes on.
        if (Search.gotWorse) break;
    }
}

void trySpins(StrokeInputs& shot, int32_t lie, const ViewCamera* camera) {
    const ShotCandidate b = Search.candidates[Search.bestCandidate];
    Search.previousScore = -9999999;
    for (int s = 1; s <= 13; s += 2) {
        ShotCandidate c = b;
        c.stance = Plan.planStance;
        c.spin = s;
        trySlot(shot, lie, camera, c);
        if (Search.gotWorse) break;
    }
}

static void puttingFans(StrokeInputs& shot, int32_t lie, const ViewCamera* camera) {
    struct Row {
        int32_t over;
        int lo, hi, count, step;
    };
    // Rows run from long putts to short, and the first one whose limit is passed is used. Nearer
    // putts try more powers: 600 takes 3/4 and 4/4 of the plan's, 50 takes 3/4 up to 8/4.
    static const Row rows[] = {
        {512, 3, 4, 32, 2},
        {256, 3, 5, 24, 2},
        {128, 3, 6, 32, 1},
        {64, 3, 7, 40, 1},
        {-2147483647 - 1, 3, 8, 42, 1},
    };
    // The quarter is taken before the loop, since the loop overwrites the plan's power, which is
    // where directionFan reads it.
    const int32_t p = Plan.planPower / 4;
    for (const Row& r : rows) {
        if (Plan.planDistance <= r.over) continue;
        for (int m = r.lo; m <= r.hi; m++) {
            Plan.planPower = m * p;
            directionFan(shot, lie, camera, r.count, r.step);
        }
        return;
    }
}

void searchShot(StrokeInputs& shot, int32_t lie, const ViewCamera* camera) {
    // Slot 0 must already hold the plan's aim: the fans turn round its direction and keep its
    // length.
    const ShotCandidate& c0 = Search.candidates[0];
    int32_t len = isqrt16(uint32_t(int64_t(c0.aimX) * c0.aimX + int64_t(c0.aimY) * c0.aimY));
    if (len < 1) len = 1;
    Search.aimLength = len;
    Search.aimDirection = aimDirectionOf(c0.aimX, c0.aimY, len);
    Search.thinkingTicks = 0;
    int count = 0, step = 0;
    switch (lie) {
    case GT_OUT_OF_BOUNDS:
    case GT_WATER:
    case GT_WATERSIDE:
        // Sixteen directions reach seven steps to either side, here 7 * 32 = 224 of 512, nearly
        // the whole circle. The fairway's step of 8 reaches 56, about 39 degrees.
        count = 16, step = 32;
        break;
    case GT_ROUGH:
    case GT_PATH:
    case GT_WOODS:
    case GT_BUNKER1:
    case GT_BUNKER2:
    case GT_BUNKER3:
        count = 16, step = 24;
        break;
    case GT_FAIRWAY1:
    case GT_FAIRWAY2:
        count = 16, step = 8;
        break;
    case GT_TEE1:
    case GT_TEE2:
        count = 8, step = 4;
        break;
    case GT_GREEN:
    case GT_OUTERGREEN:
        puttingFans(shot, lie, camera);
        break;
    default:
        break;
    }
    if (count > 0) {
        // The order matters: powers, stances and spins each start from the best candidate found by
        // the stages before.
        directionFan(shot, lie, camera, count, step);
        tryPowers(shot, lie, camera);
        tryStances(shot, lie, camera);
        trySpins(shot, lie, camera);
    }
    finishThinking();
}
