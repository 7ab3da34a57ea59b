// Cameras: building them from the hole's records, projection, and choosing a view.
#pragma once

#include <cstdint>

#include "game/course/world.h"

constexpr int ProjectCentreX = 320;
constexpr int ProjectCentreY = 176;
constexpr int FocalLength = 442;
constexpr int OffScreenMarker = 1000;

struct ViewCamera {
    int32_t lensScale;
    WorldPoint eye;
    WorldPoint target;
    FixedVec leftAxis;
    FixedVec upAxis;
    FixedVec backAxis;
};

struct ScreenPoint {
    int32_t x, y;
};

ViewCamera buildCamera(int index); // a camera of the current hole
ViewCamera flybyCamera(int frame); // fly-over entry 0..127
// A camera from eye and target with the axes derived as buildCamera derives them.
ViewCamera cameraFromPoints(const WorldPoint& eye, const WorldPoint& target);

ScreenPoint projectPoint(const WorldPoint& p, const ViewCamera& cam);
// The scenery point under a pixel of the loaded view (the eye outside the view).
WorldPoint unprojectPixel(int32_t sx, int32_t sy, const ViewCamera& cam);

// The view for a ball at p: mode 0 any camera, mode 1 the green cameras.
int chooseCamera(const WorldPoint& p, int mode, int fallback);
// A camera showing both a and b, nearest to a.
int chooseFlyoverCamera(const WorldPoint& a, const WorldPoint& b, int fallback);
