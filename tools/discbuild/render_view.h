// Renders a hole through one of the game's cameras: terrain by ray marching the height grid,
// trees and the flag as 3-D objects, sky with clouds; colour and eye distance per pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "game/course/camera.h"
#include "tools/discbuild/terrain_model.h"

enum SampleKind : uint8_t { SAMPLE_SKY = 0, SAMPLE_GROUND = 1, SAMPLE_OBJECT = 2 };

struct RenderOutput {
    int width = 0, height = 0;
    std::vector<float> rgb; // width x height x 3, 0..1
    // Per pixel: eye distance (yards) and what the ray at its top-left corner met.
    std::vector<float> distance;
    std::vector<uint8_t> kind;
};

struct RenderOptions {
    int width = 640, height = 400;
    double scale = 1.0; // output pixels per view pixel (0.35 for the fly-over film)
    int samples = 2;    // samples per pixel, on a diagonal
    bool flag = true;   // the flagstick at the pin
};

void renderView(const HoleTerrain& t, const ViewCamera& cam, const RenderOptions& opt,
                RenderOutput* out);
