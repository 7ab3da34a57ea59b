/*
 * Tests screen points against the golfer, his ball and the swing panel. The golfer's shape is not
 * stored: each call walks the pixels of standing frame 0 at Golfer.pos, with growBox collecting
 * their bounds or testPixel looking for one point.
 */
#include "game/shot/stroke_area.h"

#include "game/shot/golfer_frames.h"
#include "game/shot/shot_state.h"

constexpr int BallGroundHalfWidth = 40; // the ground round the ball, either side
constexpr int BallGroundAbove = 20;
constexpr int BallGroundBelow = 30;
constexpr int MarkerSize = 20;

namespace {

struct BoxWalk {
    int x0, y0, x1, y1, n;
};

void growBox(void* ctx, int32_t px, int32_t py, uint8_t) {
    BoxWalk& b = *static_cast<BoxWalk*>(ctx);
    // The first pixel sets both corners, so n also tells whether there were pixels at all.
    if (b.n++ == 0) {
        b.x0 = b.x1 = px, b.y0 = b.y1 = py;
        return;
    }
    if (px < b.x0) b.x0 = px;
    if (px > b.x1) b.x1 = px;
    if (py < b.y0) b.y0 = py;
    if (py > b.y1) b.y1 = py;
}

struct PixelHit {
    int32_t x, y;
    bool hit;
};

void testPixel(void* ctx, int32_t px, int32_t py, uint8_t) {
    PixelHit& h = *static_cast<PixelHit*>(ctx);
    if (px == h.x && py == h.y) h.hit = true;
}

bool inside(const Rect& r, int x, int y) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
}

} // namespace

Rect standingGolferBox() {
    if (!Golfer.loaded) return {0, 0, 0, 0};
    BoxWalk b{};
    walkFramePixels(GolferSet, 0, Golfer.pos.x, Golfer.pos.y, growBox, &b);
    if (b.n == 0) return {0, 0, 0, 0};
    // The corners are inclusive: columns 100 to 139 make a width of 40.
    return {b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1};
}

bool onGolferFigure(int x, int y) {
    // The box is tried first, so a point outside it is spared the second walk.
    if (!Golfer.loaded || !inside(standingGolferBox(), x, y)) return false;
    PixelHit h{x, y, false};
    walkFramePixels(GolferSet, 0, Golfer.pos.x, Golfer.pos.y, testPixel, &h);
    return h.hit;
}

bool onStrokeArea(int x, int y) {
    if (inside(ShotPanels.panelRects[PANEL_SWING], x, y)) return true;
    if (inside(standingGolferBox(), x, y)) return true;
    const int gx = Golfer.anchor.x, gy = Golfer.anchor.y;
    // Both ends count, which makes the ground 81 pixels wide and 51 high.
    return x >= gx - BallGroundHalfWidth && x <= gx + BallGroundHalfWidth &&
           y >= gy - BallGroundAbove && y <= gy + BallGroundBelow;
}

bool markerCoversGolfer(int x, int y) {
    const Rect g = standingGolferBox();
    if (g.w == 0) return false;
    // Touching edges do not overlap: a marker at x 80 ends just before a box starting at 100.
    return x < g.x + g.w && x + MarkerSize > g.x && y < g.y + g.h && y + MarkerSize > g.y;
}
