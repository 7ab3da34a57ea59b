/*
 * Chooses, loads, places and draws the golfer, and redraws him together with the resting ball. The
 * marker's side of the ball gives a facing; with swing type and sex it gives the animation number,
 * and with hand and size also the frame files. placeGolfer finds the standing point and calls
 * loadGolfer, and until that has run the standing golfer's draw and erase do nothing. Position and
 * frames are shared state, so erase the golfer before placing him anew.
 */
#include "game/shot/golfer.h"

#include <cstdio>
#include <cstring>

#include "game/base/buffers.h"
#include "game/course/composite.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/flight/clubs.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/cmp.h"
#include "game/graphics/palette.h"
#include "game/results/round_state.h"
#include "game/shot/golfer_frames.h"
#include "game/shot/shot_state.h"

// 1 is straight, 2 has the marker to the ball's right, 3 to its left, and 3 is added when it is
// lower on the screen. A turn needs a sideways distance of at least twice the height difference:
// ball (300, 300) and marker (500, 200) give -200 / 100 = -2, so 2.
int facingDirection(int32_t bx, int32_t by, int32_t mx, int32_t my) {
    int32_t dy = by > my ? by - my : my - by;
    // Avoids dividing by zero when ball and marker are level.
    if (dy == 0) dy = 1;
    const int32_t q = (bx - mx) / dy;
    int direction = 1;
    if (q < -1) direction = 2;
    if (q > 1) direction = 3;
    if (by < my) direction += 3;
    return direction;
}

// Men use 0 to 11 and women 12 to 23. Swing types before LongChip take 0 to 2 and later ones 3 to
// 5, with directions 4 to 6 as straight; putts take 6 to 11, one per direction.
int golferAnimationFor(int direction, int swingType, bool female) {
    int a;
    if (swingType == Putt)
        a = 5 + direction;
    else {
        const int base = swingType >= LongChip ? 3 : 0;
        a = base + (direction == 2 ? 1 : direction == 3 ? 2 : 0);
    }
    return a + (female ? 12 : 0);
}

// A right-handed man's full swing in direction 2 at size 3 gives m_drrr03.cmp; the shadow set has
// s in place of the underscore.
void golferFileName(char* out, size_t size, int direction, int swingType, bool female,
                    bool leftHanded, int sizeClass, bool shadow) {
    const char sex = female ? 'f' : 'm';
    const char mid = shadow ? 's' : '_';
    const char* kind = swingType <= ThreeQuarterSwing ? "dr"
                       : swingType <= ShortChip       ? "ch"
                       : direction <= 3               ? "pu"
                                                      : "pd";
    const char first = leftHanded ? 'l' : 'r', second = leftHanded ? 'r' : 'l';
    char letter = 's';
    // For putts the kind already tells 1 to 3 from 4 to 6, so the second group folds onto the
    // first: 5 becomes 2.
    const int turn = swingType == Putt ? (direction - 1) % 3 + 1 : direction;
    if (turn == 2) letter = first;
    if (turn == 3) letter = second;
    std::snprintf(out, size, "%c%c%s%c%c%02d.cmp", sex, mid, kind, letter, leftHanded ? 'l' : 'r',
                  sizeClass);
}

// Corrects Round.swingType as well as returning it: putter or putting mode forces Putt, and a
// value out of range becomes a full swing.
static int poseSwingType() {
    if (Round.puttingMode || Shot.club == ClubPutter) Round.swingType = Putt;
    if (Round.swingType < FullSwing || Round.swingType > Putt) Round.swingType = FullSwing;
    return Round.swingType;
}

int golferFacing() {
    const ScreenPoint b = projectPoint(golferBall(), Shot.camera);
    const int direction = facingDirection(b.x, b.y, ShotScreen.aimX + 10, ShotScreen.aimY + 10);
    poseSwingType();
    GolferShown.shadowColour = golferFemale() ? 1 : 31;
    return direction;
}

static_assert(GolferFramesBytes <= KeptPictureBytes && GolferShadowFramesBytes <= KeptPictureBytes,
              "a golfer's frame sets are kept decoded");

// Golfer.pos must hold the standing point on entry: it is saved as the anchor, then shifted by the
// offset. A second call without a new position would shift it twice.
void loadGolfer(int32_t distance) {
    const int direction = golferFacing();
    const bool female = golferFemale(), left = golferLeftHanded();
    loadPalette(GamePalette,
                female ? "\\golf\\data\\palettes\\female.pal" : "\\golf\\data\\palettes\\male.pal",
                0, 32);
    const int swing = poseSwingType();
    const int size = golferSizeClass(distance, swing == Putt);
    const int a = golferAnimationFor(direction, swing, female);
    GolferShown.animationNumber = a;
    const GolferAnimation& anim = GolferAnimations[a];
    const int32_t s = GolferSizeScale[size - 1];
    // A left-hander's anchor is mirrored, then scaled in percent: width 200, anchor 60 and scale
    // 50 give 70.
    Golfer.offsetX = (left ? GolferMirrorWidth - anim.anchorX : anim.anchorX) * s / 100;
    Golfer.offsetY = anim.anchorY * s / 100;
    GolferShown.shadowDrop = anim.shadowDropBase * s / 100;
    GolferShown.shadowShiftX = s * GolferShadowShiftX / 100;
    GolferShown.shadowShiftY = s * GolferShadowShiftY / 100;
    Golfer.anchor = Golfer.pos;
    Golfer.pos.x -= Golfer.offsetX;
    Golfer.pos.y -= Golfer.offsetY;
    // Swings and chips towards the viewer use the straight set (the name builder's "s").
    const int fileDirection = direction;
    char name[32], path[64];
    golferFileName(name, sizeof name, fileDirection, swing, female, left, size, false);
    std::snprintf(path, sizeof path, "\\golf\\data\\golfer\\%s", name);
    loadCmpKept(GolferFrames, GolferFramesBytes, path);
    GolferSet = {GolferFrames, GolferFramesBytes};
    golferFileName(name, sizeof name, fileDirection, swing, female, left, size, true);
    std::snprintf(path, sizeof path, "\\golf\\data\\golfer\\%s", name);
    loadCmpKept(GolferShadowFrames, GolferShadowFramesBytes, path);
    GolferShadowSet = {GolferShadowFrames, GolferShadowFramesBytes};
    Golfer.swingType = swing;
    Golfer.loaded = 1;
    Scene.golferDistance = distance;
}

