// A turn's view of the ball: tee, lie, camera, the ball above the scenery, the default aim.
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/flight/shot_setup.h"
#include "game/results/round_state.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/shot/panels.h"
#include "game/shot/shot_screen.h"
#include "game/shot/shot_state.h"

#include <cstring>

// Ground types without a case, such as green and water, keep the previous index, so a putt leaves
// the last one standing.
int lieIndexFor(int32_t lie, int previous) {
    switch (lie) {
    case GT_ROUGH:
        return 0;
    case GT_PATH:
        return 1;
    case GT_WOODS:
        return 2;
    case GT_WATERSIDE:
        return 3;
    case GT_FAIRWAY1:
        return 4;
    case GT_FAIRWAY2:
        return 5;
    case GT_TEE1:
        return 6;
    case GT_TEE2:
        return 7;
    case GT_BUNKER1:
        return 8;
    case GT_BUNKER2:
        return 9;
    case GT_BUNKER3:
        return 10;
    default:
        return previous;
    }
}

// Coarser than lieIndexFor: water shares class 1 with rough, and green shares 4 with fairway.
int lieClassFor(int32_t lie, int previous) {
    switch (lie) {
    case GT_ROUGH:
        return 1;
    case GT_PATH:
        return 2;
    case GT_WOODS:
        return 3;
    case GT_WATER:
        return 1;
    case GT_WATERSIDE:
        return 9;
    case GT_GREEN:
    case GT_OUTERGREEN:
    case GT_FAIRWAY1:
    case GT_FAIRWAY2:
        return 4;
    case GT_TEE1:
    case GT_TEE2:
        return 5;
    case GT_BUNKER1:
    case GT_BUNKER2:
    case GT_BUNKER3:
        return 6;
    default:
        return previous;
    }
}

LastTurnState LastTurn;

void resetLastTurn() {
    LastTurn = LastTurnState{};
}

// Height is left out: the ball's was just taken from the ground, while the tee spot carries its
// own.
static bool sameSpot(const WorldPoint& a, const WorldPoint& b) {
    return a.x == b.x && a.y == b.y;
}

// Order matters: the ball's ground height is set before the camera is chosen, the lie is settled
// before the swing type, and setView runs before aimAtPin projects the pin through the camera.
TurnView prepareTurnView(int player, bool keepAim) {
    PlayerRecord& r = golfer(player);
    CurrentGolfer = r.image;
    const int tee = teeFor(r.flags(), r.handicap());
    Round.activeTee = Round.teePositions[tee];

    TurnView t = {};
    WorldPoint ball = ballOf(r);
    // One ground unit is 1,024 world units; the height is scaled back up below.
    GroundResult g = queryGround(ball.x / 1024, ball.y / 1024);
    t.lie = r.lieOverride() != 0xFF ? int32_t(r.lieOverride()) : g.groundType;
    // Tee ground counts as fairway unless the ball lies exactly on a tee spot, which sets GT_TEE1
    // again below.
    if (t.lie == GT_TEE1) t.lie = GT_FAIRWAY1;
    ball.height = g.height * 1024;
    putBall(r, ball);
    const bool onGreen = t.lie == GT_GREEN || t.lie == GT_OUTERGREEN;
    t.camera = chooseCamera(ball, onGreen ? 1 : 0, LastTurn.camera);
    // A ball on a tee spot is seen from that tee's camera, whoever's ball it is.
    for (int k = 2; k >= 0; k--)
        if (sameSpot(ball, Round.teePositions[k])) {
            // Counting down lets the lowest tee win when spots coincide: with 0 and 1 equal,
            // camera 0 is kept.
            t.camera = k;
            t.lie = GT_TEE1;
        }
    // An index the hole has no camera for falls back to 0, even one set from a tee spot.
    if (t.camera < 0 || t.camera >= Hole.cameraCount) t.camera = 0;
    std::memset(Scene.ballSaveUnder, 0, sizeof Scene.ballSaveUnder);
    std::memset(Scene.shadowSaveUnder, 0, sizeof Scene.shadowSaveUnder);
    LastTurn.camera = t.camera;
    t.flyoverCandidate = true;
    Round.swingType = FullSwing;
    Round.puttingMode = 0;
    Round.lieIndex = lieIndexFor(t.lie, Round.lieIndex);
    Round.lieClass = lieClassFor(t.lie, Round.lieClass);
    if (onGreen) {
        Round.puttingMode = 1;
        Round.swingType = Putt;
        if (player >= 0 && player < RoundGolfers) Round.currentClub[player] = ClubPutter;
    }
    // The view, the ball lifted clear of the scenery in front of it, the golfer at the ball.
    ShotScreen.currentCamera = t.camera;
    ShotScreen.hole = Round.currentHole;
    ShotScreen.format = Round.currentFormat;
    ShotScreen.panelsHidden = 0;
    showLieIcon(t.lie);
    // While this is 0, golferPoseChanged reports a change and the standing golfer is neither drawn
    // nor erased; loadGolfer sets it.
    Golfer.loaded = 0;
    setView();
    t.view = Shot.camera;
    restoreLayout(player); // his own arrangement of the icons and panels
    if (!keepAim) aimAtPin(Shot);
    t.inchesToPin = inchesBetween(ballOf(r), Round.pinPosition);
    return t;
}
