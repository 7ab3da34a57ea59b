// The nearest scenery of the loaded view by screen tile, so that trial flights pass over
// the steps that cannot touch scenery without the exact projection.
#pragma once

#include <cstdint>

#include "game/course/camera.h"
#include "game/course/world.h"

// A flying ball closer than this to the scenery behind its pixel touches it, DepthUnits.
constexpr int32_t SceneryReach = 20;
constexpr int SceneryTileShift = 3; // 8 x 8 screen pixels
constexpr int SceneryTileCols = 80;
constexpr int SceneryTileRows = 51; // screen rows 0..407 cover the depth image's 2..400

struct SceneryMapRec {
    bool ready;
    int view, hole; // the view the depth image came from
    // Least scenery distance over each tile and its eight neighbours, DepthUnits.
    int32_t nearest[SceneryTileRows][SceneryTileCols];
};
extern SceneryMapRec SceneryMap;
void resetSceneryMap();

// Maps the depth image now in the work buffer; forgetting it sends every check back to the
// exact projection.
void mapScenery();
void forgetScenery();

// Where the exact projection lands, estimated within two pixels and one more for every 2000
// pixels from the centre; false where it would not be that close (near the eye, near the
// eye's plane, far aside).
bool estimateScreen(const WorldPoint& p, const ViewCamera& cam, double* x, double* y);
// True when no pixel near p's place on the screen holds scenery within `reach` of distance d.
bool sceneryClear(const WorldPoint& p, const ViewCamera& cam, int32_t d, int32_t reach);
