// The hole's ground map: the terrain cut into triangles (fine along the edges of greens,
// bunkers, water and fairways, coarse elsewhere) in the game's map file layout.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/discbuild/terrain_model.h"

struct MapExtents {
    int16_t minX, maxX, minY, maxY; // units of 65,536 world units
};

// The map file (header and body); *triangles gets the count before banding.
std::vector<uint8_t> buildGroundMap(const HoleTerrain& t, const MapExtents& e, int* triangles);
