/*
 * Renders a hole's terrain, trees and flagstick from a camera into colour, distance and kind for
 * each pixel. renderView casts rays through sample buffers in two stages: ground and sky first,
 * column by column from the bottom up, then objects drawn over them. Both stages share one
 * distance buffer, so an object replaces a sample only where it is nearer. The helpers above it
 * find hits (marchTerrain, sphereHit, trunkHit) and colour them (shadeGround, shadeTree,
 * skyColour, fog). At the end the samples are reduced to the output size.
 */
#include "tools/discbuild/render_view.h"

#include <algorithm>
#include <cmath>

#include "game/course/ground.h"

namespace {

// A point or direction with h as the height; x and y lie in the ground plane.
struct V3 {
    double x, h, y;
};
V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.h + b.h, a.y + b.y};
}
V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.h - b.h, a.y - b.y};
}
V3 operator*(V3 a, double s) {
    return {a.x * s, a.h * s, a.y * s};
}
double dot(V3 a, V3 b) {
    return a.x * b.x + a.h * b.h + a.y * b.y;
}
// A zero vector comes back unchanged instead of being divided by zero.
V3 unit(V3 a) {
    const double l = std::sqrt(dot(a, a));
    return l > 0 ? a * (1 / l) : a;
}
// The inputs are 16.16 fixed point: 65536 becomes 1.0.
V3 fromFixed(const FixedVec& v) {
    return {v.x / 65536.0, v.height / 65536.0, v.y / 65536.0};
}

struct Rgb {
    double r, g, b;
};
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(Rgb a, double s) {
    return {a.r * s, a.g * s, a.b * s};
}

