// Colour reduction of rendered pictures and the byte layouts the game reads them in.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/discbuild/render_view.h"

// Median cut with a refinement pass: `count` colours (6-bit components) for the pixels and
// each pixel's palette index 0..count-1.
void quantise(const float* rgb, int pixels, int count, uint8_t* palette6, uint8_t* index);
// Nearest colour of a fixed palette (indices first..last of a 768-byte 6-bit palette), with
// an ordered dither.
void mapToFixed(const float* rgb, int width, int height, const uint8_t* palette768, int first,
                int last, uint8_t* out);

// A view file's bytes (picture 640 x 400 in 64..253 with the frame 254, the 576 palette
// bytes, ColourMap) and its depth file's bytes (both planes, stored as differences).
struct ViewBytes {
    std::vector<uint8_t> picture; // 256,832
    std::vector<uint8_t> depth;   // 128,000 (differences)
};
void viewBytes(const RenderOutput& r, ViewBytes* out);
// Depth code of the cell (column, row) of the planes, from the render.
uint16_t depthCodeOfCell(const RenderOutput& r, int column, int row);
