/*
 * Turns a list of spheres into palette-indexed pictures, the figure itself and its shadow on the
 * ground. Both use one parallel view tilted down by 11 degrees, with the same pixels-per-metre
 * factor, so figure, shadow and projected points line up on the anchor. The figure is resolved
 * pixel by pixel with a depth buffer and then shaded from its material's ramp; the shadow is a
 * flat union of ellipses. Callers set the picture's width and height beforehand, and the drawing
 * fills in the pixels.
 */
#include "tools/discbuild/golfer_render.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double Pitch = 11.0 * 3.14159265358979323846 / 180.0;
const double SinP = std::sin(Pitch), CosP = std::cos(Pitch);

struct ViewPoint {
    double x, y, depth;
};

// k is pixels per metre. With k = 84, a point 1 m up lands about 82.5 pixels above the anchor, and
// one 1 m towards the target about 16 above it. Depth grows away from the viewer; the 0.5 puts the
// origin on the centre of the anchor pixel.
ViewPoint view(double x, double y, double z, double k, int ax, int ay) {
    // Right (1,0,0), up (0,cos,sin), forward (0,-sin,cos).
    double upward = y * CosP + z * SinP;
    double depth = -y * SinP + z * CosP;
    return {ax + 0.5 + x * k, ay + 0.5 - upward * k, depth * k};
}

} // namespace

// Indexed by GolferMaterial, so the order must match the enum. The ramps fill 2 to 30 without
// overlap, leaving 0 for transparent and 1 and 31 for the shadows.
const GolferRamp GolferRamps[GM_COUNT] = {
    {2, 4},  // skin
    {6, 5},  // shirt
    {11, 5}, // trousers or skirt
    {16, 3}, // shoes
    {19, 3}, // hair
    {22, 3}, // cap or visor
    {25, 2}, // shaft
    {27, 3}, // club head
    {30, 1}, // glove
};

void buildGolferPalette(bool female, uint8_t* pal) {
    struct Rgb {
        double r, g, b;
    };
    // Base colours (0..63) per material, male then female.
    static const Rgb Base[2][GM_COUNT] = {
        {{58, 42, 32},
         {50, 10, 10},
         {12, 14, 26},
         {56, 56, 54},
         {22, 14, 8},
         {60, 60, 58},
         {44, 44, 46},
         {18, 18, 22},
         {62, 62, 62}},
        {{60, 45, 36},
         {20, 38, 58},
         {60, 60, 56},
         {58, 58, 58},
         {50, 40, 16},
         {58, 16, 30},
         {44, 44, 46},
         {40, 40, 44},
         {62, 62, 62}},
    };
    for (int i = 0; i < 768; i++) pal[i] = 0;
    const Rgb* base = Base[female ? 1 : 0];
    for (int m = 0; m < GM_COUNT; m++) {
        const GolferRamp& r = GolferRamps[m];
        for (int s = 0; s < r.count; s++) {
            double t = r.count > 1 ? double(s) / (r.count - 1) : 1.0;
            // Runs from 0.42 to 1.04 of the base: skin red 58 gives 24 at the dark end and 60 at
            // the light end. Glove white, 62 * 1.04 = 64.48, needs the clamp to stay within 6
            // bits.
            double light = 0.42 + 0.62 * t;
            uint8_t* c = pal + 3 * (r.first + s);
            c[0] = uint8_t(std::clamp(base[m].r * light, 0.0, 63.0));
            c[1] = uint8_t(std::clamp(base[m].g * light, 0.0, 63.0));
            c[2] = uint8_t(std::clamp(base[m].b * light, 0.0, 63.0));
        }
    }
    // The two shadow colours: a dark, slightly green grey.
    for (int c : {1, 31}) {
        pal[3 * c + 0] = 8;
        pal[3 * c + 1] = 12;
        pal[3 * c + 2] = 7;
    }
}

void projectGolferPoint(GolferVec p, int percent, double scale, int anchorX, int anchorY, double* x,
                        double* y) {
    double k = GolferPixelsPerMetre * percent / 100.0 * scale;
    ViewPoint v = view(p.x, p.y, p.z, k, anchorX, anchorY);
    *x = v.x;
    *y = v.y;
}

