/*
 * Places the cameras of one hole and clears the trees that block them. Positions are worked out in
 * yards on the course plan and stored as world points, with eyes and targets kept as parallel
 * lists that hold the chase views first and the green views from firstGreen on. placeCameras
 * builds the set against a grid of ball positions. The grid can then be put to the game's own
 * chooseCamera, by uncoveredPoints to find balls without a view and by chosenViews to learn which
 * view each gets. addCamerasFor and clearTreesBeforeBalls take those results, and every tree
 * removal ends in rebuildTreeData.
 */
#include "tools/discbuild/view_cameras.h"

#include <algorithm>
#include <cmath>

#include "game/course/camera.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"

namespace {

// Takes yards and returns world units. The middle member of a WorldPoint is the height, so the
// plan's y goes last.
WorldPoint onGround(const HoleTerrain& t, Vec2 p, double above) {
    return {toWorld(p.x), toWorld(terrainHeight(t, p.x, p.y) + above), toWorld(p.y)};
}

Vec2 pinOf(const HoleTerrain& t) {
    return t.hole->pin;
}

// Woods pass this test; chosenViews has to exclude them itself.
bool playable(uint8_t g) {
    return g != GT_OUT_OF_BOUNDS && g != GT_WATER && g != GroundFar && g != GT_OFF_MAP;
}

// chooseCamera's acceptance of one camera for a ball at p (the ball is the golfer's).
bool accepts(const ViewCamera& cam, const WorldPoint& p, const WorldPoint& pin, int mode) {
    const ScreenPoint b = projectPoint(p, cam);
    // The dot product of pin-to-ball and pin-to-eye, whose sign alone matters: positive when both
    // lie on the same side of the pin, negative when the eye looks across it. Offsets under 4096
    // units divide to zero, so a ball at the pin gives 0 and is refused in both modes.
    const int64_t side = int64_t((p.y - pin.y) / 4096) * ((cam.eye.y - pin.y) / 4096) +
                         int64_t((p.x - pin.x) / 4096) * ((cam.eye.x - pin.x) / 4096);
    if (mode == 0) return side > 0 && b.x > 80 && b.x < 600 && b.y > 0 && b.y < 400;
    return side < 0 && b.x > 40 && b.x < 560 && b.y > 0 && b.y < 400;
}

// A view that shows the ball well: accepted, in the lower part of the picture, not far off.
bool showsWell(const ViewCamera& cam, const WorldPoint& p, const WorldPoint& pin) {
    if (!accepts(cam, p, pin, 0)) return false;
    const ScreenPoint b = projectPoint(p, cam);
    const double dx = toYards(p.x - cam.eye.x), dy = toYards(p.y - cam.eye.y);
    return b.y >= 200 && dx * dx + dy * dy <= 110.0 * 110.0;
}

// Unit vector from the pin to p. Within a yard of the pin that direction means little, so the
// reverse of the line's direction at its start is used.
Vec2 awayFromPin(const HoleTerrain& t, Vec2 p) {
    const Vec2 pin = pinOf(t);
    double dx = p.x - pin.x, dy = p.y - pin.y, l = std::hypot(dx, dy);
    if (l < 1) {
        Vec2 d;
        linePoint(t.hole->line, 0, &d);
        return {-d.x, -d.y};
    }
    return {dx / l, dy / l};
}

// The point a camera looks at, put far out along its direction: the game derives the
// camera's axes from eye and target with whole units of 65,536, so a far target keeps
// them close to unit length.
WorldPoint farTarget(const WorldPoint& eye, Vec2 target) {
    // The target takes the eye's height, which keeps the view level. An eye standing on its target
    // has no direction, so +x is used instead of dividing by zero.
    const double ex = toYards(eye.x), ey = toYards(eye.y);
    double dx = target.x - ex, dy = target.y - ey;
    const double l = std::hypot(dx, dy);
    if (l < 1e-6)
        dx = 1, dy = 0;
    else
        dx /= l, dy /= l;
    return {toWorld(ex + dx * 400), eye.height, toWorld(ey + dy * 400)};
}

// Keeps the split at firstGreen. A green camera is appended; any other is inserted before the
// green ones and moves their indices up by one. With 5 cameras and firstGreen 3, a new chase
// camera becomes number 3 and the green ones become 4 and 5. Indices taken before such an insert
// no longer fit.
void addCamera(const HoleTerrain& t, HoleCameras* c, Vec2 eye, double above, Vec2 target,
               bool green) {
    const WorldPoint e = onGround(t, eye, above);
    const WorldPoint tg = farTarget(e, target);
    if (green) {
        c->eyes.push_back(e);
        c->targets.push_back(tg);
    } else {
        c->eyes.insert(c->eyes.begin() + c->firstGreen, e);
        c->targets.insert(c->targets.begin() + c->firstGreen, tg);
        c->firstGreen++;
    }
}

// A chase camera for a ball at p: behind it, away from the pin, looking at the pin.
void chaseCamera(const HoleTerrain& t, HoleCameras* c, Vec2 p, double back, double above) {
    const Vec2 a = awayFromPin(t, p);
    const Vec2 pin = pinOf(t);
    Vec2 target = pin;
    // Close to the pin, aim 30 yards past the ball along the camera's own line. Under a yard,
    // awayFromPin no longer follows the line from pin to ball, and aiming at the pin could turn
    // the view off the ball.
    if (std::hypot(p.x - pin.x, p.y - pin.y) < 4) target = {p.x - a.x * 30, p.y - a.y * 30};
    addCamera(t, c, {p.x + a.x * back, p.y + a.y * back}, above, target, false);
}

// The angle is in radians around the pin, not around the middle of the green.
void greenCamera(const HoleTerrain& t, HoleCameras* c, double angle, double radius) {
    const Vec2 pin = pinOf(t);
    addCamera(t, c, {pin.x + std::cos(angle) * radius, pin.y + std::sin(angle) * radius}, 2.6, pin,
              true);
}

} // namespace

