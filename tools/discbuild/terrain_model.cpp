/*
 * Computes a hole's landscape from its course description and answers questions about it.
 * buildTerrain samples height, ground type and position along the hole on a fine grid, adds a
 * coarse grid for the land around, then plants trees and casts their shadows. The height, slope,
 * type and shadow lookups read those grids, so they need the grid in question filled first, while
 * classifyPoint works from the outlines themselves. Noise and tree placement come from hashes of
 * position and seed, so the same input gives the same hole.
 */
#include "tools/discbuild/terrain_model.h"

#include <algorithm>
#include <cmath>

#include "game/course/ground.h"

// Mixes three numbers into one with wrapping multiplies and shifts. The result depends on nothing
// else, so a position hashed twice gives the same value whatever order points are visited in.
uint32_t hash32(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

static double smooth(double t) {
    // Has zero slope at 0 and 1, so heights blended with it join without a crease.
    return t * t * (3 - 2 * t);
}
static double clamp01(double t) {
    return t < 0 ? 0 : t > 1 ? 1 : t;
}
static double smoothstep(double a, double b, double x) {
    // a and b must differ, or the division fails. With 0, 6 and 1.5 the share is 0.25 and the
    // result 0.156.
    return smooth(clamp01((x - a) / (b - a)));
}

// Lattice values from a fixed table (256 x 256, repeating), shifted per seed.
static const float* noiseTable() {
    static const std::vector<float> table = [] {
        std::vector<float> t(256 * 256);
        for (uint32_t i = 0; i < t.size(); i++) t[i] = float(hash01(i & 255, i >> 8, 12345u));
        return t;
    }();
    return table.data();
}

double valueNoise(double x, double y, uint32_t seed) {
    static const float* table = noiseTable();
    const double fx = std::floor(x), fy = std::floor(y);
    // Going through int32_t lets negative coordinates wrap: lattice cell -1 reads column 255 for
    // seed 0. The seed slides the same table by 97 columns and 59 rows rather than making a new
    // one.
    const uint32_t ix = uint32_t(int32_t(fx)) + seed * 97u, iy = uint32_t(int32_t(fy)) + seed * 59u;
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const float* r0 = table + ((iy & 255) << 8);
    const float* r1 = table + (((iy + 1) & 255) << 8);
    const double a = r0[ix & 255], b = r0[(ix + 1) & 255], c = r1[ix & 255], d = r1[(ix + 1) & 255];
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, int octaves, uint32_t seed) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; o++) {
        sum += amp * valueNoise(x, y, seed + uint32_t(o) * 101u);
        norm += amp;
        x = x * 2.03 + 17.1;
        y = y * 2.03 - 5.3;
        amp *= 0.5;
    }
    // Dividing by the summed weights, 0.875 for three octaves, keeps the result in the range of a
    // single one. At least one octave is needed.
    return sum / norm;
}

// Normalised radius of p in an ellipse grown by `grow` yards (1 on its edge).
static double ellipseRadius(const Ellipse& e, Vec2 p, double grow = 0) {
    const double a = e.angle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
    const double dx = p.x - e.c.x, dy = p.y - e.c.y;
    // Turns the offset into the ellipse's own axes. The result is a ratio, not yards: with radii
    // 10 and 5, a point 5 yards out gives 0.5 on the long axis and 1 on the short.
    const double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
    const double rx = e.rx + grow, ry = e.ry + grow;
    return std::sqrt(u * u / (rx * rx) + v * v / (ry * ry));
}

// Bunkers and water get a wavy outline.
static double wavyRadius(const Ellipse& e, Vec2 p, double grow, uint32_t seed) {
    const double r = ellipseRadius(e, p, grow);
    const double th = std::atan2(p.y - e.c.y, p.x - e.c.x);
    const double k = double(seed % 7);
    // The outline moves between 0.85 and 1.15 of the ellipse. Whole wave counts round the circle
    // make it close on itself, and k gives seven possible phases.
    return r / (1 + 0.1 * std::sin(3 * th + k) + 0.05 * std::sin(5 * th + 2 * k));
}

