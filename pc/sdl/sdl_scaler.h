// Palette indexes to 32-bit pixels: expanded as they are into a renderer's texture, or
// expanded and scaled by nearest neighbour in one pass onto a window surface.
// No SDL here, so it is benchmarked and tested without a window.
#pragma once

#include "pc/sdl/sdl_layout.h"

#include <cstdint>

constexpr int PcSdlMaxOutputW = 8192;

// A frame of frameW x frameH indexes through `colours` into `dest` (pitch in pixels) as it is.
void pcSdlExpandFrame(const uint8_t* frame, int frameW, int frameH, const uint32_t* colours,
                      uint32_t* dest, int destPitch);

// A frame of frameW x frameH indexes through `colours` into `dest` (pitch in pixels) at
// `shown`: each output pixel is the frame pixel under its centre, as pcSdlToSpace maps it.
// Repeated lines are copied whole. Output outside `shown` is left as it is.
void pcSdlScaleFrame(const uint8_t* frame, int frameW, int frameH, const uint32_t* colours,
                     uint32_t* dest, int destPitch, PcSdlRect shown);
