// Writing golfer and shadow frame sets: frame table, wipe masks, then row runs.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/discbuild/golfer_render.h"

// The set's bytes (before CMP coding). Frame f's wipe mask marks the pixels of frame f - 1
// that frame f does not cover (frame 0's is empty). Pictures wider than 256 columns or with
// content below row 255 + their height are cut. Returns an empty vector when the masks do
// not fit the 16-bit offsets.
std::vector<uint8_t> writeFrameSet(const std::vector<GolferImage>& frames);
