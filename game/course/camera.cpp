/*
 * Turns an eye and a target into three view axes, and uses them to carry world points to pixels
 * and pixels with a depth back to world points. The two choosers build the hole's cameras one by
 * one, project the points that matter and keep the lowest score among the views that pass their
 * tests. The arithmetic is mostly wrapping fixed point, with doubles for the inverse projection
 * and the fly-over distances.
 */
#include "game/course/camera.h"

#include <cmath>

#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/course/hole.h"

static ViewCamera axesFor(const WorldPoint& eye, const WorldPoint& target) {
    ViewCamera c;
    c.lensScale = 1;
    c.eye = eye;
    c.target = target;
    // Points from the target back to the eye, so things in front of the camera have a negative
    // product with it.
    c.backAxis = dirTo(target, eye);
    c.backAxis.w = FixedOne;
    // Level and square to the back axis: (-y, 0, x) has a zero product with (x, height, y). The up
    // axis is built from these two, so the order of the three is fixed.
    c.leftAxis = normalize({wrapSub(0, c.backAxis.y), 0, c.backAxis.x, 0});
    c.upAxis = cross16(c.leftAxis, c.backAxis);
    c.upAxis.w = FixedOne;
    return c;
}

ViewCamera cameraFromPoints(const WorldPoint& eye, const WorldPoint& target) {
    // The target's own height is not used: the view looks at a point 3,449 units below the eye, so
    // a nearer target gives a steeper tilt.
    WorldPoint t = {target.x, wrapSub(eye.height, 3449), target.y};
    return axesFor(eye, t);
}

ViewCamera buildCamera(int index) {
    if (index < 0 || index >= MaxCameras) index = 0;
    return cameraFromPoints(CameraEyes[index], CameraTargets[index]);
}

ViewCamera flybyCamera(int frame) {
    if (frame < 0) frame = 0;
    if (frame > 127) frame = 127;
    // Six 16-bit values a frame, eye then target, each x, height, y. They are shifted through
    // unsigned to keep the sign bits well defined, and here the target's stored height counts.
    const int16_t* e = FlyoverTable + 6 * frame;
    WorldPoint eye = {int32_t(uint32_t(int32_t(e[0])) << 11),
                      int32_t(uint32_t(int32_t(e[1])) << 11),
                      int32_t(uint32_t(int32_t(e[2])) << 11)};
    WorldPoint target = {int32_t(uint32_t(int32_t(e[3])) << 11),
                         int32_t(uint32_t(int32_t(e[4])) << 11),
                         int32_t(uint32_t(int32_t(e[5])) << 11)};
    return axesFor(eye, target);
}

ScreenPoint projectPoint(const WorldPoint& p, const ViewCamera& cam) {
    FixedVec d = dirTo(cam.eye, p);
    FixedVec n = normalize(d);
    int32_t c = dot16(n, cam.backAxis);
    // Behind the eye. The marker of 1,000 lies outside the limits the choosers set, so such a view
    // is turned down.
    if (c > 0) return {OffScreenMarker, OffScreenMarker};
    int32_t cs = c >> 8; // -1 at the least, never 0
    // The three components share one divisor, which cancels again in u / w and v / w apart from
    // rounding. Being negative, it flips the signs, so a point along the left axis lands at a
    // smaller x and one along the up axis at a smaller y.
    FixedVec dd = {wrapDiv(int32_t(uint32_t(d.x) << 8), cs),
                   wrapDiv(int32_t(uint32_t(d.height) << 8), cs),
                   wrapDiv(int32_t(uint32_t(d.y) << 8), cs), 0};
    int32_t u = dot16(dd, cam.leftAxis);
    int32_t v = dot16(dd, cam.upAxis);
    int32_t w = dot16(dd, cam.backAxis);
    int32_t k = wrapMul(FocalLength, cam.lensScale);
    // With a lens scale of 1, u / w = 0.5 puts the point at 320 + 221 = 541.
    return {wrapAdd(ProjectCentreX, wrapDiv(wrapMul(u, k), w)),
            wrapAdd(ProjectCentreY, wrapDiv(wrapMul(v, k), w))};
}

// The depth image holds each scenery point's distance from the eye, so the point lies at
// that distance along the pixel's ray: the distance along the view axis is d / |ray|.
WorldPoint unprojectPixel(int32_t sx, int32_t sy, const ViewCamera& cam) {
    const int32_t d = depthAt(sx, sy) << 10;
    if (d == 0) return cam.eye;
    // The pixel's offset as a 16.16 slope, the reverse of projectPoint: column 541 gives 221 / 442
    // = 0.5, or 32,768.
    const int32_t a = chop((double(int32_t(uint32_t(sx) << 16)) - 320.0 * 65536) / 442);
    const int32_t b = chop((double(int32_t(uint32_t(sy) << 16)) - 176.0 * 65536) / 442);
    const double ra = a / 65536.0, rb = b / 65536.0;
    const double along = d / std::sqrt(1.0 + ra * ra + rb * rb);
    const int32_t lens = cam.lensScale ? cam.lensScale : 1;
    const FixedVec v = {chop(ra * along / lens), chop(rb * along / lens), chop(along), 0};
    // The axes turned on their side, which takes a vector from view axes back to world axes.
    const FixedVec rows[3] = {
        {cam.leftAxis.x, cam.upAxis.x, cam.backAxis.x, 0},
        {cam.leftAxis.height, cam.upAxis.height, cam.backAxis.height, 0},
        {cam.leftAxis.y, cam.upAxis.y, cam.backAxis.y, 0},
    };
    const FixedVec unit[3] = {{FixedOne, 0, 0, 0}, {0, FixedOne, 0, 0}, {0, 0, FixedOne, 0}};
    int32_t r[3];
    for (int k = 0; k < 3; k++) {
        // Each axis component read through dot16 with a unit row (a zero reads as 1).
        FixedVec row = {dot16(rows[k], unit[0]), dot16(rows[k], unit[1]), dot16(rows[k], unit[2]),
                        0};
        r[k] = dot16(row, v);
    }
    // Subtracted because the back axis points away from the scene and screen x and y grow against
    // the left and up axes.
    return {wrapSub(cam.eye.x, r[0]), wrapSub(cam.eye.height, r[1]), wrapSub(cam.eye.y, r[2])};
}

