// Writers of the hole files the game reads (disc builder, tests): ground map, cameras,
// hole.dat and fly-over records. No screen, no files: bytes in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/course/world.h"

// A ground triangle as the writer takes it: x, y in units of 4,096 world units, heights in
// DepthUnits.
struct MapTriangle {
    int16_t x[3], h[3], y[3];
    uint8_t type;
};

// A whole map file: header, band table, triangles listed in every band their y extent
// touches (by the query's own band rule), each turned to the winding the query expects.
std::vector<uint8_t> writeGroundMap(int16_t minX, int16_t maxX, int16_t minY, int16_t maxY,
                                    int bands, const MapTriangle* triangles, size_t count);
// The band of a query y on a map (the rule queryGround uses).
int32_t mapBandOf(int32_t yq, int16_t minY, int16_t maxY, int bands);

// A camera file: count eyes, then count targets.
std::vector<uint8_t> writeCameraFile(const WorldPoint* eyes, const WorldPoint* targets, int count);

// One hole's 1,536-byte fly-over record (128 entries of eye, target, each value >> 11).
std::vector<uint8_t> writeFlyoverRecord(const WorldPoint* eyes, const WorldPoint* targets);

// hole.dat text: pin, three tees, zoom map size, two extents, cameras, targets.
struct HoleDatValues {
    WorldPoint pin;
    WorldPoint tees[3];
    int32_t zoomMapHeight, zoomMapWidth;
    int32_t cameraCount, firstGreenCamera;
    int32_t targetPointCount;
    WorldPoint targets[6];
};
std::string writeHoleDat(const HoleDatValues& v);