static double fairwayHalfWidth(const CourseHole& h, double along) {
    const std::vector<double>& w = h.fairwayWidths;
    if (w.empty()) return 0;
    double half;
    if (w.size() == 1)
        half = w[0] / 2;
    else {
        // The widths are spread evenly from fairwayFrom to fairwayTo. Widths 30, 40 and 20 over
        // 100 to 300 give t = 0.5 at 150, so a width of 35 and a half width of 17.5 before the
        // ripple below.
        double t = (along - h.fairwayFrom) / (h.fairwayTo - h.fairwayFrom) * double(w.size() - 1);
        t = std::clamp(t, 0.0, double(w.size() - 1));
        // Stopping at size - 2 leaves w[i + 1] valid at the far end.
        size_t i = std::min(size_t(t), w.size() - 2);
        half = (w[i] + (w[i + 1] - w[i]) * (t - double(i))) / 2;
    }
    return half + 1.6 * std::sin(along / 23.0 + h.number) +
           0.9 * std::sin(along / 9.7 + 2.0 * h.number);
}

static bool inFairway(const CourseHole& h, double along, double offset) {
    if (h.fairwayWidths.empty()) return false;
    const double half = fairwayHalfWidth(h, std::clamp(along, h.fairwayFrom, h.fairwayTo));
    // Past either end the overshoot joins the sideways distance, which closes the fairway with a
    // rounded end.
    double da = 0;
    if (along < h.fairwayFrom) da = h.fairwayFrom - along;
    if (along > h.fairwayTo) da = along - h.fairwayTo;
    return da * da + offset * offset <= half * half;
}

static double segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = clamp01(t);
    return std::hypot(p.x - a.x - dx * t, p.y - a.y - dy * t);
}

// The tee box around tee k: along and across the first line segment.
static bool inTee(const CourseHole& h, int k, Vec2 p, double grow, double* along) {
    Vec2 d;
    linePoint(h.line, 0, &d);
    const double dx = p.x - h.tees[k].x, dy = p.y - h.tees[k].y;
    const double u = dx * d.x + dy * d.y, v = dx * d.y - dy * d.x;
    if (along) *along = u;
    return std::fabs(u) <= 6 + grow && std::fabs(v) <= 4 + grow;
}

static double stripWidthAt(const Strip& s, double along) {
    // -1 means the strip does not reach here; otherwise the result is a half width, 70 to 100
    // percent of width / 2.
    if (along < s.from || along > s.to) return -1;
    return s.width / 2 * (0.85 + 0.15 * std::sin(along / 17.0 + s.offset));
}

uint8_t classifyPoint(const HoleTerrain& t, double x, double y) {
    if (x < t.minX || x > t.maxX || y < t.minY || y > t.maxY) return GroundFar;
    double along, offset;
    lineProject(t.hole->line, {x, y}, &along, &offset);
    return classifyPlaced(t, x, y, along, offset);
}

// The tests run from the ground up and a later match replaces an earlier one, so their order is
// the priority: paths cover fairway, tees cover paths, the green covers tees, and bunkers and
// water come last. along and offset must be the projection of x, y on the hole's line;
// buildTerrain passes them in because it stores them as well.
uint8_t classifyPlaced(const HoleTerrain& t, double x, double y, double along, double offset) {
    const CourseHole& h = *t.hole;
    const Vec2 p = {x, y};
    if (x < t.minX || x > t.maxX || y < t.minY || y > t.maxY) return GroundFar;
    const double len = lineLength(h.line);
    const double edge = h.bounds + 6 * std::sin(along / 31.0 + h.number);
    uint8_t type = GT_ROUGH;
    if (along < -30 || along > len + 40 || std::fabs(offset) > edge) type = GT_OUT_OF_BOUNDS;
    for (const Strip& s : h.strips) {
        const double w = stripWidthAt(s, along);
        if (w >= 0 && std::fabs(offset - s.offset) <= w) {
            if (s.kind == AREA_WOODS)
                type = GT_WOODS;
            else if (s.kind == AREA_ROUGH)
                type = GT_ROUGH;
        }
    }
    for (const Area& a : h.areas)
        if (a.kind == AREA_WOODS && wavyRadius(a.shape, p, 0, 3) <= 1) type = GT_WOODS;
    // Fairways and rough areas leave out of bounds alone, while the strips and woods above may
    // replace it.
    if (type != GT_OUT_OF_BOUNDS) {
        if (inFairway(h, along, offset))
            type = (int(std::floor(along / 9.0)) & 1) ? GT_FAIRWAY2 : GT_FAIRWAY1;
        for (const Area& a : h.areas) {
            if (a.kind == AREA_FAIRWAY && wavyRadius(a.shape, p, 0, 5) <= 1)
                type = (int(std::floor(along / 9.0)) & 1) ? GT_FAIRWAY2 : GT_FAIRWAY1;
            if (a.kind == AREA_ROUGH && wavyRadius(a.shape, p, 0, 6) <= 1) type = GT_ROUGH;
        }
    }
    for (const PathLine& pl : h.paths)
        for (size_t i = 1; i < pl.points.size(); i++)
            if (segmentDistance(p, pl.points[i - 1], pl.points[i]) <= pl.width / 2) type = GT_PATH;
    for (int k = 0; k < 3; k++) {
        double u;
        if (inTee(h, k, p, 0, &u)) type = (int(std::floor(u / 2.0)) & 1) ? GT_TEE2 : GT_TEE1;
    }
    if (ellipseRadius(h.green, p, 2.5) <= 1) type = GT_OUTERGREEN;
    if (ellipseRadius(h.green, p) <= 1) type = GT_GREEN;
    uint32_t k = 0;
    for (const Area& a : h.areas) {
        // k counts areas of all kinds, as featureHeight does, so both get the same outline for a
        // shape and the hollow fits its painted edge.
        k++;
        if (a.kind == AREA_BUNKER && wavyRadius(a.shape, p, 0, k) <= 1) type = GT_BUNKER1;
        if (a.kind == AREA_WATER) {
            const double r = wavyRadius(a.shape, p, 0, k);
            if (r <= 1)
                type = GT_WATER;
            else if (wavyRadius(a.shape, p, 3, k) <= 1 && type != GT_GREEN &&
                     type != GT_OUTERGREEN && type != GT_TEE1 && type != GT_TEE2)
                type = GT_WATERSIDE;
        }
    }
    return type;
}

