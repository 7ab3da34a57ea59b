// What the course step builds per hole, and the stages it goes through: terrain, map,
// cameras, views, fly-over, files, checks.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "game/course/camera.h"
#include "tools/discbuild/course_model.h"
#include "tools/discbuild/terrain_map.h"
#include "tools/discbuild/terrain_model.h"
#include "tools/discbuild/view_cameras.h"

// The game's records (hole values, cameras, ground map, ScreenArray) are one per process:
// every use of them by the builder holds this lock.
extern std::mutex GameRecordsLock;

struct PixelProbe {
    int16_t x, y; // a view pixel (even coordinates) whose scenery is open ground
};

struct HoleBuild {
    int number = 0;
    const CourseHole* text = nullptr;
    HoleTerrain terrain;
    MapExtents extents = {};
    std::vector<uint8_t> mapFile;
    int triangles = 0;
    HoleCameras cams;
    WorldPoint flyEyes[128] = {}, flyTargets[128] = {};
    std::vector<ViewCamera> flyCams;
    int zoomWidth = 0, zoomHeight = 0;
    std::vector<uint8_t> zoomPixels; // interface colours
    // Filled while the views are rendered.
    std::vector<std::vector<PixelProbe>> probes;
    std::vector<std::vector<uint8_t>> thumbs; // 160 x 100 RGB per view, for the contact sheet
    std::vector<std::vector<uint8_t>> flyFrames;
    double seconds[4] = {}; // render, quantise, encode, fly-over
};

// Zoom extents of a hole (from the game's table) as map extents.
MapExtents holeExtents(int hole);
// The hole's world values.
WorldPoint pinPoint(const HoleBuild& b);
WorldPoint teePoint(const HoleBuild& b, int k);

// Practice spots the course asks for: the course text's where it gives them, else proposed.
struct HoleSpots {
    int16_t approach[5][2];
    int16_t chip[6][2][2];
};
void courseSpots(const HoleBuild& b, HoleSpots* s);
// Prints the table rows of every hole built.
void printSpotTables(const std::vector<HoleBuild*>& holes);

// Checks on the output; each prints what failed and returns non-zero.
extern bool verboseChecks;                  // also print how well the views show the ball
int checkHoleValues(const HoleBuild& b);    // lengths, extents, pin, tees
int checkPracticeSpots(const HoleBuild& b); // tables against the course
int checkHoleFiles(const HoleBuild& b, const std::string& disc, bool quick); // decode, unproject
int checkTeeShots(const HoleBuild& b); // the driver from each tee
// Loads the hole's map, values and cameras into the game's records (lock held).
void loadHoleRecords(const HoleBuild& b);

// Contact sheet of a hole: thumbnails, zoom map, camera plan.
int writeContactSheet(const HoleBuild& b, const std::string& path);
