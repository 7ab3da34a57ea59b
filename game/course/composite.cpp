/*
 * Puts the ball and its shadow into a picture already on the display and takes them off again. A
 * step erases both cells at their old places, projects the ball and the ground point below it, and
 * draws them where the depth image does not hide them. Scene carries the state from step to step:
 * the pixels kept from under the cells, where they were last drawn, and the distances that decide
 * what covers what. An erase relies on the bytes kept by the draw before it.
 */
#include "game/course/composite.h"

#include <cstring>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/depth.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/graphics/display.h"
#include "game/graphics/display_span.h"

const uint8_t* BallSheet = nullptr;
const uint8_t* BallShadowSheet = nullptr;
GolferPlacement GolferShown;
CompositeState Scene;

void resetComposite() {
    std::memset(&Scene, 0, sizeof Scene);
    // Differs from the zeroed screen points, so the first showBallStep does not erase with bytes
    // that were not kept yet.
    Scene.ballDrawnAt = Scene.shadowDrawnAt = {-1000, -1000};
    GolferShown = {0, 0, 0, 0, 31};
}

static bool inFlybyWindow(int32_t x, int32_t y) {
    return x >= FlybyWindowLeft && x <= FlybyWindowRight && y >= FlybyWindowTop &&
           y <= FlybyWindowBottom;
}

// One row piece of a cell: what the mode does to n pixels against the kept bytes k.
template <typename Piece>
static inline void cellRow(int mode, const Piece& p, uint8_t* k, const uint8_t* c, int n,
                           bool inFront) {
    // The picture's byte is kept even where the cell is clear. Colours from 64 up are covered,
    // those below 32 just when the ball is nearer than the golfer, and 32 to 63 are left alone.
    if (mode == CELL_DRAW) {
        for (int i = 0; i < n; i++) {
            const uint8_t shown = p.read(i);
            k[i] = shown;
            if (c[i] && (shown > 63 || (shown < 32 && inFront))) p.put(i, c[i]);
        }
    } else if (mode == CELL_ERASE) {
        // Puts bytes back where a colour from 32 to 63 still shows, so anything painted over the
        // cell since then stays.
        for (int i = 0; i < n; i++) {
            const uint8_t shown = p.read(i);
            if (shown >= 32 && shown <= 63) p.put(i, k[i]);
        }
    } else {
        // Capture refreshes the kept bytes without drawing; where a colour below 32 shows, the
        // older byte is kept.
        for (int i = 0; i < n; i++) {
            const uint8_t shown = p.read(i);
            if (mode == CELL_CAPTURE && shown >= 32) k[i] = shown;
        }
    }
}

constexpr int CellSide = 10, CellReach = 4; // a cell's pixels, from its point less the reach

// A cell wholly on the picture and in one bank, both windows host bytes: its rows are
// worked on in place, the one bank mapped as the row by row way would.
static bool drawCellInOneBank(int32_t x, int32_t y, int mode, const uint8_t* cell, int pitch,
                              uint8_t* save, bool inFront) {
    const int32_t left = x - CellReach, top = y - CellReach;
    if (left < 0 || left + CellSide > ScreenWidth || top < 0 || top + CellSide > ScreenHeight)
        return false;
    const uint32_t first = uint32_t(top) * ScreenWidth + uint32_t(left);
    const uint32_t last = first + (CellSide - 1) * ScreenWidth + CellSide - 1;
    // A bank is 65,536 bytes: a cell whose first pixel is at 65,530 runs into the next one and is
    // left to the row by row way.
    if (first >> 16 != last >> 16) return false;
    mapBankFor(first);
    const uint8_t* r = windowBase(ReadCache, ReadWindow);
    uint8_t* w = windowBase(WriteCache, WriteWindow);
    if (!r || !w) return false;
    const auto rows = [&](auto m) {
        for (int row = 0; row < CellSide; row++) {
            const uint32_t at = (first & 0xFFFF) + uint32_t(row * ScreenWidth);
            cellRow(m(), HostPiece{r + at, w + at}, save + row * CellSide, cell + row * pitch,
                    CellSide, inFront);
        }
    };
    // Each mode's rows apart, so that the loops know the mode and the width.
    if (mode == CELL_DRAW)
        rows([] { return CELL_DRAW; });
    else if (mode == CELL_ERASE)
        rows([] { return CELL_ERASE; });
    else
        rows([mode] { return mode; });
    return true;
}