// Height before the features: undulation and hills.
static double baseHeight(const CourseHole& h, double x, double y) {
    double z = h.relief * 2.6 * (fbm(x / 70.0, y / 70.0, 3, 11u + uint32_t(h.number)) - 0.5);
    z += 0.25 * h.relief * (valueNoise(x / 13.0, y / 13.0, 77u) - 0.5);
    for (const Bump& b : h.bumps) {
        const double d = std::hypot(x - b.c.x, y - b.c.y) / b.radius;
        if (d < 1) z += b.height * (0.5 + 0.5 * std::cos(d * M_PI));
    }
    return z;
}

// The layers are applied in order, later ones working on the height left by earlier ones: tees,
// green, then the areas in list order. waterHeight must already be filled.
static double featureHeight(const HoleTerrain& t, double x, double y) {
    const CourseHole& h = *t.hole;
    const Vec2 p = {x, y};
    double z = baseHeight(h, x, y);
    // Tee plateaus.
    for (int k = 0; k < 3; k++) {
        const double level = baseHeight(h, h.tees[k].x, h.tees[k].y) + 0.45;
        Vec2 d;
        linePoint(h.line, 0, &d);
        const double dx = x - h.tees[k].x, dy = y - h.tees[k].y;
        const double u = std::fabs(dx * d.x + dy * d.y) - 6, v = std::fabs(dx * d.y - dy * d.x) - 4;
        const double out = std::max(std::max(u, v), 0.0);
        const double w = 1 - smoothstep(0, 3.5, out);
        z = z + (level - z) * w;
    }
    // The green: a plane with its slope and a little roll.
    {
        const double rc = ellipseRadius(h.green, p, 2.5);
        const double a = h.greenSlopeAngle * M_PI / 180;
        // The slope is a percentage falling towards greenSlopeAngle: 2 percent drops 0.2 yards
        // over 10.
        const double level =
            baseHeight(h, h.green.c.x, h.green.c.y) + 0.3 -
            h.greenSlope / 100 *
                ((x - h.green.c.x) * std::cos(a) + (y - h.green.c.y) * std::sin(a)) +
            0.12 * (valueNoise(x / 9.0, y / 9.0, 5u) - 0.5);
        // rc is 1 at the outer edge of the collar, so the green and collar share the plane and the
        // blend lies beyond them.
        const double w = 1 - smoothstep(1.0, 1.6, rc);
        z = z + (level - z) * w;
    }
    // Bunkers: a hollow with a lip.
    uint32_t k = 0;
    int water = 0;
    for (const Area& ar : h.areas) {
        k++;
        if (ar.kind == AREA_BUNKER) {
            const double r = wavyRadius(ar.shape, p, 0, k);
            if (r < 1) z -= 0.6 * std::sqrt(1 - r * r) * smoothstep(0, 0.25, 1 - r) + 0.05;
            // A ridge peaking at 0.35 yards just outside the edge, at r = 1.06, and down to 0.19
            // on the edge itself.
            z += 0.35 * std::exp(-((r - 1.06) * (r - 1.06)) / 0.006);
        }
        if (ar.kind == AREA_WATER) {
            // Water areas are numbered in list order, as in buildTerrain; the two loops must agree
            // for a pond to get its own level.
            const double wh = t.waterHeight[water++ & 63];
            const double r = wavyRadius(ar.shape, p, 0, k);
            if (r <= 1)
                z = wh;
            else {
                // Roughly yards from the shore, by the mean radius: with radii 20 and 10, r = 1.2
                // is 3 yards, halfway up the bank.
                const double dist = (r - 1) * 0.5 * (ar.shape.rx + ar.shape.ry);
                if (dist < 6) {
                    // From the surface up a bank to the land around.
                    const double land = std::max(z, wh + 0.6);
                    const double s = smoothstep(0, 6, dist);
                    z = wh + 0.2 + (land - wh - 0.2) * s;
                }
            }
        }
    }
    return z;
}

