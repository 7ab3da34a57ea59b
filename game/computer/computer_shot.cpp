// computerShot: plan, search, choice and swing error of a computer golfer's stroke.
#include "game/computer/computer_shot.h"

#include <cstring>

#include "game/computer/normal_table.h"
#include "game/computer/scatter.h"
#include "game/course/golfer_link.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/flight/scenery_map.h"
#include "game/flight/shot_setup.h"
#include "pc/crand.h"

// Working state the stages share. computerShot clears Plan and Search and copies the caller's turn
// into Turn before any stage runs.
ShotPlan Plan;
SearchState Search;
ComputerTurn Turn;

void resetComputerDecision() {
    std::memset(&Plan, 0, sizeof Plan);
    std::memset(&Search, 0, sizeof Search);
    std::memset(&Turn, 0, sizeof Turn);
}

const WorldPoint& planTarget() {
    // An index outside the table, such as -1 from chooseTargetPoint, falls back to the first
    // point.
    const int i = Plan.targetIndex;
    return Hole.TargetPoints[i >= 0 && i < MaxTargetPoints ? i : 0];
}

int32_t swingDraw() {
    const int32_t x = normalDraw();
    // The draw x runs from -65536 to 65536, so the spread is at most 4 * (handicap + 30) either
    // side of the centre: 160 for handicap 10.
    return 200 + 3 * Plan.controlWidth + (int32_t(golferHandicap()) + 30) * x / 16384;
}

void chooseCurl(StrokeInputs& shot) {
    if (Turn.puttingMode || Turn.lostStreak > 0) {
        shot.curl = 0;
        return;
    }
    const int32_t a = swingDraw(), b = swingDraw();
    const int32_t lo = a < b ? a : b, hi = a < b ? b : a;
    // The window is centred on swingDraw's mean. With controlWidth 10 it is 200..260, so draws of
    // 180 and 240 give curl (180 - 200) / 4 = -5. The low side is tested first and wins when both
    // draws fall outside.
    const int32_t z0 = 200, z1 = 200 + 6 * Plan.controlWidth;
    if (lo < z0 - 150 && hi > z1 + 150)
        shot.curl = 50;
    else if (lo < z0)
        shot.curl = (lo - z0) / 4;
    else if (hi > z1)
        shot.curl = (hi - z1) / 4;
    else
        shot.curl = 0;
}

// Aim and power error of a full shot, from the standard generator.
static void swingError(ShotCandidate& b) {
    const int32_t d = isqrt16(uint32_t(int64_t(b.aimX) * b.aimX + int64_t(b.aimY) * b.aimY));
    // A target within a third of a yard leaves no room for an aim error.
    if (d / 24 > 0) {
        // Each add and subtract pair shifts an axis by at most 32767 / k, about 1/48 of the aim
        // length: d = 2400 gives k = 655 and a shift up to 50.
        int32_t k = 65536 / (d / 24);
        if (k < 1) k = 1;
        b.aimX += crtRand() / k;
        b.aimX -= crtRand() / k;
        b.aimY += crtRand() / k;
        b.aimY -= crtRand() / k;
    } else {
        // Uses up the same four draws as the other branch, so later random numbers do not depend
        // on the aim length.
        crtRand(), crtRand(), crtRand(), crtRand();
    }
    // Leaves 95 to 100 percent of the power, so this error never lengthens a stroke.
    b.power = (b.power / 100) * (95 + crtRand() % 6);
}

int computerShot(StrokeInputs& shot, int hole, int32_t lie, const ViewCamera* camera,
                 ComputerTurn& turn) {
    std::memset(&Plan, 0, sizeof Plan);
    std::memset(&Search, 0, sizeof Search);
    Turn = turn;
    Search.hole = hole;
    clubRangeForLie(lie);
    // The target must be chosen before planTarget is read below, and the club range set before
    // planFullShot walks it.
    Plan.targetIndex = chooseTargetPoint();
    Plan.planPower = 21 * 65536;
    Plan.planStance = 6;
    Plan.planSpin = 8;
    const WorldPoint ball = golferBall();
    Plan.teeToPinInches = inchesBetween(Turn.activeTee, Hole.pinPosition);
    Plan.ballToPinInches = inchesBetween(Hole.pinPosition, ball);
    Plan.planDistance = inchesBetween(planTarget(), ball);
    if (Turn.puttingMode)
        planPutt();
    else
        planFullShot(lie);
    shot.lie = lie;
    if (camera) mapScenery();
    searchShot(shot, lie, camera);
    forgetScenery();
    chooseCurl(shot);

    ShotCandidate& b = Search.candidates[Search.bestCandidate];
    // Copied before the errors, because b refers to the candidate slot itself and the changes
    // below alter it.
    Search.chosen = b;
    const int n = Turn.lostStreak;
    if (n == 0 && !Turn.puttingMode) {
        swingError(b);
    } else if (n == 0) {
        // Putts of 60 inches or less keep their exact power; longer ones get 95 to 104 percent.
        if (Plan.ballToPinInches > 60) b.power = (b.power / 100) * (95 + crtRand() % 10);
    } else {
        shot.curl = 0;
        // After lost balls the stroke is shortened instead of scattered; a streak of 1 keeps the
        // full power.
        if (n == 2) b.power = (b.power / 5) * 4;
        if (n == 3) b.power = (b.power / 5) * 3;
        if (n >= 4) b.power = (b.power / 5) * 2;
    }
    if (n == 0) handicapScatter(b, scatterKind(Turn.swingType), golferHandicap());
    shot.club = b.club;
    Turn.currentClub = b.club;
    shot.power = b.power;
    shot.stance = b.stance;
    shot.spin = b.spin;
    shot.aimX = b.aimX;
    shot.aimY = b.aimY;
    // A stroke without power becomes 1.0 in 16.16 with the lowest-numbered club carried.
    if (shot.power == 0) {
        for (int c = 0; c < ClubCount; c++)
            if (golferCarries(c)) {
                shot.club = Turn.currentClub = c;
                break;
            }
        shot.power = 65536;
    }
    shot.swingType = Turn.swingType;
    turn.swingType = Turn.swingType;
    turn.currentClub = Turn.currentClub;
    return SHOT_PLAYED;
}
