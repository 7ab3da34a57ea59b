// A hole's terrain as the builder renders and maps it: a height grid, the ground type of
// every point, trees, tree shadows, and the far country around the hole.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/discbuild/course_model.h"

// Ground types of the renderer: the game's codes, plus the far country outside the map.
constexpr uint8_t GroundFar = 200;

struct TreeShape {
    Vec2 at;
    double base;        // ground height at the trunk, yards
    double height;      // top above base
    double crownRadius; // horizontal radius
    double crownBottom; // crown starts this high above base
    double trunkRadius;
    int kind;      // 0 broadleaf, 1 conifer
    float tint[3]; // foliage colour
};

struct HoleTerrain {
    const CourseHole* hole = nullptr;
    int number = 0;
    // Map rectangle, yards (the hole's zoom extents).
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Height grid: cell size `cell` yards, nx by ny points from (minX, minY).
    double cell = 0.5;
    int nx = 0, ny = 0;
    std::vector<float> heights;
    std::vector<uint8_t> types;       // per grid point, the ground type there
    std::vector<float> along, offset; // per grid point, its place along and beside the line
    std::vector<uint8_t> shadow;      // per grid point, 0 lit .. 255 full tree shadow
    std::vector<TreeShape> trees;
    std::vector<int> treeGrid; // trees bucketed in 8-yard cells: start offsets
    std::vector<int> treeIndex;
    int tgx = 0, tgy = 0;
    double waterHeight[64] = {}; // surface height of each water area, yards
    double sunDir[3] = {};       // unit vector towards the sun (x, height, y)
    double pinHeight = 0;
    // The far country on a coarse grid round the map.
    double farCell = 4, farX0 = 0, farY0 = 0;
    int farNx = 0, farNy = 0;
    std::vector<float> farHeights;
};

// Builds everything from the course text of one hole.
void buildTerrain(const CourseHole& hole, const Course& course, HoleTerrain* t);

// Tree buckets and tree shadows again, after trees were taken away.
void rebuildTreeData(HoleTerrain* t);

// Height (yards) and ground type at a point in yards; outside the map the far country.
double terrainHeight(const HoleTerrain& t, double x, double y);
uint8_t terrainType(const HoleTerrain& t, double x, double y);
// The exact (not gridded) type, for boundaries; the second form with the point's place along
// and beside the line already known.
uint8_t classifyPoint(const HoleTerrain& t, double x, double y);
uint8_t classifyPlaced(const HoleTerrain& t, double x, double y, double along, double offset);
// Height and slope (yards per yard along x and y) on the height grid.
double terrainSlope(const HoleTerrain& t, double x, double y, double* dx, double* dy);
// 0..1 tree shadow at a point.
double terrainShadow(const HoleTerrain& t, double x, double y);
// Mowing stripe and other detail values used by the shading.
double alongLine(const HoleTerrain& t, double x, double y);

// Value noise in 0..1 on a unit lattice, smooth.
double valueNoise(double x, double y, uint32_t seed);
double fbm(double x, double y, int octaves, uint32_t seed);
uint32_t hash32(uint32_t a, uint32_t b, uint32_t c);
inline double hash01(uint32_t a, uint32_t b, uint32_t c) {
    return (hash32(a, b, c) >> 8) / 16777216.0;
}