static double farFunction(const HoleTerrain& t, double x, double y) {
    const double dx = std::max(std::max(t.minX - x, x - t.maxX), 0.0);
    const double dy = std::max(std::max(t.minY - y, y - t.maxY), 0.0);
    const double d = std::hypot(dx, dy);
    // Level for a while beyond the map, then rising to hills.
    const double far = std::max(0.0, d - 70);
    // Past 70 yards the ground climbs 7 percent, up to 28 yards, while hills come in over the
    // first 120 yards of that climb. Inside the map's rectangle d is zero and this is the plain
    // base height.
    return baseHeight(*t.hole, x, y) + std::min(far, 400.0) * 0.07 +
           14 * fbm(x / 140.0, y / 140.0, 3, 901u) * std::min(far, 120.0) / 120.0;
}

static double farHeight(const HoleTerrain& t, double x, double y) {
    const double gx = (x - t.farX0) / t.farCell, gy = (y - t.farY0) / t.farCell;
    if (gx < 0 || gy < 0 || gx >= t.farNx - 1 || gy >= t.farNy - 1) return 30;
    const int ix = int(gx), iy = int(gy);
    const double fx = gx - ix, fy = gy - iy;
    const float* r0 = &t.farHeights[size_t(iy) * t.farNx + ix];
    const float* r1 = r0 + t.farNx;
    const double a = r0[0] + (r0[1] - r0[0]) * fx, b = r1[0] + (r1[1] - r1[0]) * fx;
    return a + (b - a) * fy;
}

double terrainHeight(const HoleTerrain& t, double x, double y) {
    const double gx = (x - t.minX) / t.cell, gy = (y - t.minY) / t.cell;
    // The last row and column have no neighbour to blend with, so points there already come from
    // the far grid.
    if (gx < 0 || gy < 0 || gx >= t.nx - 1 || gy >= t.ny - 1) return farHeight(t, x, y);
    const int ix = int(gx), iy = int(gy);
    const double fx = gx - ix, fy = gy - iy;
    const float* r0 = &t.heights[size_t(iy) * t.nx + ix];
    const float* r1 = r0 + t.nx;
    const double a = r0[0] + (r0[1] - r0[0]) * fx, b = r1[0] + (r1[1] - r1[0]) * fx;
    return a + (b - a) * fy;
}

double terrainSlope(const HoleTerrain& t, double x, double y, double* sx, double* sy) {
    const double gx = (x - t.minX) / t.cell, gy = (y - t.minY) / t.cell;
    if (gx < 0 || gy < 0 || gx >= t.nx - 1 || gy >= t.ny - 1) {
        const double e = 0.5;
        *sx = (terrainHeight(t, x + e, y) - terrainHeight(t, x - e, y)) / (2 * e);
        *sy = (terrainHeight(t, x, y + e) - terrainHeight(t, x, y - e)) / (2 * e);
        return terrainHeight(t, x, y);
    }
    // The slopes are the exact derivatives of the blend terrainHeight uses, from the same four
    // corners.
    const int ix = int(gx), iy = int(gy);
    const double fx = gx - ix, fy = gy - iy;
    const float* r0 = &t.heights[size_t(iy) * t.nx + ix];
    const float* r1 = r0 + t.nx;
    *sx = ((r0[1] - r0[0]) * (1 - fy) + (r1[1] - r1[0]) * fy) / t.cell;
    *sy = ((r1[0] - r0[0]) * (1 - fx) + (r1[1] - r0[1]) * fx) / t.cell;
    const double a = r0[0] + (r0[1] - r0[0]) * fx, b = r1[0] + (r1[1] - r1[0]) * fx;
    return a + (b - a) * fy;
}

