// The ground-type map: triangles in bands along y, and the query of type, height, slope.
#pragma once

#include <cstdint>

#include "game/course/world.h"

enum GroundType : int32_t {
    GT_OUT_OF_BOUNDS = 0,
    GT_ROUGH = 1,
    GT_PATH = 2,
    GT_WOODS = 3,
    GT_WATER = 4,
    GT_WATERSIDE = 5,
    GT_GREEN = 6,
    GT_OUTERGREEN = 7,
    GT_FAIRWAY1 = 8,
    GT_FAIRWAY2 = 9,
    GT_TEE1 = 10,
    GT_TEE2 = 11,
    GT_BUNKER1 = 12,
    GT_BUNKER2 = 13,
    GT_BUNKER3 = 14,
    GT_OFF_MAP = 255
};

constexpr int GroundTriangleBytes = 19;

struct GroundResult {
    int32_t groundType;
    int32_t height;  // DepthUnits
    FixedVec normal; // components summing to about 65,536
    FixedVec unit;   // the normal normalised
};

// Query state kept between calls (per program).
struct GroundQueryState {
    int32_t lastHeight;
    int32_t lastTriangle; // offset in GroundMap, -1 for none
};
extern GroundQueryState GroundQuery;
void resetGroundQuery(); // height 0, no cached triangle

// xq, yq in query units (world / 1,024).
GroundResult queryGround(int32_t xq, int32_t yq);
// Ground type under a world point, and the ground's height there in world units. Both take
// the query point as x / 1024 and y / 1024 (towards zero), not >> 10 (towards minus
// infinity): they differ by one for negative coordinates.
int32_t groundTypeAt(const WorldPoint& p);
int32_t groundHeightAt(const WorldPoint& p);

// Panel and evaluation labels of a ground type.
const char* groundPanelLabel(int32_t type);
const char* groundEvalLabel(int32_t type);