static int32_t sq32(int32_t v) {
    return wrapMul(v, v);
}

int chooseCamera(const WorldPoint& p, int mode, int fallback) {
    int best = fallback;
    // Also a ceiling: a view scoring 1,000,000 or more is refused even when it is the first.
    int32_t bestScore = 1000000;
    const WorldPoint ball = golferBall();
    const WorldPoint& pin = Hole.pinPosition;
    const int32_t dPin = inchesBetween(pin, ball);
    const int first = mode == 1 ? Hole.firstGreenCamera : 0;
    int count = Hole.cameraCount;
    if (count > MaxCameras) count = MaxCameras;
    for (int i = first < 0 ? 0 : first; i < count; i++) {
        if (cameraExcluded(Hole.hole, i)) continue;
        ViewCamera cam = buildCamera(i);
        ScreenPoint b = projectPoint(p, cam);
        ScreenPoint h = projectPoint(pin, cam);
        // Squared pixels: best is a ball in the pin's column and close to row 400.
        int32_t score = wrapAdd(sq32(wrapSub(b.x, h.x)), sq32(wrapSub(b.y, 400)));
        // Within two feet of the pin, a ball lower on the screen than the pin earns a negative
        // score: 10 rows lower gives -5,000, so views that part the two win.
        if (dPin < 24 && b.y > h.y)
            score = wrapAdd(sq32(wrapSub(b.x, h.x)), wrapMul(wrapSub(h.y, b.y), 500));
        // Mode 0 also prefers a near camera, by adding the squared distance from the eye in units
        // of 65,536.
        if (mode == 0) {
            int32_t e = wrapAdd(wrapAdd(sq32(wrapSub(p.x, cam.eye.x) / 65536),
                                        sq32(wrapSub(p.height, cam.eye.height) / 65536)),
                                sq32(wrapSub(p.y, cam.eye.y) / 65536));
            score = wrapAdd(wrapMul(2, score), e);
        }
        // The ground product of pin to ball and pin to eye: positive when the camera stands on the
        // ball's side of the pin, as mode 0 wants, negative beyond it, as the green views want.
        int32_t side =
            wrapAdd(wrapMul(wrapSub(ball.y, pin.y) / 4096, wrapSub(cam.eye.y, pin.y) / 4096),
                    wrapMul(wrapSub(ball.x, pin.x) / 4096, wrapSub(cam.eye.x, pin.x) / 4096));
        bool accept;
        if (mode == 0)
            accept = side > 0 && b.x > 80 && b.x < 600 && b.y > 0 && b.y < 400 && score < bestScore;
        else
            accept = side < 0 && b.x > 40 && b.x < 560 && b.y > 0 && b.y < 400 && score < bestScore;
        if (accept) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

int chooseFlyoverCamera(const WorldPoint& a, const WorldPoint& b, int fallback) {
    int best = fallback;
    int32_t bestDist = 1000000;
    const WorldPoint& pin = Hole.pinPosition;
    int count = Hole.cameraCount;
    if (count > MaxCameras) count = MaxCameras;
    for (int i = 0; i < count; i++) {
        if (cameraExcluded(Hole.hole, i)) continue;
        ViewCamera cam = buildCamera(i);
        const WorldPoint& e = cam.eye;
        ScreenPoint pa = projectPoint(a, cam);
        ScreenPoint pb = projectPoint(b, cam);
        double dx = wrapSub(a.x, e.x) / 65536.0, dh = wrapSub(a.height, e.height) / 65536.0,
               dy = wrapSub(a.y, e.y) / 65536.0;
        int32_t dist = chop(dx * dx + dh * dh + dy * dy);
        // Positive when q and the pin lie on the same side of the camera, less than a quarter turn
        // apart. Values below 1 are cut to 0 and fail.
        auto sideOf = [&](const WorldPoint& q) {
            return chop(wrapSub(e.y, pin.y) / 256.0 * (wrapSub(e.y, q.y) / 65536.0) +
                        wrapSub(e.x, pin.x) / 256.0 * (wrapSub(e.x, q.x) / 65536.0));
        };
        int32_t s1 = sideOf(a), s2 = sideOf(b);
        // Point a needs a wider margin from the picture's edges than b; among the views that pass,
        // the eye nearest to a wins.
        if (pb.x > 0 && pb.x < 640 && pb.y > 0 && pb.y < 400 && s1 > 0 && s2 > 0 && pa.x > 74 &&
            pa.x < 610 && pa.y > 0 && pa.y < 384 && dist < bestDist) {
            best = i;
            bestDist = dist;
        }
    }
    return best;
}