double clamp01(double v) {
    return v < 0 ? 0 : v > 1 ? 1 : v;
}
// Eases from 0 at a to 1 at b with flat ends; a and b must differ. With a 0, b 1 and x 0.25 it
// gives 0.0625 * 2.5 = 0.156.
double smoothstep(double a, double b, double x) {
    const double t = clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// What the shading helpers need for one render. The terrain is only pointed to, so it must outlive
// the scene.
struct Scene {
    const HoleTerrain* t;
    V3 eye;
    V3 sun;
    Rgb sunColour = {1.0, 0.96, 0.86};
    Rgb skyAmbient = {0.52, 0.60, 0.72};
    Rgb haze = {0.72, 0.80, 0.88};
};

// Colour of the sky along a unit direction: a gradient by height, a glow around the sun, then
// clouds. Water reflections use it too, so it must accept directions that did not come from the
// camera.
Rgb skyColour(const Scene& s, V3 d) {
    // Directions below the horizon take the horizon colour; a negative base would also make the
    // pow below return NaN.
    const double e = std::max(d.h, 0.0);
    Rgb horizon = {0.80, 0.86, 0.92}, zenith = {0.26, 0.46, 0.82};
    Rgb c = mix(horizon, zenith, std::pow(e, 0.55));
    const double sunDot = dot(d, s.sun);
    c = mix(c, {1.0, 0.97, 0.88}, 0.35 * std::pow(std::max(sunDot, 0.0), 24.0));
    // The clouds lie on a flat layer at height 700, and k is the distance along the ray to it.
    // Near the horizon k grows without bound, hence the limit here and the fade-in from 0.01 to
    // 0.12 below.
    if (d.h > 0.01) {
        const double k = (700.0 - s.eye.h) / d.h;
        const double px = s.eye.x + d.x * k, py = s.eye.y + d.y * k;
        const double n = fbm(px / 520.0, py / 520.0, 5, 4242u);
        double cover = smoothstep(0.48, 0.72, n);
        cover *= smoothstep(0.01, 0.12, d.h);
        if (cover > 0) {
            const double lit = 0.75 + 0.25 * fbm(px / 260.0 + 3.1, py / 260.0, 3, 777u);
            Rgb cloud = {0.96 * lit, 0.96 * lit, 0.98 * lit};
            c = mix(c, cloud, cover * 0.92);
        }
    }
    return c;
}

double heightAt(const Scene& s, double x, double y) {
    return terrainHeight(*s.t, x, y);
}

// The ground type at a point, exact near boundaries.
uint8_t groundAt(const Scene& s, double x, double y) {
    const HoleTerrain& t = *s.t;
    const double gx = (x - t.minX) / t.cell, gy = (y - t.minY) / t.cell;
    // The last row and column are left out because the code below also reads the neighbours at ix
    // + 1 and iy + 1.
    if (gx < 0 || gy < 0 || gx >= t.nx - 1 || gy >= t.ny - 1) return GroundFar;
    const int ix = int(gx), iy = int(gy);
    const uint8_t* r0 = &t.types[size_t(iy) * t.nx + ix];
    const uint8_t a = r0[0];
    // When all four corners of the cell agree, their type is returned without the costlier
    // classification.
    if (a == r0[1] && a == r0[t.nx] && a == r0[t.nx + 1]) return a;
    // On an edge: the exact type, with the place along the line from the grid.
    const size_t at = size_t(iy) * t.nx + ix;
    const double fx = gx - ix, fy = gy - iy;
    // Bilinear interpolation: along x on the cell's two rows, then between them along y. Corners 0
    // and 4 on one row, 8 and 12 on the next, give 6 in the middle.
    auto lerp = [&](const std::vector<float>& v) {
        const double p = v[at] + (v[at + 1] - v[at]) * fx,
                     q = v[at + t.nx] + (v[at + t.nx + 1] - v[at + t.nx]) * fx;
        return p + (q - p) * fy;
    };
    return classifyPlaced(t, x, y, lerp(t.along), lerp(t.offset));
}

bool isFairway(uint8_t g) {
    return g == GT_FAIRWAY1 || g == GT_FAIRWAY2;
}

// Base colour of a ground type, varied by noise at three sizes; light and shadow come later in
// shadeGround.
Rgb groundAlbedo(const Scene& s, uint8_t g, double x, double y, double dist) {
    // The finest noise fades out by distance 220, where it would be smaller than a sample and
    // flicker, and is not computed beyond that.
    const double detail = clamp01(1.0 - dist / 220.0);
    const double fine = detail > 0 ? valueNoise(x * 1.7, y * 1.7, 31u) - 0.5 : 0;
    const double mid = valueNoise(x / 6.0, y / 6.0, 37u) - 0.5;
    const double broad = valueNoise(x / 25.0, y / 25.0, 41u) - 0.5;
    Rgb c;
    switch (g) {
    case GT_FAIRWAY1:
        c = {0.30, 0.60, 0.18};
        break;
    case GT_FAIRWAY2:
        c = {0.24, 0.52, 0.14};
        break;
    case GT_TEE1:
        c = {0.30, 0.62, 0.18};
        break;
    case GT_TEE2:
        c = {0.26, 0.56, 0.16};
        break;
    case GT_GREEN:
        c = {0.30, 0.66, 0.20};
        break;
    case GT_OUTERGREEN:
        c = {0.26, 0.57, 0.16};
        break;
    case GT_BUNKER1:
    case GT_BUNKER2:
    case GT_BUNKER3:
        c = {0.86, 0.78, 0.58};
        break;
    case GT_PATH:
        c = {0.56, 0.52, 0.45};
        break;
    case GT_WOODS:
        c = {0.20, 0.28, 0.10};
        break;
    case GT_WATERSIDE:
        c = {0.17, 0.38, 0.12};
        break;
    case GT_OUT_OF_BOUNDS:
        c = {0.19, 0.40, 0.12};
        break;
    // Ground outside the grid gets a blotchy canopy colour and returns early, skipping the
    // variation below.
    case GroundFar: {
        const double canopy = fbm(x / 5.0, y / 5.0, 3, 55u);
        c = scale(Rgb{0.13, 0.26, 0.09}, 0.6 + 0.8 * canopy);
        return c;
    }
    default:
        c = {0.20, 0.43, 0.12};
        break; // rough
    }
    double v = 1.0;
    if (g == GT_ROUGH || g == GT_OUT_OF_BOUNDS || g == GT_WATERSIDE)
        v += 0.35 * fine * detail + 0.22 * mid + 0.12 * broad;
    else if (g == GT_WOODS)
        v += 0.5 * fine * detail + 0.3 * mid;
    else if (g == GT_BUNKER1 || g == GT_BUNKER2 || g == GT_BUNKER3 || g == GT_PATH)
        v += 0.12 * fine * detail + 0.06 * mid;
    else
        v += 0.08 * fine * detail + 0.07 * mid + 0.05 * broad;
    // The first cut of rough next to the fairway is lighter.
    if (g == GT_ROUGH) {
        const HoleTerrain& t = *s.t;
        const double gx = (x - t.minX) / t.cell, gy = (y - t.minY) / t.cell;
        // The probes reach four cells each way, so this margin keeps them inside the grid.
        if (gx >= 4 && gy >= 4 && gx < t.nx - 5 && gy < t.ny - 5) {
            const int ix = int(gx), iy = int(gy);
            bool near = false;
            // Probes a 3 x 3 pattern at offsets -4, 0 and 4 and stops at the first fairway cell.
            for (int d = -4; d <= 4 && !near; d += 4)
                for (int e = -4; e <= 4 && !near; e += 4)
                    near = isFairway(t.types[size_t(iy + d) * t.nx + ix + e]);
            if (near) c = mix(c, {0.26, 0.50, 0.15}, 0.6);
        }
    }
    return scale(c, v);
}

Rgb shadeGround(const Scene& s, V3 p, V3 d, double dist) {
    const HoleTerrain& t = *s.t;
    const uint8_t g = groundAt(s, p.x, p.y);
    double hx, hy;
    terrainSlope(t, p.x, p.y, &hx, &hy);
    // The normal of a height field: the slopes negated, with 1 for the height, then normalised.
    // Level ground gives straight up.
    V3 n = unit({-hx, 1, -hy});
    const double shadow = terrainShadow(t, p.x, p.y);
    // Water ignores the terrain slope; two noise values tilt an upright normal slightly to make
    // ripples.
    if (g == GT_WATER) {
        const double ripple = valueNoise(p.x * 1.3, p.y * 0.6, 91u) - 0.5;
        V3 rn = unit({ripple * 0.08, 1, (valueNoise(p.x * 0.7, p.y * 1.5, 92u) - 0.5) * 0.08});
        // Mirrors the view ray about the rippled normal; the sky colour and the sun's glint are
        // both looked up along this reflection.
        V3 r = d - rn * (2 * dot(d, rn));
        const double cosi = std::fabs(dot(d, rn));
        // Reflection grows as the view flattens. Looking straight down gives 0.08, so with the
        // 0.25 added the sky's share is 0.33; at a grazing angle the sum passes 1 and is clamped.
        const double fresnel = 0.08 + 0.8 * std::pow(1 - cosi, 4);
        Rgb deep = {0.05, 0.16, 0.24};
        Rgb c = mix(deep, skyColour(s, r), clamp01(fresnel + 0.25));
        const double glint = std::pow(std::max(dot(r, s.sun), 0.0), 200.0);
        c = mix(c, {1, 1, 0.95}, clamp01(glint * 2) * (1 - shadow));
        return scale(c, 1 - 0.35 * shadow);
    }
    Rgb a = groundAlbedo(s, g, p.x, p.y, dist);
    const double lambert = std::max(dot(n, s.sun), 0.0);
    // Full shadow still leaves a quarter of the direct sun, and the ambient part is not shadowed
    // at all.
    const double light = (1 - 0.75 * shadow) * lambert;
    const double amb = 0.42 + 0.12 * n.h;
    return {a.r * (amb * s.skyAmbient.r + light * s.sunColour.r * 0.85),
            a.g * (amb * s.skyAmbient.g + light * s.sunColour.g * 0.85),
            a.b * (amb * s.skyAmbient.b + light * s.sunColour.b * 0.85)};
}

// Blends towards the haze exponentially: about 7 percent at distance 100 and 63 percent at 1300.
Rgb fog(const Scene& s, Rgb c, double dist) {
    return mix(c, s.haze, clamp01(1 - std::exp(-dist / 1300.0)));
}

// Ray against the terrain from t0; the hit distance or -1.
double marchTerrain(const Scene& s, V3 d, double t0, double tmax) {
    // Walks the ray in small steps until it is no longer above the ground, then narrows down the
    // crossing. The direction must have unit length for t to be a distance.
    double t = t0;
    double prevT = t,
           prevGap = (s.eye.h + d.h * t) - heightAt(s, s.eye.x + d.x * t, s.eye.y + d.y * t);
    // The start is already at or under the ground, so it counts as the hit.
    if (prevGap <= 0) return t;
    while (t < tmax) {
        // Steps widen with distance, since errors far away cover less of the picture: 0.08 up to t
        // = 20, then 0.4 at t = 100.
        const double step = std::max(0.08, t * 0.004);
        t += step;
        const double gap = (s.eye.h + d.h * t) - heightAt(s, s.eye.x + d.x * t, s.eye.y + d.y * t);
        if (gap <= 0) {
            // lo stays above the ground and hi at or below it. Each round tries the point where a
            // straight line between the two gaps crosses zero: gap 0.3 at 100 and -0.1 at 100.4
            // give 100.3.
            double lo = prevT, hi = t, glo = prevGap, ghi = gap;
            for (int i = 0; i < 5; i++) {
                const double m = lo + (hi - lo) * glo / (glo - ghi);
                const double gm =
                    (s.eye.h + d.h * m) - heightAt(s, s.eye.x + d.x * m, s.eye.y + d.y * m);
                if (std::fabs(gm) < 2e-4) return m;
                if (gm > 0)
                    lo = m, glo = gm;
                else
                    hi = m, ghi = gm;
                if (hi - lo < 1e-4) break;
            }
            return lo + (hi - lo) * glo / (glo - ghi + 1e-12);
        }
        // Saved before the extra stride below, so the bracket still covers the stretch it jumps
        // over.
        prevT = t, prevGap = gap;
        // Far from the ground the step can grow with the gap.
        if (gap > 3 && d.h >= -0.02) t += std::min(gap * 0.5, t * 0.02);
    }
    return -1;
}

// Solves the quadratic for a ray of unit direction, so its leading factor is 1. tn is written only
// on a hit.
bool sphereHit(V3 e, V3 d, V3 c, double r, double* tn) {
    const V3 o = e - c;
    const double b = dot(o, d), cc = dot(o, o) - r * r;
    const double disc = b * b - cc;
    if (disc < 0) return false;
    const double q = std::sqrt(disc);
    double t = -b - q;
    // With the near crossing behind or right at the eye, the far one counts, so an eye inside the
    // sphere still sees its wall.
    if (t < 0.05) t = -b + q;
    if (t < 0.05) return false;
    *tn = t;
    return true;
}

// Intersects a vertical cylinder by working in the ground plane alone and then checking the
// height. The flagpole uses it too.
bool trunkHit(V3 e, V3 d, V3 base, double r, double top, double* tn) {
    const double ox = e.x - base.x, oy = e.y - base.y;
    const double a = d.x * d.x + d.y * d.y;
    // A vertical ray has no direction in the ground plane, and a is the divisor below.
    if (a < 1e-12) return false;
    const double b = ox * d.x + oy * d.y, c = ox * ox + oy * oy - r * r;
    const double disc = b * b - a * c;
    if (disc < 0) return false;
    const double t = (-b - std::sqrt(disc)) / a;
    if (t < 0.05) return false;
    const double h = e.h + d.h * t;
    // The cylinder may reach 0.3 under its base, which closes the gap where the ground falls away
    // around the foot.
    if (h < base.h - 0.3 || h > base.h + top) return false;
    *tn = t;
    return true;
}

// The crown of a tree as a cluster of spheres.
int crownSpheres(const TreeShape& tr, V3* c, double* r) {
    const double span = tr.height - tr.crownBottom;
    const V3 foot = {tr.at.x, tr.base, tr.at.y};
    // The hash seed comes from the position alone, so a tree keeps the same crown in every view.
    const uint32_t salt = uint32_t(int32_t(tr.at.x * 16)) * 7u + uint32_t(int32_t(tr.at.y * 16));
    // This kind is a stack of four spheres that taper upwards, from about 0.96 of the crown radius
    // at the bottom to 0.39 at the top.
    if (tr.kind == 1) {
        for (int i = 0; i < 4; i++) {
            const double f = (i + 0.5) / 4;
            r[i] = tr.crownRadius * (1.05 - 0.75 * f);
            c[i] = foot + V3{0, tr.crownBottom + span * (0.12 + 0.78 * f), 0};
        }
        return 4;
    }
    const double R = tr.crownRadius;
    // Other kinds have one central sphere and four around it, one per quarter turn, shifted in
    // angle and height by the hash. The callers' arrays must hold these five.
    c[0] = foot + V3{0, tr.crownBottom + span * 0.5, 0};
    r[0] = std::min(R * 0.82, span * 0.5);
    for (int i = 0; i < 4; i++) {
        const double a = (i + hash01(salt, uint32_t(i), 3u)) * M_PI / 2;
        const double h = tr.crownBottom + span * (0.35 + 0.35 * hash01(salt, uint32_t(i), 4u));
        c[i + 1] = foot + V3{std::cos(a) * R * 0.42, h, std::sin(a) * R * 0.42};
        r[i + 1] = std::min(R * 0.62, span * 0.4);
    }
    return 5;
}

// The trunk gets plain bark; the crown gets leaf and clump noise, which include the height so the
// pattern also changes up the tree.
Rgb shadeTree(const Scene& s, const TreeShape& tr, V3 p, V3 n, bool trunk, double dist) {
    const double lambert = std::max(dot(n, s.sun), 0.0);
    if (trunk) {
        Rgb bark = {0.28, 0.20, 0.13};
        return scale(bark, 0.45 + 0.7 * lambert);
    }
    const double detail = clamp01(1.0 - dist / 260.0);
    const double leaves = valueNoise(p.x * 2.2 + p.h, p.y * 2.2 - p.h * 0.7, 61u);
    const double clumps = valueNoise(p.x * 0.7 + p.h * 0.5, p.y * 0.7, 62u);
    Rgb c = {tr.tint[0], tr.tint[1], tr.tint[2]};
    const double v = 0.65 + 0.5 * (clumps - 0.5) + 0.6 * detail * (leaves - 0.5);
    // Lower and inner parts of the crown are darker.
    const double height =
        (p.h - tr.base - tr.crownBottom) / std::max(0.1, tr.height - tr.crownBottom);
    // Runs from 0.6 at the bottom of the crown to 1 at its top and dims ambient and direct light
    // alike.
    const double occl = 0.6 + 0.4 * clamp01(height);
    const double light = 0.32 * occl + 0.95 * lambert * occl;
    return scale(c, v * light * 1.45);
}

} // namespace