std::vector<CoveragePoint> coverageGrid(const HoleTerrain& t) {
    std::vector<CoveragePoint> out;
    // Anchored one yard off the pin so that no grid point is the hole itself.
    const Vec2 pin = pinOf(t);
    // Steps back from one yard beside the pin in whole strides of 2 yards to the first column
    // inside the terrain. With minX 0 and pin.x 10.5 this gives 11.5 - 10 = 1.5, so the columns
    // run 1.5, 3.5 ... 9.5, 11.5 and the pin lies midway between two.
    const double x0 = pin.x + 1 - 2 * std::floor((pin.x + 1 - t.minX) / 2);
    const double y0 = pin.y + 1 - 2 * std::floor((pin.y + 1 - t.minY) / 2);
    for (double y = y0; y <= t.maxY - 0.5; y += 2)
        for (double x = x0; x <= t.maxX - 0.5; x += 2) {
            const uint8_t g = terrainType(t, x, y);
            if (!playable(g)) continue;
            out.push_back({onGround(t, {x, y}, 0), g == GT_GREEN || g == GT_OUTERGREEN});
        }
    return out;
}

void placeCameras(const HoleTerrain& t, bool quick, HoleCameras* c) {
    const CourseHole& h = *t.hole;
    c->eyes.clear();
    c->targets.clear();
    c->firstGreen = 0;
    const double len = lineLength(h.line);
    Vec2 d;
    linePoint(h.line, 0, &d);
    // Par 3 holes and hole 19 look from the tee straight at the pin; others at the point 230 yards
    // along the line, or at its end when the line is shorter.
    const Vec2 aim = h.par == 3 || h.number == 19 ? h.pin : linePoint(h.line, std::min(len, 230.0));
    for (int k = 0; k < 3; k++)
        addCamera(t, c, {h.tees[k].x - d.x * 11, h.tees[k].y - d.y * 11}, 3.2, aim, false);
    // The huge spacing of a quick run ends the loop after its first camera. Otherwise a line of
    // 200 yards gets cameras at 60, 94 and 128, since 162 is past the limit of 160.
    const double spacing = quick ? 1e9 : 34;
    for (double s = 60; s < len - 40; s += spacing) {
        Vec2 dir;
        const Vec2 p = linePoint(h.line, s, &dir);
        const Vec2 pin = h.pin;
        const double tx = pin.x - p.x, ty = pin.y - p.y, tl = std::hypot(tx, ty);
        // The cosine of the angle between the line and the pin: above 0.82, within about 35
        // degrees, the camera looks at the pin. On a dogleg it looks 90 yards further along the
        // line instead.
        const bool pinAhead = (tx * dir.x + ty * dir.y) / tl > 0.82;
        const Vec2 target = pinAhead ? pin : linePoint(h.line, s + 90);
        addCamera(t, c, {p.x - dir.x * 24, p.y - dir.y * 24}, 6, target, false);
    }
    const double radius = std::max(h.green.rx, h.green.ry) + 9;
    const int ring = quick ? 4 : 10;
    for (int i = 0; i < ring; i++) greenCamera(t, c, (i + 0.25) * 2 * M_PI / ring, radius);
    if (quick) return;
    // Then cameras wherever a grid point still has no view.
    const std::vector<CoveragePoint> grid = coverageGrid(t);
    const WorldPoint pinW = onGround(t, h.pin, 0);
    // Two separate needs: every grid point wants a chase view that shows it well, and points on
    // the green also want a view from across the pin.
    std::vector<uint8_t> covered(grid.size(), 0), coveredGreen(grid.size(), 0);
    std::vector<ViewCamera> built;
    auto camAt = [&](size_t i) { return cameraFromPoints(c->eyes[i], c->targets[i]); };
    for (size_t i = 0; i < c->eyes.size(); i++) built.push_back(camAt(i));
    // Relies on built having the same indices as c->eyes, because it compares them with
    // firstGreen. It must therefore run before the inserts below.
    auto refresh = [&](size_t from) {
        for (size_t k = 0; k < grid.size(); k++) {
            for (size_t i = from; i < built.size(); i++) {
                if (!covered[k] && showsWell(built[i], grid[k].p, pinW)) covered[k] = 1;
                if (grid[k].green && !coveredGreen[k] && int(i) >= c->firstGreen &&
                    accepts(built[i], grid[k].p, pinW, 1))
                    coveredGreen[k] = 1;
            }
        }
    };
    refresh(0);
    // Points nearer the tee first, so the cameras follow the play.
    std::vector<size_t> order(grid.size());
    for (size_t k = 0; k < order.size(); k++) order[k] = k;
    std::vector<double> along(grid.size());
    for (size_t k = 0; k < grid.size(); k++)
        along[k] = alongLine(t, toYards(grid[k].p.x), toYards(grid[k].p.y));
    // Stable, so points equally far along the line keep their grid order and the result is
    // repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return along[a] < along[b]; });
    // Each new camera: of a few placements behind the first point still without a view, the
    // one that gives a view to most of the others.
    std::vector<size_t> open;
    for (size_t k : order) {
        if (covered[k]) continue;
        const Vec2 p = {toYards(grid[k].p.x), toYards(grid[k].p.y)};
        const Vec2 a = awayFromPin(t, p);
        const Vec2 pin = pinOf(t);
        const Vec2 target =
            std::hypot(p.x - pin.x, p.y - pin.y) < 4 ? Vec2{p.x - a.x * 30, p.y - a.y * 30} : pin;
        // Points earlier in the order are all marked by now, so open[0] is point k itself.
        open.clear();
        for (size_t q : order)
            if (!covered[q]) open.push_back(q);
        // Six placements: 30 yards behind the ball at height 7 or 45 behind at height 9, each
        // centred or 14 yards to either side.
        static const double backs[2] = {30, 45}, sides[3] = {0, -14, 14};
        WorldPoint bestEye = {}, bestTarget = {};
        int bestCount = -1;
        for (double back : backs)
            for (double side : sides) {
                const Vec2 e = {p.x + a.x * back + a.y * side, p.y + a.y * back - a.x * side};
                const WorldPoint eye = onGround(t, e, back > 40 ? 9 : 7);
                const WorldPoint tg = farTarget(eye, target);
                const ViewCamera cam = cameraFromPoints(eye, tg);
                if (!showsWell(cam, grid[k].p, pinW)) continue;
                int count = 0;
                // Every third open point is sampled to save time. Point k is always among them, so
                // a placement that gets this far counts at least 1.
                for (size_t i = 0; i < open.size(); i += 3)
                    if (showsWell(cam, grid[open[i]].p, pinW)) count++;
                // Strictly greater, so on a tie the earlier placement wins: the nearer one, and
                // the centred one before the sides.
                if (count > bestCount) bestCount = count, bestEye = eye, bestTarget = tg;
            }
        covered[k] = 1; // never loop on a point the rule cannot accept
        // None of the six shows the ball well, so no camera is added and the point stays without a
        // good view.
        if (bestCount < 0) continue;
        c->eyes.insert(c->eyes.begin() + c->firstGreen, bestEye);
        c->targets.insert(c->targets.begin() + c->firstGreen, bestTarget);
        c->firstGreen++;
        const ViewCamera nc = cameraFromPoints(bestEye, bestTarget);
        // All open points are tested here, not the sampled third, so none is given a camera it no
        // longer needs.
        for (size_t q : open)
            if (showsWell(nc, grid[q].p, pinW)) covered[q] = 1;
    }
    for (size_t k = 0; k < grid.size(); k++) {
        if (!grid[k].green || coveredGreen[k]) continue;
        const Vec2 p = {toYards(grid[k].p.x), toYards(grid[k].p.y)};
        const Vec2 a = awayFromPin(t, p);
        // The reverse of the ball's direction puts the eye across the pin, as mode 1 of accepts
        // demands: a ball on the +x side gets a camera on the -x side.
        greenCamera(t, c, std::atan2(-a.y, -a.x), radius);
        // Green cameras are appended, so the new one is the last.
        const ViewCamera nc = camAt(c->eyes.size() - 1);
        for (size_t q = 0; q < grid.size(); q++)
            if (grid[q].green && !coveredGreen[q] && accepts(nc, grid[q].p, pinW, 1))
                coveredGreen[q] = 1;
        coveredGreen[k] = 1;
    }
}