uint8_t terrainType(const HoleTerrain& t, double x, double y) {
    // Codes cannot be blended, so the nearest grid point decides.
    const int ix = int(std::lround((x - t.minX) / t.cell)),
              iy = int(std::lround((y - t.minY) / t.cell));
    if (ix < 0 || iy < 0 || ix >= t.nx || iy >= t.ny) return GroundFar;
    return t.types[size_t(iy) * t.nx + ix];
}

double terrainShadow(const HoleTerrain& t, double x, double y) {
    const double gx = (x - t.minX) / t.cell, gy = (y - t.minY) / t.cell;
    if (gx < 0 || gy < 0 || gx >= t.nx - 1 || gy >= t.ny - 1) return 0;
    const int ix = int(gx), iy = int(gy);
    const double fx = gx - ix, fy = gy - iy;
    const uint8_t* r0 = &t.shadow[size_t(iy) * t.nx + ix];
    const uint8_t* r1 = r0 + t.nx;
    const double a = r0[0] + (r0[1] - r0[0]) * fx, b = r1[0] + (r1[1] - r1[0]) * fx;
    return (a + (b - a) * fy) / 255.0;
}

double alongLine(const HoleTerrain& t, double x, double y) {
    double along, offset;
    lineProject(t.hole->line, {x, y}, &along, &offset);
    return along;
}

static void plantTrees(const HoleTerrain& t, std::vector<TreeShape>* out) {
    const CourseHole& h = *t.hole;
    // Fills in a tree's shape from height and kind; salt varies it. A 10 yard tree of nonzero kind
    // has a crown of radius 2.2 starting at 1.8, one of kind 0 a broader crown that starts higher.
    // Its base is read from the height grid, which must be complete.
    auto add = [&](Vec2 at, double height, int kind, uint32_t salt) {
        TreeShape s;
        s.at = at;
        s.base = terrainHeight(t, at.x, at.y);
        s.height = height;
        s.kind = kind;
        s.crownRadius = kind ? height * 0.22 : height * (0.3 + 0.08 * hash01(salt, 3, 9));
        s.crownBottom = kind ? height * 0.18 : height * (0.32 + 0.1 * hash01(salt, 4, 9));
        s.trunkRadius = 0.18 + 0.06 * hash01(salt, 5, 9);
        const double v = hash01(salt, 6, 9);
        if (kind)
            s.tint[0] = 0.05f, s.tint[1] = float(0.20 + 0.06 * v), s.tint[2] = 0.09f;
        else
            s.tint[0] = float(0.10 + 0.08 * v), s.tint[1] = float(0.28 + 0.10 * v),
            s.tint[2] = float(0.06 + 0.03 * v);
        out->push_back(s);
    };
    for (const Tree& tr : h.trees) add(tr.at, tr.height, tr.kind, uint32_t(out->size()) * 7 + 1);
    // Woods: jittered lattice wherever the ground is woods, and a belt behind the bounds.
    const double step = 6.5;
    const uint32_t seed = uint32_t(h.treeSeed) * 1000u + uint32_t(h.number);
    for (double y = t.minY; y <= t.maxY; y += step) {
        for (double x = t.minX; x <= t.maxX; x += step) {
            const uint32_t ix = uint32_t(int32_t(std::floor(x))),
                           iy = uint32_t(int32_t(std::floor(y)));
            // The factor 0.9 keeps the shift under half a step, so neighbours do not swap places,
            // and hashing the position makes it repeatable.
            const Vec2 at = {x + (hash01(ix, iy, seed) - 0.5) * step * 0.9,
                             y + (hash01(iy, ix, seed + 1) - 0.5) * step * 0.9};
            const uint8_t type = classifyPoint(t, at.x, at.y);
            bool plant = false;
            if (type == GT_WOODS) plant = hash01(ix, iy, seed + 2) < 0.85;
            if (type == GT_OUT_OF_BOUNDS) {
                double along, offset;
                lineProject(h.line, at, &along, &offset);
                const double outside = std::fabs(offset) - h.bounds;
                plant = outside < 45 && hash01(ix, iy, seed + 3) < 0.7;
            }
            if (!plant) continue;
            // Keep trees off the ground that must be open.
            bool clear = true;
            // Looks at six points 2.5 yards around the trunk, and one on open ground is enough to
            // drop the tree. Points off the map count as open, so lattice trees keep clear of the
            // map's edge.
            for (double a = 0; a < 6.28 && clear; a += 1.05) {
                const uint8_t near =
                    classifyPoint(t, at.x + 2.5 * std::cos(a), at.y + 2.5 * std::sin(a));
                if (near != GT_WOODS && near != GT_OUT_OF_BOUNDS && near != GT_ROUGH) clear = false;
            }
            if (!clear) continue;
            const double height = 9 + 7 * hash01(ix, iy, seed + 4);
            add(at, height, hash01(ix, iy, seed + 5) < 0.3 ? 1 : 0, ix * 31u + iy);
        }
    }
}

