/*
 * Plays one stroke through the game's launch and flight and derives carry, total, apex and final
 * lie from the end point and the recorded path. It works on the game's global state: queryGround
 * reads the loaded map, and FlightPath holds the points of the latest flight. A map therefore has
 * to be loaded before a stroke, either a real hole or the level one built here. The remaining
 * functions turn option words into the game's numbers, with -1 for an unknown word.
 */
#include "tools/shotlab/lab.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/base/buffers.h"
#include "game/course/course_write.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"

// Height is left out, so a shot to a raised green measures its distance on the plan. Converting to
// double before subtracting keeps distant points from overflowing.
static double horizontalYards(const WorldPoint& a, const WorldPoint& b) {
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy) / WORLD_UNITS_PER_YARD;
}

static int32_t groundUnder(const WorldPoint& p) {
    return queryGround(p.x >> 10, p.y >> 10).height * 1024;
}

LabResult labStroke(const StrokeInputs& stroke, const WorldPoint& start, const ViewCamera* cam) {
    LabResult r = {};
    setGolferBall(start);
    FixedVec v = launchBall(stroke);
    r.start = r.rest = start;
    beginFlight(start, &r.safe);
    r.outcome = flyBall(&v, MaxFlightSteps, cam, &r.rest, &r.safe, &r.steps, true);
    setGolferBall(r.rest);
    // If no path point counts as a landing, carry stays equal to total.
    r.carryPoint = r.rest;
    int32_t apex = start.height;
    bool landed = false;
    for (int i = 0; i < r.steps; i++) {
        const WorldPoint& p = FlightPath[i];
        if (p.height > apex) apex = p.height;
        // Point 0 is skipped because the ball starts on the ground. The first later point within
        // 10 world units of the ground is the carry; later bounces don't move it.
        if (!landed && i > 0 && p.height <= groundUnder(p) + 10) {
            landed = true;
            r.carryPoint = p;
        }
    }
    r.carryYards = horizontalYards(start, r.carryPoint);
    r.totalYards = horizontalYards(start, r.rest);
    r.apexFeet = (double(apex) - start.height) * 3 / WORLD_UNITS_PER_YARD;
    r.restLie = queryGround(r.rest.x >> 10, r.rest.y >> 10).groundType;
    return r;
}

void labLevelMap(int32_t lie) {
    // x -2000..2000, y -1000..32000 corner units (4,096 world units): about 43 by 710 yards.
    std::vector<MapTriangle> t;
    // Two triangles sharing the diagonal from (x0, y0) to (x1, y1), with all heights 0.
    auto rect = [&](int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t type) {
        t.push_back({{x0, x1, x1}, {0, 0, 0}, {y0, y0, y1}, type});
        t.push_back({{x0, x1, x0}, {0, 0, 0}, {y0, y1, y1}, type});
    };
    // The five rectangles meet without overlapping. The lie covers only about a yard each way, so
    // it decides where the ball starts while a normal shot lands on fairway.
    rect(-50, -50, 50, 50, uint8_t(lie));
    rect(-2000, -1000, 2000, -50, GT_FAIRWAY1);
    rect(-2000, 50, 2000, 32000, GT_FAIRWAY1);
    rect(-2000, -50, -50, 50, GT_FAIRWAY1);
    rect(50, -50, 2000, 50, GT_FAIRWAY1);
    // The first four numbers are the map's limits divided by 16, with -62.5 widened to -63.
    std::vector<uint8_t> m = writeGroundMap(-125, 125, -63, 2000, 100, t.data(), t.size());
    ensureWorkBuffers();
    loadMapBytes(m.data(), m.size());
}

int labLie(const char* n) {
    struct Name {
        const char* name;
        int lie;
    } names[] = {{"tee", GT_TEE1},           {"tee2", GT_TEE2},       {"fairway", GT_FAIRWAY1},
                 {"fairway2", GT_FAIRWAY2},  {"rough", GT_ROUGH},     {"path", GT_PATH},
                 {"woods", GT_WOODS},        {"water", GT_WATER},     {"waterside", GT_WATERSIDE},
                 {"lakeside", GT_WATERSIDE}, {"green", GT_GREEN},     {"outergreen", GT_OUTERGREEN},
                 {"bunker", GT_BUNKER1},     {"bunker2", GT_BUNKER2}, {"bunker3", GT_BUNKER3},
                 {"oob", GT_OUT_OF_BOUNDS}};
    for (const Name& x : names)
        if (!std::strcmp(n, x.name)) return x.lie;
    return -1;
}

int labSwing(const char* n) {
    if (!std::strcmp(n, "full")) return FullSwing;
    if (!std::strcmp(n, "3/4")) return ThreeQuarterSwing;
    if (!std::strcmp(n, "long")) return LongChip;
    if (!std::strcmp(n, "short")) return ShortChip;
    if (!std::strcmp(n, "putt")) return Putt;
    return -1;
}

int labClub(const char* n) {
    for (int c = 0; c < ClubCount; c++)
        if (!strcasecmp(n, ClubName(c))) return c;
    // Names are tried first, then a club index. The whole word must be a number, and the *n test
    // rejects an empty word, which strtol would read as 0.
    char* end;
    long v = std::strtol(n, &end, 10);
    if (*n && !*end && v >= 0 && v < ClubCount) return int(v);
    return -1;
}