void addCamerasFor(const HoleTerrain& t, const std::vector<CoveragePoint>& missing,
                   HoleCameras* c) {
    const double radius = std::max(t.hole->green.rx, t.hole->green.ry) + 9;
    // At most the first 40 points are looked at and the odd ones skipped, so one call handles no
    // more than 20.
    for (size_t k = 0; k < missing.size() && k < 40; k++) {
        const Vec2 p = {toYards(missing[k].p.x), toYards(missing[k].p.y)};
        // Spread over the list: neighbouring points mostly share the fix.
        if (k % 2) continue;
        // The distance varies with k to spread the placements: k = 0, 2, 4, 6, 8 stand 16, 20, 24,
        // 18 and 22 yards back.
        chaseCamera(t, c, p, 16 + 2.0 * double(k % 5), 4.5);
        if (missing[k].green) {
            const Vec2 a = awayFromPin(t, p);
            greenCamera(t, c, std::atan2(-a.y, -a.x) + 0.1 * double(k % 3), radius);
        }
    }
}

void clearTreesAtCameras(HoleTerrain* t, const HoleCameras& c) {
    std::vector<TreeShape> kept;
    for (const TreeShape& tr : t->trees) {
        bool clear = true;
        for (size_t i = 0; i < c.eyes.size() && clear; i++) {
            const WorldPoint& e = c.eyes[i];
            const double dx = tr.at.x - toYards(e.x), dy = tr.at.y - toYards(e.y);
            const double d = std::hypot(dx, dy);
            if (d < tr.crownRadius + 4) clear = false;
            // Nor in the near part of its view: a clearing in front of every camera.
            const double vx = toYards(c.targets[i].x - e.x), vy = toYards(c.targets[i].y - e.y);
            const double vl = std::hypot(vx, vy);
            if (vl > 0 && d < 28) {
                const double ahead = (dx * vx + dy * vy) / vl,
                             side = std::fabs(dx * vy - dy * vx) / vl;
                // A wedge that widens by 0.65 yards for each yard ahead, plus the crown. A tree
                // with a crown radius of 3 standing 10 yards ahead goes if it is less than 6.5 + 3
                // + 1 = 10.5 yards to the side.
                if (ahead > -tr.crownRadius && side < ahead * 0.65 + tr.crownRadius + 1)
                    clear = false;
            }
        }
        if (clear) kept.push_back(tr);
    }
    t->trees.swap(kept);
    // treeGrid and treeIndex refer to trees by position in the list, so they must be rebuilt once
    // it has shrunk.
    rebuildTreeData(t);
}

