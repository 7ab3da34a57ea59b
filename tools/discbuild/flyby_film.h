// The fly-over: 128 camera entries per hole along its line, and the film of 125 frames of
// 224 x 140 in the screen's fixed colours, the first raw, the rest as delta records.
#pragma once

#include <cstdint>
#include <vector>

#include "game/base/disc_layout.h"
#include "game/course/world.h"
#include "tools/discbuild/terrain_model.h"

// Eye and target of the 128 entries.
void flyoverPath(const HoleTerrain& t, WorldPoint* eyes, WorldPoint* targets);

// One record turning frame `prev` into frame `next` (both 31,360 bytes), without the two
// bytes of the next record's length. Never more than 32,765 bytes.
std::vector<uint8_t> flybyRecord(const uint8_t* prev, const uint8_t* next);
// The .out file of a film: first length, then the records with their next lengths.
std::vector<uint8_t> flybyOutFile(const std::vector<std::vector<uint8_t>>& frames);
// Applies one record (skip stream then pixel stream) to a frame; returns the bytes of the
// record used, or -1 when it runs past its end.
int applyFlybyRecord(const uint8_t* record, int size, uint8_t* frame);
