// The hole's cameras: tee cameras, fairway cameras along the line and wherever a playable
// point has no view yet, green cameras round the pin; and the check with chooseCamera.
#pragma once

#include <string>
#include <vector>

#include "game/course/world.h"
#include "tools/discbuild/terrain_model.h"

struct HoleCameras {
    std::vector<WorldPoint> eyes, targets;
    int firstGreen = 0;
    int hidden = 0;       // grid points whose chosen view has scenery in front of the ball
    int treesCleared = 0; // trees taken away from the sight lines of those views
};

// A point of the coverage grid: on the ground, and whether it needs a green view.
struct CoveragePoint {
    WorldPoint p;
    bool green;
};

// The 2-yard grid over the playable ground of the hole (by the terrain's own types).
std::vector<CoveragePoint> coverageGrid(const HoleTerrain& t);
// Cameras for the hole; quick: only a few, no search for uncovered points.
void placeCameras(const HoleTerrain& t, bool quick, HoleCameras* cams);
// Adds cameras for points that have no view (mode 0, or mode 1 for green points).
void addCamerasFor(const HoleTerrain& t, const std::vector<CoveragePoint>& missing,
                   HoleCameras* cams);
// Removes the trees a camera eye would stand in, and recomputes the tree data.
void clearTreesAtCameras(HoleTerrain* t, const HoleCameras& cams);
// With the hole's records loaded: the view chooseCamera picks for a ball on each grid point
// outside the woods (mode 1 on green points), or -1.
std::vector<int> chosenViews(const std::vector<CoveragePoint>& grid);
// Removes the trees that stand between each of those balls and the eye of its view. The number
// of trees removed.
int clearTreesBeforeBalls(HoleTerrain* t, const std::vector<CoveragePoint>& grid,
                          const std::vector<int>& views, const HoleCameras& cams);

// With the hole's map, values and cameras loaded into the game's records: every point of
// the grid that chooseCamera finds no view for (mode 0; mode 1 as well on green ground).
std::vector<CoveragePoint> uncoveredPoints(const std::vector<CoveragePoint>& grid, int hole);