namespace {

// The first tree not yet gone whose crown or trunk the straight line from eye to ball passes
// through (all in yards, heights included), or -1.
int treeOnSightLine(const HoleTerrain& t, const std::vector<uint8_t>& gone, const double eye[3],
                    const double ball[3]) {
    const double dx = ball[0] - eye[0], dh = ball[1] - eye[1], dy = ball[2] - eye[2];
    const double len = std::sqrt(dx * dx + dh * dh + dy * dy);
    if (len < 0.5 || t.tgx <= 0 || t.tgy <= 0) return -1;
    // Samples about every 0.4 yards, from the eye up to just short of the ball. The length check
    // above guarantees at least one step, so the division below is sound.
    const int steps = int(len / 0.4);
    for (int k = 0; k < steps; k++) {
        const double f = double(k) / steps;
        const double x = eye[0] + dx * f, h = eye[1] + dh * f, y = eye[2] + dy * f;
        const int cx = int((x - t.minX) / 8), cy = int((y - t.minY) / 8);
        if (cx < 0 || cy < 0 || cx >= t.tgx || cy >= t.tgy) continue;
        const size_t c = size_t(cy) * size_t(t.tgx) + size_t(cx);
        // The trees of an 8-yard cell are the run of treeIndex from treeGrid[c] up to treeGrid[c +
        // 1].
        for (int i = t.treeGrid[c]; i < t.treeGrid[c + 1]; i++) {
            const size_t n = size_t(t.treeIndex[size_t(i)]);
            if (gone[n]) continue;
            const TreeShape& s = t.trees[n];
            const double r = std::hypot(x - s.at.x, y - s.at.y), up = h - s.base;
            // Crown and trunk are upright cylinders, the trunk ending where the crown begins.
            const bool crown = r < s.crownRadius && up > s.crownBottom && up < s.height;
            const bool trunk = r < s.trunkRadius + 0.1 && up >= 0 && up <= s.crownBottom;
            if (crown || trunk) return int(n);
        }
    }
    return -1;
}

} // namespace