static void bucketTrees(HoleTerrain* t) {
    t->tgx = int((t->maxX - t->minX) / 8) + 1;
    t->tgy = int((t->maxY - t->minY) / 8) + 1;
    std::vector<std::vector<int>> cells(size_t(t->tgx) * t->tgy);
    for (size_t i = 0; i < t->trees.size(); i++) {
        const TreeShape& s = t->trees[i];
        // A tree is listed in each cell that its crown's box touches, with half a yard to spare,
        // so the cell holding a point lists the trees whose crowns reach over it.
        const double r = s.crownRadius + 0.5;
        int x0 = int((s.at.x - r - t->minX) / 8), x1 = int((s.at.x + r - t->minX) / 8);
        int y0 = int((s.at.y - r - t->minY) / 8), y1 = int((s.at.y + r - t->minY) / 8);
        x0 = std::clamp(x0, 0, t->tgx - 1), x1 = std::clamp(x1, 0, t->tgx - 1);
        y0 = std::clamp(y0, 0, t->tgy - 1), y1 = std::clamp(y1, 0, t->tgy - 1);
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) cells[size_t(y) * t->tgx + x].push_back(int(i));
    }
    t->treeGrid.assign(cells.size() + 1, 0);
    t->treeIndex.clear();
    // Flattens the lists: cell c owns treeIndex from treeGrid[c] up to treeGrid[c + 1]. Cells of
    // 2, 0 and 1 trees give 0, 2, 2, 3, where the extra last entry closes the final cell.
    for (size_t c = 0; c < cells.size(); c++) {
        t->treeGrid[c] = int(t->treeIndex.size());
        t->treeIndex.insert(t->treeIndex.end(), cells[c].begin(), cells[c].end());
    }
    t->treeGrid[cells.size()] = int(t->treeIndex.size());
}

