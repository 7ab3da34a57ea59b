// Drawing the golfer figure into frame pictures (colours 0..31, 0 transparent).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/discbuild/golfer_figure.h"

// A frame picture; column 0, row 0 is the frame's top left.
struct GolferImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint8_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[size_t(y) * width + x];
    }
};

// Colours of the figure: each material a ramp from dark to light.
struct GolferRamp {
    uint8_t first, count;
};
extern const GolferRamp GolferRamps[GM_COUNT];
constexpr uint8_t MaleShadowColour = 31;
constexpr uint8_t FemaleShadowColour = 1;

// The two golfer palettes (768 bytes, colours 0..31 filled, 6-bit components).
void buildGolferPalette(bool female, uint8_t* palette);

// Pixels per metre at full size.
constexpr double GolferPixelsPerMetre = 84.0;

// The figure with the ball's ground point on pixel (anchorX, anchorY), drawn at
// `percent` of full size, `scale` the extra figure scale (1 normally).
void renderGolfer(const std::vector<GolferSphere>& spheres, int percent, double scale, int anchorX,
                  int anchorY, GolferImage& image);
// The figure's shadow on the ground, in colour `colour`; the picture's top left lies at
// (originX, originY) of the golfer frame whose anchor is (anchorX, anchorY).
void renderGolferShadow(const std::vector<GolferSphere>& spheres, int percent, double scale,
                        int anchorX, int anchorY, int originX, int originY, uint8_t colour,
                        GolferImage& image);

// Screen position (golfer frame pixels) of a model point.
void projectGolferPoint(GolferVec p, int percent, double scale, int anchorX, int anchorY, double* x,
                        double* y);