void drawBallCell(int sheet, int32_t x, int32_t y, int mode, int size) {
    // These two returns leave the drawn-at point unchanged, which is how showBallStep can tell
    // that a cell was not drawn at the new place.
    if (x < 0 || x > ScreenWidth || y < 0 || y > ScreenHeight) return;
    if (FlybyAvailable && inFlybyWindow(x, y)) return;
    if (size < 0) size = 0;
    if (size > 9) size = 9;
    const bool ball = sheet == SHEET_BALL;
    const uint8_t* cells = ball ? BallSheet : BallShadowSheet;
    uint8_t* save = ball ? Scene.ballSaveUnder : Scene.shadowSaveUnder;
    (ball ? Scene.ballDrawnAt : Scene.shadowDrawnAt) = {x, y};
    if (!cells) return;
    // A ball size fills 10 rows of 30 bytes with its three phases side by side: size 2 in phase 1
    // starts at 600 + 10 = 610. Shadow size 2 starts at 200.
    const uint8_t* cell =
        ball ? cells + size * 300 + Scene.ballSpinPhase % 3 * 10 : cells + size * 100;
    const int pitch = ball ? 30 : 10;
    const bool inFront = Scene.ballDistance < Scene.golferDistance;
    if (drawCellInOneBank(x, y, mode, cell, pitch, save, inFront)) return;
    for (int row = 0; row < CellSide; row++) {
        // Cells at the picture's edge are cut there.
        const DisplaySpan s = clipToDisplay(x - CellReach, y - CellReach + row, CellSide);
        if (!s.count) continue;
        // The source and the kept bytes skip the same pixels, so a cell cut at the left edge stays
        // aligned with both.
        const uint8_t* src = cell + row * pitch + s.skip;
        uint8_t* kept = save + row * CellSide + s.skip;
        eachWindowPiece(s.offset, s.count, [&](int at, int n, auto p) {
            cellRow(mode, p, kept + at, src + at, n, inFront);
        });
    }
}

int32_t setBallSize(const WorldPoint& ball, const ViewCamera& cam) {
    const int32_t d = eyeDistance(ball, cam.eye);
    // A distance of 1,700 gives size 5 when putting and 3 otherwise; beyond the table size 9 is
    // used.
    const int32_t size = Scene.puttingMode ? d / 300 : d / 500;
    Scene.ballSize = size > 9 ? 9 : size;
    Scene.ballDistance = d;
    const int pose = GolferShown.animationNumber % 12;
    // At equal distance the strict test in drawBallCell would put the golfer in front; in poses 9
    // to 11 the ball is brought one unit nearer so that it covers him.
    if (d == Scene.golferDistance && pose >= 9 && pose <= 11) Scene.ballDistance = d - 1;
    return Scene.ballDistance;
}

static bool samePoint(const ScreenPoint& a, const ScreenPoint& b) {
    return a.x == b.x && a.y == b.y;
}

int showBallStep(const WorldPoint& ball, const ViewCamera& cam) {
    // The shadow was drawn last, so it comes off first; where the cells overlap, its kept bytes
    // may hold ball pixels, which the ball's erase then clears.
    if (samePoint(Scene.shadowDrawnAt, Scene.shadowScreen))
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_ERASE,
                     Scene.ballSize);
    if (samePoint(Scene.ballDrawnAt, Scene.ballScreen))
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_ERASE,
                     Scene.ballSize);
    Scene.ballScreen = projectPoint(ball, cam);
    const int32_t gh = queryGround(ball.x >> 10, ball.y >> 10).height;
    // Ground heights are in units of 1,024 world units, so the shadow lies at the ball's x and y
    // on the ground.
    const WorldPoint shadow = {ball.x, wrapMul(gh, 1024), ball.y};
    Scene.shadowScreen = projectPoint(shadow, cam);
    // Must run before the depth tests, which use the distance it stores.
    setBallSize(ball, cam);
    const int32_t ballDepth = depthAt(Scene.ballScreen.x, Scene.ballScreen.y);
    // The ball is hidden once the scenery at its pixel is 200 or more units nearer: depth 1,500
    // against a ball at 1,650 still draws, against 1,750 does not. The shadow allows 100.
    if (ballDepth - Scene.ballDistance > -200)
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_DRAW, Scene.ballSize);
    if (depthAt(Scene.shadowScreen.x, Scene.shadowScreen.y) - eyeDistance(shadow, cam.eye) > -100)
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_DRAW,
                     Scene.ballSize);
    Scene.ballSpinPhase = (Scene.ballSpinPhase + 1) % 3;
    const ScreenPoint& s = Scene.ballScreen;
    const int32_t gap = ballDepth - Scene.ballDistance;
    // True when the ball is on the picture, within 20 depth units of the scenery at its pixel and
    // yet more than 20 height units above the ground: it has met something that stands up from the
    // ground.
    return s.x >= 0 && s.x <= ScreenWidth && s.y >= 0 && s.y <= ScreenHeight && gap > -20 &&
           gap < 20 && ball.height / 1024 > gh + 20;
}