static void castShadows(HoleTerrain* t) {
    t->shadow.assign(size_t(t->nx) * t->ny, 0);
    // sunDir keeps its vertical part at index 1, which is named sz here.
    const double sx = t->sunDir[0], sz = t->sunDir[1], sy = t->sunDir[2];
    const double horiz = std::hypot(sx, sy);
    // cot is the yards a shadow travels per yard of height, 1 for a sun at 45 degrees. A sun on
    // the horizon or straight overhead would divide by zero.
    const double ux = sx / horiz, uy = sy / horiz, cot = horiz / sz;
    for (const TreeShape& s : t->trees) {
        const double centre = s.crownBottom + (s.height - s.crownBottom) * 0.5;
        // The crown's shadow is an ellipse about the point where its centre's shadow meets the
        // ground, taken as level with the foot.
        const double cx = s.at.x - ux * centre * cot, cy = s.at.y - uy * centre * cot;
        const double ra =
            (s.height - s.crownBottom) * 0.5 * cot + s.crownRadius * 0.4; // along the sun
        const double rb = s.crownRadius;
        const double reach = std::max(ra, rb) + 1;
        const int x0 = std::max(0, int((std::min(cx, s.at.x) - reach - t->minX) / t->cell));
        const int x1 =
            std::min(t->nx - 1, int((std::max(cx, s.at.x) + reach - t->minX) / t->cell) + 1);
        const int y0 = std::max(0, int((std::min(cy, s.at.y) - reach - t->minY) / t->cell));
        const int y1 =
            std::min(t->ny - 1, int((std::max(cy, s.at.y) + reach - t->minY) / t->cell) + 1);
        for (int gy = y0; gy <= y1; gy++) {
            for (int gx = x0; gx <= x1; gx++) {
                const double px = t->minX + gx * t->cell, py = t->minY + gy * t->cell;
                const double dx = px - cx, dy = py - cy;
                const double a = (dx * ux + dy * uy) / ra, b = (dx * uy - dy * ux) / rb;
                double v = 1 - smoothstep(0.75, 1.0, std::sqrt(a * a + b * b));
                // The trunk's shadow from its foot to the crown's.
                const double tx = px - s.at.x, ty = py - s.at.y;
                const double along = -(tx * ux + ty * uy), across = std::fabs(tx * uy - ty * ux);
                if (along > 0 && along < centre * cot && across < s.trunkRadius * 1.2)
                    v = std::max(v, 0.9);
                uint8_t& cell = t->shadow[size_t(gy) * t->nx + gx];
                // Overlapping shadows keep the darker value instead of adding up, so the byte
                // cannot overflow.
                cell = uint8_t(std::max<double>(cell, v * 230));
            }
        }
    }
}

// Must run again after trees is changed: treeIndex holds positions in it, and the shadows are
// drawn from it.
void rebuildTreeData(HoleTerrain* t) {
    bucketTrees(t);
    castShadows(t);
}

// Keeps a pointer to hole, which must outlive t. The extents, cell and farCell are read and not
// set here, so the caller fills them in first.
void buildTerrain(const CourseHole& hole, const Course& course, HoleTerrain* t) {
    t->hole = &hole;
    t->number = hole.number;
    const double az = course.sunAzimuth * M_PI / 180, el = course.sunElevation * M_PI / 180;
    t->sunDir[0] = std::cos(el) * std::cos(az);
    t->sunDir[1] = std::sin(el);
    t->sunDir[2] = std::cos(el) * std::sin(az);
    int water = 0;
    // Water levels come before the grid, since featureHeight reads them.
    for (const Area& a : hole.areas)
        if (a.kind == AREA_WATER)
            t->waterHeight[water++ & 63] =
                baseHeight(hole, a.shape.c.x, a.shape.c.y) + hole.waterLevel;
    t->nx = int((t->maxX - t->minX) / t->cell) + 1;
    t->ny = int((t->maxY - t->minY) / t->cell) + 1;
    t->heights.assign(size_t(t->nx) * t->ny, 0);
    t->types.assign(size_t(t->nx) * t->ny, 0);
    t->along.assign(size_t(t->nx) * t->ny, 0);
    t->offset.assign(size_t(t->nx) * t->ny, 0);
    for (int gy = 0; gy < t->ny; gy++)
        for (int gx = 0; gx < t->nx; gx++) {
            const double x = t->minX + gx * t->cell, y = t->minY + gy * t->cell;
            const size_t at = size_t(gy) * t->nx + gx;
            double along, offset;
            lineProject(hole.line, {x, y}, &along, &offset);
            t->along[at] = float(along);
            t->offset[at] = float(offset);
            t->heights[at] = float(featureHeight(*t, x, y));
            t->types[at] = classifyPlaced(*t, x, y, along, offset);
        }
    t->farX0 = t->minX - 1500, t->farY0 = t->minY - 1500;
    t->farNx = int((t->maxX - t->minX + 3000) / t->farCell) + 2;
    t->farNy = int((t->maxY - t->minY + 3000) / t->farCell) + 2;
    t->farHeights.assign(size_t(t->farNx) * t->farNy, 0);
    for (int gy = 0; gy < t->farNy; gy++)
        for (int gx = 0; gx < t->farNx; gx++)
            t->farHeights[size_t(gy) * t->farNx + gx] =
                float(farFunction(*t, t->farX0 + gx * t->farCell, t->farY0 + gy * t->farCell));
    // Read back from the finished grid, so the pin stands on the surface that terrainHeight
    // reports.
    t->pinHeight = terrainHeight(*t, hole.pin.x, hole.pin.y);
    t->trees.clear();
    plantTrees(*t, &t->trees);
    rebuildTreeData(t);
}