void renderGolfer(const std::vector<GolferSphere>& spheres, int percent, double scale, int anchorX,
                  int anchorY, GolferImage& image) {
    const int w = image.width, h = image.height;
    const double k = GolferPixelsPerMetre * percent / 100.0 * scale;
    std::vector<float> depth(size_t(w) * h, std::numeric_limits<float>::max());
    std::vector<uint8_t> material(size_t(w) * h, 0xFF);
    std::vector<float> light(size_t(w) * h, 0);
    // Key light from the upper left, in front of the figure.
    const double lx = -0.45, ly = 0.75, lz = -0.5;
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (const GolferSphere& s : spheres) {
        ViewPoint c = view(s.x, s.y, s.z, k, anchorX, anchorY);
        double r = s.r * k;
        // The floor is in pixels, after scaling, so a shaft stays about 1.24 pixels across at
        // small sizes.
        if (s.thin) r = std::max(r, 0.62);
        int x0 = std::max(0, int(std::floor(c.x - r))),
            x1 = std::min(w - 1, int(std::ceil(c.x + r)));
        int y0 = std::max(0, int(std::floor(c.y - r))),
            y1 = std::min(h - 1, int(std::ceil(c.y + r)));
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y;
                double d2 = dx * dx + dy * dy;
                if (d2 > r * r) continue;
                double hz = std::sqrt(r * r - d2);
                // Depth of the sphere's front surface at this pixel, not of its centre, so
                // overlapping spheres meet along their true seam. On a tie the earlier sphere
                // stays.
                float z = float(c.depth - hz);
                size_t i = size_t(y) * w + x;
                if (z >= depth[i]) continue;
                depth[i] = z;
                material[i] = s.material;
                // The unit normal in view space: rows grow downwards, so y is negated, and z
                // points back at the viewer.
                double nx = dx / r, ny = -dy / r, nz = -hz / r;
                light[i] = float(std::max(0.0, (nx * lx + ny * ly + nz * lz) / ll));
            }
    }
    image.pixels.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            size_t i = size_t(y) * w + x;
            if (material[i] == 0xFF) continue;
            const GolferRamp& ramp = GolferRamps[material[i]];
            double shade = 0.2 + 0.85 * light[i];
            // The border tests come first so that the neighbour lookups stay inside the arrays.
            // Only background neighbours count, so two materials that touch get no line between
            // them.
            bool edge = percent >= 60 && (x == 0 || y == 0 || x == w - 1 || y == h - 1 ||
                                          material[i - 1] == 0xFF || material[i + 1] == 0xFF ||
                                          material[i - w] == 0xFF || material[i + w] == 0xFF);
            // For skin's four steps, light 0 gives int(0.8) = 0 and full light int(4.2) = 4,
            // clamped to 3.
            int level = std::clamp(int(shade * ramp.count), 0, ramp.count - 1);
            if (edge) level = 0;
            image.pixels[i] = uint8_t(ramp.first + level);
        }
}

void renderGolferShadow(const std::vector<GolferSphere>& spheres, int percent, double scale,
                        int anchorX, int anchorY, int originX, int originY, uint8_t colour,
                        GolferImage& image) {
    const int w = image.width, h = image.height;
    const double k = GolferPixelsPerMetre * percent / 100.0 * scale;
    // Sunlight from behind the golfer, high: the shadow falls towards the viewer.
    double lx = 0.4, ly = -1.5, lz = -0.9;
    double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    lx /= ll, ly /= ll, lz /= ll;
    double hl = std::sqrt(lx * lx + lz * lz);
    double hx = lx / hl, hz = lz / hl;
    // A ball lit at a slant casts an ellipse, as wide as the ball across the light and about 1.2
    // times as long along it.
    double stretch = 1.0 / -ly;
    image.pixels.assign(size_t(w) * h, 0);
    const double cx0 = anchorX + 0.5 - originX, cy0 = anchorY + 0.5 - originY;
    for (const GolferSphere& s : spheres) {
        // Follows the light down to y = 0. A sphere 1 m up lands 0.27 m to the right and 0.6 m
        // nearer the viewer.
        double t = s.y / -ly;
        double gx = s.x + lx * t, gz = s.z + lz * t;
        double b = s.r;
        if (s.thin) b = std::max(b, 0.55 / k);
        double a = b * stretch;
        double sx = cx0 + gx * k, sy = cy0 - gz * SinP * k;
        int x0 = std::max(0, int(std::floor(sx - a * k))),
            x1 = std::min(w - 1, int(std::ceil(sx + a * k)));
        int y0 = std::max(0, int(std::floor(sy - a * k * SinP) - 1));
        int y1 = std::min(h - 1, int(std::ceil(sy + a * k * SinP)) + 1);
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                // Takes the pixel centre back to metres on the ground, where the tilt squeezes z
                // by SinP, and tests the ellipse there; the box above only limits the search.
                double px = (x + 0.5 - cx0) / k, pz = -(y + 0.5 - cy0) / (k * SinP);
                double qx = px - gx, qz = pz - gz;
                double along = qx * hx + qz * hz, across = -qx * hz + qz * hx;
                if ((along * along) / (a * a) + (across * across) / (b * b) <= 1.0)
                    image.pixels[size_t(y) * w + x] = colour;
            }
    }
}