// Fills out completely, replacing earlier contents. Width, height, samples and scale must be
// positive, and the three camera axes must not lie in one plane, because their matrix is inverted.
void renderView(const HoleTerrain& t, const ViewCamera& cam, const RenderOptions& opt,
                RenderOutput* out) {
    Scene s;
    s.t = &t;
    // The eye is brought into the terrain's units here; the hit tests and distances below all use
    // those.
    s.eye = {cam.eye.x / YardUnits, cam.eye.height / YardUnits, cam.eye.y / YardUnits};
    s.sun = {t.sunDir[0], t.sunDir[1], t.sunDir[2]};
    const V3 left = fromFixed(cam.leftAxis), up = fromFixed(cam.upAxis),
             back = fromFixed(cam.backAxis);
    const int W = opt.width, H = opt.height, S = opt.samples;
    // S samples a pixel: S sub-columns, sub-column i offset by i / S of a pixel down as well.
    const int SW = W * S, SH = H;
    // With 4 samples and scale 1, sub-column 5 belongs to pixel 1 and lies at x + 0.25 and y +
    // 0.25, so the samples of a pixel run along a diagonal.
    auto sampleX = [&](int cx) { return (cx / double(S)) / opt.scale; };
    auto sampleY = [&](int cx, int cy) { return (cy + double(cx % S) / S) / opt.scale; };
    std::vector<float> col(size_t(SW) * SH * 3), dist(size_t(SW) * SH);
    std::vector<uint8_t> kind(size_t(SW) * SH);
    // View pixel (sx, sy): the direction D that projectPoint maps to it, with the camera's
    // axes as they are (not quite unit length): D.left = -a, D.up = -b, D.back = -1.
    const double m[3][3] = {{left.x, left.h, left.y}, {up.x, up.h, up.y}, {back.x, back.h, back.y}};
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    double inv[3][3];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            // The inverse as cofactors over the determinant. The swapped indices do the
            // transposing, and taking them modulo 3 brings the alternating signs with it.
            inv[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
        }
    auto rayFor = [&](double sx, double sy) {
        const double a = (sx - ProjectCentreX) / FocalLength,
                     b = (sy - ProjectCentreY) / FocalLength;
        const double r[3] = {-a, -b, -1};
        V3 d = {inv[0][0] * r[0] + inv[0][1] * r[1] + inv[0][2] * r[2],
                inv[1][0] * r[0] + inv[1][1] * r[1] + inv[1][2] * r[2],
                inv[2][0] * r[0] + inv[2][1] * r[1] + inv[2][2] * r[2]};
        // Normalising makes every ray parameter a true distance, so hits of ground, trees and flag
        // can be compared.
        return unit(d);
    };
    const double tmax = 1400;
    for (int cx = 0; cx < SW; cx++) {
        const double sx = sampleX(cx);
        double tPrev = 0.2;
        // Goes upwards because a higher ray meets the ground no nearer than the one below it; each
        // search can then start from the last hit.
        for (int cy = SH - 1; cy >= 0; cy--) {
            const double sy = sampleY(cx, cy);
            const V3 d = rayFor(sx, sy);
            const size_t at = size_t(cy) * SW + cx;
            // Starts slightly short of the last hit, at 199 after a hit at 200, to allow for the
            // error in that hit.
            double th = tPrev < 0 ? -1 : marchTerrain(s, d, std::max(0.2, tPrev * 0.995), tmax);
            Rgb c;
            // Once a ray misses, all higher rows of this column are taken as sky, filled in one
            // go, and the column ends.
            if (th < 0) {
                // The rest of the column up is sky: colours every fourth row, between them blended.
                for (int yy = cy; yy >= 0; yy--) {
                    const size_t o = size_t(yy) * SW + cx;
                    // A huge distance lets any object in front of the sky pass the depth test.
                    dist[o] = 1e9f;
                    kind[o] = SAMPLE_SKY;
                }
                auto put = [&](int row, Rgb shade) {
                    const size_t o = size_t(row) * SW + cx;
                    col[o * 3] = float(shade.r), col[o * 3 + 1] = float(shade.g),
                            col[o * 3 + 2] = float(shade.b);
                };
                Rgb below = skyColour(s, d);
                for (int yy = cy;;) {
                    put(yy, below);
                    if (yy == 0) break;
                    const int next = std::max(0, yy - 4);
                    const Rgb above = skyColour(s, rayFor(sx, sampleY(cx, next)));
                    // Rows between two computed ones get a quarter, a half and three quarters of
                    // the upper colour; the last group before row 0 may be shorter.
                    for (int k = yy - 1; k > next; k--)
                        put(k, mix(below, above, double(yy - k) / (yy - next)));
                    yy = next;
                    below = above;
                }
                break;
            } else {
                tPrev = th;
                const V3 p = s.eye + d * th;
                // Fog goes on after the lighting, so that distant shadows fade into the haze as
                // well.
                c = fog(s, shadeGround(s, p, d, th), th);
                dist[at] = float(th);
                kind[at] = SAMPLE_GROUND;
            }
            col[at * 3] = float(c.r), col[at * 3 + 1] = float(c.g), col[at * 3 + 2] = float(c.b);
        }
    }
    // Objects: trees and the flagstick, each over the samples its bounds cover.
    // Screen bounds of a box, clipped at a plane just in front of the eye.
    auto bounds = [&](V3 lo, V3 hi, int* x0, int* y0, int* x1, int* y1) {
        double mnx = 1e18, mny = 1e18, mxx = -1e18, mxy = -1e18;
        V3 corner[8];
        double w[8];
        for (int k = 0; k < 8; k++) {
            // Bits 0, 1 and 2 of k choose the high side in x, height and y: corner 5 is high in x
            // and y, low in height.
            corner[k] = {(k & 1) ? hi.x : lo.x, (k & 2) ? hi.h : lo.h, (k & 4) ? hi.y : lo.y};
            // Distance in front of the eye along the view axis; negative means behind.
            w[k] = -dot(corner[k] - s.eye, back);
        }
        const double nearW = 0.05;
        auto take = [&](V3 p) {
            double px = 0, py = 0;
            const V3 dd = p - s.eye;
            // The lower limit guards the divisions for points that rounding puts just short of the
            // near plane.
            const double ww = std::max(-dot(dd, back), nearW);
            // x is counted in sub-columns, hence the factor S; y is in rows.
            px = (ProjectCentreX - FocalLength * dot(dd, left) / ww) * opt.scale * S;
            py = (ProjectCentreY - FocalLength * dot(dd, up) / ww) * opt.scale;
            mnx = std::min(mnx, px), mxx = std::max(mxx, px), mny = std::min(mny, py),
            mxy = std::max(mxy, py);
        };
        bool any = false;
        for (int k = 0; k < 8; k++) {
            if (w[k] >= nearW) take(corner[k]), any = true;
            // Setting one clear bit leads to a neighbouring corner, so each of the 12 edges is
            // visited once.
            for (int b = 1; b < 8; b <<= 1) {
                const int j = k | b;
                if (j == k) continue;
                // An edge that passes through the near plane adds its crossing point. Without it,
                // a box partly behind the eye would get bounds that are too small.
                if ((w[k] >= nearW) != (w[j] >= nearW)) {
                    const double f = (nearW - w[k]) / (w[j] - w[k]);
                    take(corner[k] + (corner[j] - corner[k]) * f);
                    any = true;
                }
            }
        }
        // The box lies wholly behind the near plane. Below, the limits of 1e6 keep the conversions
        // to int in range, and the extra sample on each side covers rounding and the sub-column's
        // row offset.
        if (!any) return false;
        *x0 = std::max(0, int(std::floor(std::max(mnx, -1e6))) - 1),
        *y0 = std::max(0, int(std::floor(std::max(mny, -1e6))) - 1);
        *x1 = std::min(SW - 1, int(std::ceil(std::min(mxx, 1e6))) + 1),
        *y1 = std::min(SH - 1, int(std::ceil(std::min(mxy, 1e6))) + 1);
        return *x0 <= *x1 && *y0 <= *y1;
    };
    // Trees nearest first, so that what they hide is passed over by the depth test.
    std::vector<std::pair<double, const TreeShape*>> order;
    order.reserve(t.trees.size());
    for (const TreeShape& tr : t.trees) {
        const V3 c = V3{tr.at.x, tr.base + tr.height / 2, tr.at.y} - s.eye;
        // The pointers refer to t.trees, which stays unchanged during the render.
        order.push_back({std::sqrt(dot(c, c)), &tr});
    }
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : order) {
        const TreeShape& tr = *entry.second;
        // Wide enough for the outer crown spheres, which reach at most 0.42 + 0.62 = 1.04 crown
        // radii from the trunk's axis.
        const double R = tr.crownRadius * 1.15 + 0.3;
        const V3 lo = {tr.at.x - R, tr.base - 0.3, tr.at.y - R},
                 hi = {tr.at.x + R, tr.base + tr.height + 0.3, tr.at.y + R};
        // Behind the camera entirely: skip.
        const V3 mid = V3{tr.at.x, tr.base + tr.height / 2, tr.at.y} - s.eye;
        // Drops trees beyond the ray limit; those behind the eye are dropped by bounds.
        if (std::sqrt(dot(mid, mid)) > tmax) continue;
        int x0, y0, x1, y1;
        if (!bounds(lo, hi, &x0, &y0, &x1, &y1)) continue;
        V3 cs[5];
        double rs[5];
        const int nc = crownSpheres(tr, cs, rs);
        const V3 foot = {tr.at.x, tr.base, tr.at.y};
        // One sphere round the whole tree first.
        const V3 centre = {tr.at.x, tr.base + tr.height / 2, tr.at.y};
        // A sphere round the middle of the tree that encloses the box: R 3 and height 8 give the
        // root of 9 + 16, plus 0.3, so 5.3.
        const double bound = std::sqrt(R * R + tr.height * tr.height / 4) + 0.3;
        const double nearest = entry.first - bound;
        for (int cy = y0; cy <= y1; cy++) {
            for (int cx = x0; cx <= x1; cx++) {
                const size_t at = size_t(cy) * SW + cx;
                // Nothing on this tree can be nearer than nearest, so a sample already closer
                // needs no ray.
                if (dist[at] <= nearest) continue;
                const V3 d = rayFor(sampleX(cx), sampleY(cx, cy));
                // Starting from the stored distance makes each test below a depth test too; best
                // then shrinks to the nearest part hit.
                double best = dist[at], tn;
                // Rejects rays that miss the enclosing sphere, but not while the eye itself is
                // inside it.
                if (!sphereHit(s.eye, d, centre, bound, &tn) &&
                    dot(s.eye - centre, s.eye - centre) > bound * bound)
                    continue;
                int hit = -1;
                for (int i = 0; i < nc; i++)
                    if (sphereHit(s.eye, d, cs[i], rs[i], &tn) && tn < best) best = tn, hit = i;
                bool trunk = false;
                // The trunk runs 1.0 up into the crown, so no gap shows between the two.
                if (trunkHit(s.eye, d, foot, tr.trunkRadius, tr.crownBottom + 1.0, &tn) &&
                    tn < best)
                    best = tn, hit = 9, trunk = true;
                if (hit < 0) continue;
                const V3 p = s.eye + d * best;
                // The trunk's normal is horizontal. Its hit value only marks a hit and is no index
                // into cs, so the trunk flag must be checked first.
                V3 n = trunk ? unit({p.x - foot.x, 0, p.y - foot.y}) : unit(p - cs[hit]);
                Rgb c = fog(s, shadeTree(s, tr, p, n, trunk, best), best);
                col[at * 3] = float(c.r), col[at * 3 + 1] = float(c.g),
                         col[at * 3 + 2] = float(c.b);
                dist[at] = float(best);
                kind[at] = SAMPLE_OBJECT;
            }
        }
    }
    if (opt.flag) {
        const V3 foot = {t.hole->pin.x, t.pinHeight, t.hole->pin.y};
        const double pole = 2.4;
        int x0, y0, x1, y1;
        // The box takes in both the pole and the sheet, which reaches 0.55 to one side.
        if (bounds(foot - V3{0.8, 0.1, 0.8}, foot + V3{0.8, pole + 0.1, 0.8}, &x0, &y0, &x1, &y1)) {
            for (int cy = y0; cy <= y1; cy++)
                for (int cx = x0; cx <= x1; cx++) {
                    const size_t at = size_t(cy) * SW + cx;
                    const V3 d = rayFor(sampleX(cx), sampleY(cx, cy));
                    double tn = 0;
                    Rgb c = {0, 0, 0};
                    bool hit = false;
                    if (trunkHit(s.eye, d, foot, 0.035, pole, &tn) && tn < dist[at]) {
                        // Bands 0.3 high alternate up the pole: 0.4 above the foot gives 1.33,
                        // red, and 0.7 gives 2.33, which wraps to 0.33, white.
                        const double band = std::fmod((s.eye.h + d.h * tn - foot.h) / 0.3, 2.0);
                        c = band < 1 ? Rgb{0.95, 0.95, 0.92} : Rgb{0.85, 0.12, 0.10};
                        hit = true;
                    }
                    // The flag: a small sheet in the x-height plane at the pole's top.
                    if (std::fabs(d.y) > 1e-6) {
                        // Distance to the vertical plane through the pole; a ray parallel to it
                        // was excluded above. The sheet replaces the pole only where it is nearer.
                        const double tf = (foot.y - s.eye.y) / d.y;
                        const V3 p = s.eye + d * tf;
                        if (tf > 0.05 && tf < dist[at] && (!hit || tf < tn) && p.x >= foot.x &&
                            p.x <= foot.x + 0.55 && p.h <= foot.h + pole &&
                            p.h >= foot.h + pole - 0.38) {
                            tn = tf;
                            c = {0.92, 0.82, 0.10};
                            hit = true;
                        }
                    }
                    if (!hit) continue;
                    col[at * 3] = float(c.r), col[at * 3 + 1] = float(c.g),
                             col[at * 3 + 2] = float(c.b);
                    dist[at] = float(tn);
                    kind[at] = SAMPLE_OBJECT;
                }
        }
    }
    // Down to the output: colours averaged, distance and kind from each pixel's first sample.
    out->width = W, out->height = H;
    out->rgb.assign(size_t(W) * H * 3, 0);
    out->distance.assign(size_t(W) * H, 0);
    out->kind.assign(size_t(W) * H, 0);
    const float share = 1.0f / float(S);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            float r = 0, g = 0, b = 0;
            for (int i = 0; i < S; i++) {
                const size_t at = (size_t(y) * SW + size_t(x * S + i)) * 3;
                r += col[at], g += col[at + 1], b += col[at + 2];
            }
            const size_t o = size_t(y) * W + x;
            out->rgb[o * 3] = r * share, out->rgb[o * 3 + 1] = g * share,
                         out->rgb[o * 3 + 2] = b * share;
            // Distance is not averaged: ground at 100 beside sky at 1e9 would give a depth that
            // belongs to neither. The first sample has no offset, and its kind goes with its
            // distance.
            const size_t first = size_t(y) * SW + size_t(x * S);
            out->distance[o] = dist[first];
            out->kind[o] = kind[first];
        }
}