// One entry per grid point, with -1 where no ball is considered. Neither terrain nor cameras are
// passed in: queryGround and chooseCamera answer from the game's own state, which must already
// hold this hole.
std::vector<int> chosenViews(const std::vector<CoveragePoint>& grid) {
    std::vector<int> views(grid.size(), -1);
    for (size_t k = 0; k < grid.size(); k++) {
        const CoveragePoint& q = grid[k];
        const GroundResult g = queryGround(q.p.x / 1024, q.p.y / 1024);
        if (g.groundType == GT_WOODS || !playable(uint8_t(g.groundType))) continue;
        // Must come before chooseCamera, which judges the golfer's ball.
        setGolferBall(q.p);
        views[k] = chooseCamera(q.p, q.green ? 1 : 0, MaxCameras);
    }
    return views;
}

// The views must be indices into this same cams, so no camera may be added between chosenViews and
// this call. Returns the number of trees removed.
int clearTreesBeforeBalls(HoleTerrain* t, const std::vector<CoveragePoint>& grid,
                          const std::vector<int>& views, const HoleCameras& cams) {
    // Trees are only flagged during the search, because erasing them would upset the indices that
    // treeOnSightLine reads from the tree grid.
    std::vector<uint8_t> gone(t->trees.size(), 0);
    int removed = 0;
    for (size_t k = 0; k < grid.size() && k < views.size(); k++) {
        const int v = views[k];
        if (v < 0 || v >= int(cams.eyes.size())) continue;
        const WorldPoint& e = cams.eyes[size_t(v)];
        const WorldPoint& p = grid[k].p;
        const double eye[3] = {toYards(e.x), toYards(e.height), toYards(e.y)};
        const double ball[3] = {toYards(p.x), toYards(p.height) + 0.05, toYards(p.y)};
        // Repeats until the line is clear. Each pass flags another tree, so it must end.
        for (int i; (i = treeOnSightLine(*t, gone, eye, ball)) >= 0;) {
            gone[size_t(i)] = 1;
            removed++;
        }
    }
    if (!removed) return 0;
    std::vector<TreeShape> kept;
    for (size_t i = 0; i < t->trees.size(); i++)
        if (!gone[i]) kept.push_back(t->trees[i]);
    t->trees.swap(kept);
    rebuildTreeData(t);
    return removed;
}

// A point on the green needs a view in both modes and is reported if either fails. The ground type
// comes from the game's query, not from the grid's own green flag, and woods are tested here too,
// unlike in chosenViews.
std::vector<CoveragePoint> uncoveredPoints(const std::vector<CoveragePoint>& grid, int hole) {
    std::vector<CoveragePoint> out;
    for (const CoveragePoint& q : grid) {
        const GroundResult g = queryGround(q.p.x / 1024, q.p.y / 1024);
        if (!playable(uint8_t(g.groundType))) continue;
        setGolferBall(q.p);
        const bool green = g.groundType == GT_GREEN || g.groundType == GT_OUTERGREEN;
        // A result of MaxCameras means that no camera accepted the ball.
        if (chooseCamera(q.p, 0, MaxCameras) == MaxCameras ||
            (green && chooseCamera(q.p, 1, MaxCameras) == MaxCameras))
            out.push_back({q.p, green});
    }
    (void)hole;
    return out;
}
