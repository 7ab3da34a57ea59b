/*
 * Keeps the aim vector in ShotSetup and the marker on the screen in step. The pin or the pointer
 * gives a ground point that sets both; a stroke chosen for the player goes the other way, from
 * vector to marker. The vector runs from the ball in world units / 1,024, and ShotScreen holds the
 * marker's top left corner. Remove the marker before changing that corner, because the removal
 * works at the current one.
 */
#include "game/shot/aim_marker.h"

#include "game/base/input.h"
#include "game/course/composite.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/flight/clubs.h"
#include "game/graphics/pointer.h"
#include "game/graphics/sprite.h"
#include "game/results/round_state.h"
#include "game/shot/golfer.h"
#include "game/shot/icons.h"
#include "game/shot/info_panel.h"
#include "game/shot/panel_layout.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_state.h"

static SpriteDesc markerDesc() {
    SpriteDesc d{};
    d.image = shotPicture("cross.cmp");
    d.areaX = int16_t(ShotScreen.aimX);
    d.areaY = int16_t(ShotScreen.aimY);
    d.areaWidth = d.areaHeight = 20;
    return d;
}

void drawAimMarker() {
    if (ShotScreen.markerShown) return;
    SpriteDesc d = markerDesc();
    d.useImage = 1;
    drawAreaSaved(d);
    ShotScreen.markerShown = 1;
}

void removeAimMarker() {
    if (!ShotScreen.markerShown) return;
    SpriteDesc d = markerDesc();
    d.useImage = 0;
    drawAreaSaved(d);
    ShotScreen.markerShown = 0;
}

void aimAtPin(ShotSetup& shot) {
    const WorldPoint ball = golferBall();
    const ScreenPoint pin = projectPoint(Round.pinPosition, shot.camera);
    WorldPoint target = Round.pinPosition;
    ScreenPoint at = pin;
    if (pin.x < 0 || pin.x > 640 || pin.y < 0 || pin.y > 400) {
        at = {320, 200};
        target = unprojectPixel(320, 200, shot.camera);
    }
    removeAimMarker();
    ShotScreen.aimX = at.x - 10;
    ShotScreen.aimY = at.y - 10;
    shot.aimX = (target.x - ball.x) / 1024;
    shot.aimY = (target.y - ball.y) / 1024;
}

// Truncating square root, one result bit per turn from the top down. For 10, bit 4 leaves 6 with r
// = 4, then bit 1 leaves 1 with r = 3.
static int64_t isqrt64(uint64_t n) {
    uint64_t r = 0;
    for (uint64_t bit = uint64_t(1) << 62; bit; bit >>= 2) {
        if (n >= r + bit) {
            n -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
    }
    return int64_t(r);
}

int32_t aimLength(int32_t aimX, int32_t aimY) {
    return int32_t(isqrt64(uint64_t(int64_t(aimX) * aimX + int64_t(aimY) * aimY)));
}

ScreenPoint aimLinePoint(const WorldPoint& ball, int32_t aimX, int32_t aimY, int32_t reach,
                         const ViewCamera& cam) {
    const int64_t length = aimLength(aimX, aimY);
    // Avoids dividing by zero; the point is off the 640 x 400 screen, so showChosenStroke leaves
    // the marker's place alone.
    if (length == 0) return {1000, 1000};
    WorldPoint p = ball;
    // The vector is scaled to the reach: aim (300, 400) has length 500, so a reach of 100 moves
    // the point by (60, 80) times 1,024.
    p.x += int32_t(int64_t(aimX) * reach * 1024 / length);
    p.y += int32_t(int64_t(aimY) * reach * 1024 / length);
    p.height = queryGround(p.x >> 10, p.y >> 10).height * 1024;
    return projectPoint(p, cam);
}

void showChosenStroke(const ShotSetup& shot, int32_t reach) {
    const ScreenPoint at = aimLinePoint(golferBall(), shot.aimX, shot.aimY, reach, shot.camera);
    removeAimMarker();
    if (at.x >= 0 && at.x < 640 && at.y >= 0 && at.y < 400) {
        ShotScreen.aimX = at.x - 10;
        ShotScreen.aimY = at.y - 10;
    }
    // Comes after the move, since the golfer's facing is worked out from the marker's place.
    updateGolferPose();
    redrawIcons();
    if (!ShotScreen.panelsHidden) drawAimMarker();
}

void aimAtPointer(ShotSetup& shot) {
    removeAimMarker();
    int px = PointerX, py = PointerY;
    bool held = false;
    // Only the putter may aim lower than 10 pixels above the golfer's anchor; with other clubs the
    // pointer itself is put back on that row below.
    if (shot.club != ClubPutter && py >= Golfer.anchor.y - 10) {
        py = Golfer.anchor.y - 10;
        held = true;
    }
    const WorldPoint p = unprojectPixel(px, py, shot.camera);
    InfoPanel.markerPoint = p;
    readoutAt(p, px, py);
    const WorldPoint ball = golferBall();
    // Both coordinates drop to whole steps of 65,536 before subtracting, so the aim moves in
    // multiples of 64: 200,000 and 70,000 become 3 and 1, giving 128.
    shot.aimX = int32_t((double(p.x / 65536) - double(ball.x / 65536)) * 64);
    shot.aimY = int32_t((double(p.y / 65536) - double(ball.y / 65536)) * 64);
    ShotScreen.aimX = px - 10;
    ShotScreen.aimY = py - 10;
    if (held) {
        PointerY = py;
        setPointerPos(px, py);
    }
    if (KeptForRun.showWhileAiming) drawInfoPanelPicture();
    drawAimMarker();
}