void placeGolfer() {
    const WorldPoint ball = golferBall();
    ShotScreen.ballEyeDistance = eyeDistance(ball, Shot.camera.eye);
    ScreenPoint anchor = projectPoint(ball, Shot.camera);
    // Scenery just in front of the ball (a bank): the golfer stands on it.
    for (int k = 0; k < 40; k++) {
        // A gap of 32 to 255 means scenery a little nearer than the ball. The anchor climbs 10
        // pixels a turn until the gap is 10 or less or leaves that range: at distance 500, depth
        // 440 climbs and depth 495 stops.
        const int32_t gap = ShotScreen.ballEyeDistance - depthAt(anchor.x, anchor.y);
        if (gap < 32 || gap > 255) break;
        anchor.y -= 10;
        if (ShotScreen.ballEyeDistance - depthAt(anchor.x, anchor.y) <= 10) break;
    }
    Golfer.pos = anchor;
    loadGolfer(ShotScreen.ballEyeDistance);
}

void drawStandingGolfer() {
    if (!Golfer.loaded) return;
    drawGolfer(GolferSet, 0, Golfer.pos.x, Golfer.pos.y, ShotScreen.ballEyeDistance);
    Golfer.shown = 1;
}

void eraseStandingGolfer() {
    if (!Golfer.loaded || !Golfer.shown) return;
    eraseGolfer(GolferSet, 0, Golfer.pos.x, Golfer.pos.y);
    Golfer.shown = 0;
}

// Shadow first, so the ball lies over it. The copies are taken after drawing, when the save-unders
// hold what the two covered; redrawBallAndGolfer needs them.
void drawRestingBall() {
    drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_DRAW,
                 Scene.ballSize);
    drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_DRAW, Scene.ballSize);
    std::memcpy(Scene.restingShadowUnder, Scene.shadowSaveUnder, sizeof Scene.restingShadowUnder);
    std::memcpy(Scene.restingBallUnder, Scene.ballSaveUnder, sizeof Scene.restingBallUnder);
}

// The reverse of the drawing order, as the ball's save-under may include the shadow.
static void eraseRestingBall() {
    drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_ERASE, Scene.ballSize);
    drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_ERASE,
                 Scene.ballSize);
}

void redrawBallAndGolfer() {
    // The golfer's own drawing puts the ball over itself, so the live save-unders may hold the
    // ball: take it off with what it covered when the screen was built. The golfer goes too,
    // or he would hide the parts of the ball drawn over him.
    std::memcpy(Scene.ballSaveUnder, Scene.restingBallUnder, sizeof Scene.ballSaveUnder);
    std::memcpy(Scene.shadowSaveUnder, Scene.restingShadowUnder, sizeof Scene.shadowSaveUnder);
    eraseStandingGolfer();
    eraseRestingBall();
    drawRestingBall();
    drawStandingGolfer();
}

bool golferPoseChanged() {
    const int direction = golferFacing();
    // Directions 1 and 4 share a number for swings, so that change reloads nothing. A new distance
    // goes unnoticed here; prepareTurnView clears Golfer.loaded for a new view.
    return !Golfer.loaded || golferAnimationFor(direction, poseSwingType(), golferFemale()) !=
                                 GolferShown.animationNumber;
}

void updateGolferPose() {
    if (!golferPoseChanged()) return;
    eraseStandingGolfer();
    placeGolfer();
    drawStandingGolfer();
}

// The smaller of the decoded frames and the table's count, so neither is overrun; an animation
// number outside the table counts as 1.
int golferFrameCount() {
    const int a = GolferShown.animationNumber;
    const int n = frameCount(GolferSet);
    const int table = a >= 0 && a < GolferAnimationCount ? GolferAnimations[a].frameCount : 1;
    return n < table ? n : table;
}

int golferImpactFrame() {
    const int a = GolferShown.animationNumber;
    return a >= 0 && a < GolferAnimationCount ? GolferAnimations[a].impactFrame : 1;
}

void drawSwingFrame(int f) {
    wipeGolfer(GolferSet, f, Golfer.pos.x, Golfer.pos.y);
    drawGolfer(GolferSet, f, Golfer.pos.x, Golfer.pos.y, ShotScreen.ballEyeDistance);
}
