// Checks on the course step's own output, and the practice spots it asks the game's
// tables for.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "game/base/buffers.h"
#include "game/course/camera.h"
#include "game/course/course_write.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/flight.h"
#include "game/graphics/cmp.h"
#include "game/round/practice_spots.h"
#include "tools/discbuild/course_build.h"
#include "tools/discbuild/disc_paths.h"
#include "tools/discbuild/flyby_film.h"

namespace {

// A file that cannot be opened gives an empty vector, the same as an empty file, so callers find a
// missing file through their size and decode tests.
std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
}

bool playableLie(int32_t g) {
    return g != GT_OUT_OF_BOUNDS && g != GT_WATER && g != GT_OFF_MAP;
}
// Where a practice ball may start: grass, fringe or green.
bool practiceLie(uint8_t g) {
    return g == GT_ROUGH || g == GT_FAIRWAY1 || g == GT_FAIRWAY2 || g == GT_OUTERGREEN ||
           g == GT_GREEN;
}

// Yards per map unit, about 0.346. One map unit is 65536 world units and one yard is 189410 world
// units, so multiplying by this turns units into yards and dividing turns yards into units.
constexpr double UnitYards = 65536.0 / 189410.0;

// Rounds to the nearest map unit: 100 yards / 0.346 = 289.02, stored as 289. The result must fit
// 16 bits, which allows about 11,300 yards either side of the origin.
int16_t toUnits(double yards) {
    return int16_t(std::lround(yards / UnitYards));
}

// Takes a spot in whole map units and measures in the ground plane, leaving height out. The pin
// keeps its full world precision, so a spot rounded to units seldom comes out at a round number of
// feet.
double feetFromPin(const HoleBuild& b, const int16_t* s) {
    const WorldPoint pin = pinPoint(b);
    const double dx = s[0] * 65536.0 - pin.x, dy = s[1] * 65536.0 - pin.y;
    return std::sqrt(dx * dx + dy * dy) * 3 / 189410.0;
}

// Decoded size of a CMP file, or -1 (it must end within `limit` bytes).
long decodedSize(const std::vector<uint8_t>& file, size_t limit, std::vector<uint8_t>* out) {
    // The buffer gets one byte more than `limit`, so output that runs one past it has room to show
    // up as a count the callers' exact comparison rejects. The buffer is not trimmed afterwards:
    // its size is limit + 1, and the return value tells how much of it is decoded data.
    out->assign(limit + 1, 0);
    const CmpResult r =
        cmpDecode(out->data(), out->size(), file.data(), file.size(), out->size() + 1);
    if (r.status != CMP_OK) return -1;
    return long(r.written);
}

} // namespace

// The caller must already hold GameRecordsLock, since this overwrites the process-wide records and
// takes no lock itself. checkHoleFiles and checkTeeShots each call it first, so neither depends on
// which hole was loaded before.
void loadHoleRecords(const HoleBuild& b) {
    ensureWorkBuffers();
    // The resets come before anything is loaded; moved further down, resetHole would undo the
    // values set on Hole below.
    resetHole();
    resetGroundQuery();
    resetCurrentGolfer();
    loadMapBytes(b.mapFile.data(), b.mapFile.size());
    Hole.hole = b.number;
    Hole.pinPosition = pinPoint(b);
    for (int k = 0; k < 3; k++) Hole.teePositions[k] = teePoint(b, k);
    Hole.cameraCount = int32_t(b.cams.eyes.size());
    Hole.firstGreenCamera = b.cams.firstGreen;
    Hole.zoomMapWidth = b.zoomWidth;
    Hole.zoomMapHeight = b.zoomHeight;
    applyZoomExtents(b.number);
    Hole.windX = 1;
    Hole.windY = 0;
    // The cameras pass through the camera file's own byte format, so the checks use the positions
    // as that format holds them instead of the builder's values. The count comes from `eyes`, so
    // `targets` must hold at least as many entries.
    const std::vector<uint8_t> cam =
        writeCameraFile(b.cams.eyes.data(), b.cams.targets.data(), int(b.cams.eyes.size()));
    loadCameraBytes(cam.data(), cam.size(), int(b.cams.eyes.size()));
}

// Works from the course text and the extents alone, so it needs neither the lock nor loaded
// records. It stops at the first failure. Holes numbered above 18 skip the par and length tests
// but still go through the line and extents tests.
int checkHoleValues(const HoleBuild& b) {
    static const int Pars[19] = {4, 5, 3, 4, 5, 4, 4, 3, 4, 5, 3, 4, 5, 3, 4, 4, 4, 4, 0};
    const CourseHole& h = *b.text;
    const double len = lineLength(h.line);
    if (b.number <= 18) {
        if (h.par != Pars[b.number - 1]) {
            std::fprintf(stderr, "discbuild: hole %d: par %d, the course table says %d\n", b.number,
                         h.par, Pars[b.number - 1]);
            return 1;
        }
        // The par already matches the table here, so the last branch of each choice stands for par
        // 5. Both bounds are inclusive and are compared with the unrounded length.
        const double lo = h.par == 3   ? 100
                          : h.par == 4 ? 251
                                       : 471,
                     hi = h.par == 3   ? 250
                          : h.par == 4 ? 470
                                       : 690;
        if (len < lo || len > hi) {
            std::fprintf(
                stderr,
                "discbuild: hole %d: %.0f yards from the back tee, par %d wants %.0f to %.0f\n",
                b.number, len, h.par, lo, hi);
            return 1;
        }
    }
    // Other code relies on this: the length above counts as the distance from the back tee, and
    // courseSpots measures its approach distances back from the end of the line as if that were
    // the pin. Half a yard of difference is allowed at either end.
    if (std::hypot(h.line[0].x - h.tees[0].x, h.line[0].y - h.tees[0].y) > 0.5 ||
        std::hypot(h.line.back().x - h.pin.x, h.line.back().y - h.pin.y) > 0.5) {
        std::fprintf(stderr, "discbuild: hole %d: the line must run from the back tee to the pin\n",
                     b.number);
        return 1;
    }
    // Everything of the hole inside its zoom extents, with room round it.
    const double minX = b.extents.minX * UnitYards, maxX = b.extents.maxX * UnitYards;
    const double minY = b.extents.minY * UnitYards, maxY = b.extents.maxY * UnitYards;
    // The margin `m` is taken off all four sides. With extents of 0 to 1000 units, which is 0 to
    // 346 yards, and a margin of 15, x may run from 15 to 331.
    auto inside = [&](Vec2 p, double m) {
        return p.x >= minX + m && p.x <= maxX - m && p.y >= minY + m && p.y <= maxY - m;
    };
    for (const Vec2& p : h.line)
        if (!inside(p, 15)) {
            std::fprintf(stderr,
                         "discbuild: hole %d: line point %.0f %.0f outside the zoom extents\n",
                         b.number, p.x, p.y);
            return 1;
        }
    // The tees need their own test because the line touches just the back one. The pin needs none,
    // as it lies within half a yard of the line's last point, tested above.
    for (int k = 0; k < 3; k++)
        if (!inside(h.tees[k], 15)) {
            std::fprintf(stderr, "discbuild: hole %d: tee %d outside the zoom extents\n", b.number,
                         k);
            return 1;
        }
    return 0;
}

// Needs the text, the terrain and a line of at least two points. The result depends on nothing
// else, so printSpotTables and checkPracticeSpots get the same spots for the same hole. When a
// search finds no good ground, the last spot tried stays in the result; checkPracticeSpots is what
// reports it.
void courseSpots(const HoleBuild& b, HoleSpots* s) {
    const CourseHole& h = *b.text;
    const double len = lineLength(h.line);
    const Vec2 pin = h.pin;
    // Tests the spot after rounding to map units, because that is the position the game's table
    // holds; the unrounded point could lie on different ground.
    auto good = [&](const int16_t* u) {
        return practiceLie(classifyPoint(b.terrain, u[0] * UnitYards, u[1] * UnitYards));
    };
    if (h.haveApproach)
        std::memcpy(s->approach, h.approach, sizeof s->approach);
    else {
        // Yards back from the pin along the line, and yards to the side of it, as the starting
        // place for each of the five spots.
        static const double dist[5] = {45, 62, 80, 98, 115}, side[5] = {0, 7, -7, 12, -12};
        for (int k = 0; k < 5; k++) {
            bool found = false;
            static const double shift[6] = {0, 5, -5, 10, -10, 15};
            // Tries six sideways shifts at one distance before moving 5 yards further back. For
            // the second spot, j = 0 tries 62 yards back and 7 to the side, and j = 7 tries 67
            // back and 7 + 5 = 12 to the side.
            for (int j = 0; j < 150 && !found; j++) {
                double d = dist[k] + (j / 6) * 5.0;
                // Keeps the spot at least 20 yards in front of the back tee. Once the search would
                // pass that limit it turns round and works toward the pin: with a 120-yard line
                // and a start of 98, the step to 103 is 3 over the limit of 100 and becomes 98 - 3
                // - 5 = 90. The next line stops it at 25 yards from the pin.
                if (d > len - 20) d = dist[k] - (d - (len - 20)) - 5;
                d = std::max(d, 25.0);
                const double o = side[k] + shift[j % 6];
                Vec2 dir;
                const Vec2 p = linePoint(h.line, len - d, &dir);
                // (dir.y, -dir.x) is the line's direction turned a quarter turn, so `o` moves the
                // spot straight sideways. With a direction of (0, 1) a positive offset goes toward
                // +x.
                s->approach[k][0] = toUnits(p.x + dir.y * o);
                s->approach[k][1] = toUnits(p.y - dir.x * o);
                found = good(s->approach[k]);
            }
        }
    }
    // Chips: round the pin on the side play comes from.
    const Vec2 from = h.line[h.line.size() - 2];
    // The angle from the pin back toward the last bend of the line, or toward the tee when the
    // line has just two points.
    const double a = std::atan2(from.y - pin.y, from.x - pin.x);
    static const int Feet[6] = {50, 75, 100, 125, 150, 175};
    for (int d = 0; d < 6; d++) {
        const SpotPair* given = nullptr;
        // If the course text gives the same distance twice, the later entry wins. Given spots are
        // copied without a look at the ground or the distance; checkPracticeSpots tests both.
        for (const SpotPair& sp : h.chips)
            if (sp.feet == Feet[d]) given = &sp;
        if (given) {
            std::memcpy(s->chip[d], given->spot, sizeof s->chip[d]);
            continue;
        }
        const double r = Feet[d] / 3.0;
        for (int i = 0; i < 2; i++) {
            bool found = false;
            for (int j = 0; j < 40 && !found; j++) {
                // The two spots start 0.3 radians (about 17 degrees) to either side of the line of
                // play and move away from it by 0.12 radians (about 7 degrees) a try. The last try
                // is at 0.3 + 39 * 0.12 = 4.98 radians, so a search can go right round behind the
                // pin.
                const double ang = a + (i ? -1 : 1) * (0.3 + 0.12 * j);
                s->chip[d][i][0] = toUnits(pin.x + r * std::cos(ang));
                s->chip[d][i][1] = toUnits(pin.y + r * std::sin(ang));
                // Rounding to whole units moves a spot by up to half a unit on each axis, at most
                // about 0.73 feet, so 0.85 lets the rounding through and still stays inside the
                // 1.0 foot that checkPracticeSpots allows.
                found = good(s->chip[d][i]) &&
                        std::fabs(feetFromPin(b, s->chip[d][i]) - Feet[d]) <= 0.85;
            }
        }
    }
}

// Rows come out in the order of `holes`, while the game's tables are indexed by hole number less
// one, so the list must be in ascending order for the rows to be pasted as they stand.
void printSpotTables(const std::vector<HoleBuild*>& holes) {
    std::printf("// ApproachSpots rows\n");
    for (HoleBuild* b : holes) {
        if (b->number > 18) continue;
        HoleSpots s;
        courseSpots(*b, &s);
        std::printf("    {{%d, %d}, {%d, %d}, {%d, %d}, {%d, %d}, {%d, %d}}, // %d\n",
                    s.approach[0][0], s.approach[0][1], s.approach[1][0], s.approach[1][1],
                    s.approach[2][0], s.approach[2][1], s.approach[3][0], s.approach[3][1],
                    s.approach[4][0], s.approach[4][1], b->number);
    }
    // Distance is the outer loop because ChipSpots is indexed by distance first and hole second.
    // The headings use ChipDistanceFeet, which has to list the same distances in the same order as
    // courseSpots does.
    for (int d = 0; d < 6; d++) {
        std::printf("// ChipSpots rows, %d feet\n", ChipDistanceFeet[d]);
        for (HoleBuild* b : holes) {
            if (b->number > 18) continue;
            HoleSpots s;
            courseSpots(*b, &s);
            std::printf("        {{%d, %d}, {%d, %d}}, // %d\n", s.chip[d][0][0], s.chip[d][0][1],
                        s.chip[d][1][0], s.chip[d][1][1], b->number);
        }
    }
}

// Recomputes the spots and wants the game's tables to match them exactly. Where spots are proposed
// and not given, a change to the line, pin or terrain can move them, and this then fails until the
// tables hold the new rows. Ground comes from the terrain model, so no lock is needed.
int checkPracticeSpots(const HoleBuild& b) {
    if (b.number > 18) return 0;
    HoleSpots s;
    courseSpots(b, &s);
    const int h = b.number - 1;
    for (int k = 0; k < 5; k++) {
        if (ApproachSpots[h][k][0] != s.approach[k][0] ||
            ApproachSpots[h][k][1] != s.approach[k][1]) {
            std::fprintf(stderr,
                         "discbuild: hole %d: approach spot %d is (%d, %d) in the game's table, "
                         "the course has (%d, %d) (--print-spots gives the rows)\n",
                         b.number, k + 1, ApproachSpots[h][k][0], ApproachSpots[h][k][1],
                         s.approach[k][0], s.approach[k][1]);
            return 1;
        }
        const uint8_t g =
            classifyPoint(b.terrain, s.approach[k][0] * UnitYards, s.approach[k][1] * UnitYards);
        if (!practiceLie(g)) {
            std::fprintf(stderr, "discbuild: hole %d: approach spot %d lies on ground %d\n",
                         b.number, k + 1, g);
            return 1;
        }
    }
    for (int d = 0; d < 6; d++)
        for (int i = 0; i < 2; i++) {
            const int16_t* t = ChipSpots[d][h][i];
            if (t[0] != s.chip[d][i][0] || t[1] != s.chip[d][i][1]) {
                std::fprintf(stderr,
                             "discbuild: hole %d: %d-foot chip spot %d is (%d, %d) in the game's "
                             "table, the course has (%d, %d) (--print-spots gives the rows)\n",
                             b.number, ChipDistanceFeet[d], i + 1, t[0], t[1], s.chip[d][i][0],
                             s.chip[d][i][1]);
                return 1;
            }
            // The table and the computed spot are equal by now, so testing the table's entry
            // covers both. This is the first distance test for spots given by the course text.
            const double feet = feetFromPin(b, t);
            const uint8_t g = classifyPoint(b.terrain, t[0] * UnitYards, t[1] * UnitYards);
            if (std::fabs(feet - ChipDistanceFeet[d]) > 1.0 || !practiceLie(g)) {
                std::fprintf(stderr,
                             "discbuild: hole %d: %d-foot chip spot %d is %.2f feet from the pin "
                             "on ground %d\n",
                             b.number, ChipDistanceFeet[d], i + 1, feet, g);
                return 1;
            }
        }
    return 0;
}

bool verboseChecks = false;

int checkHoleFiles(const HoleBuild& b, const std::string& disc, bool quick) {
    char name[96];
    std::vector<uint8_t> buf;
    const int views = int(b.cams.eyes.size());
    // Held to the end, because the map, the cameras and ScreenArray must all stay this hole's
    // until the last view is done. The mutex is not recursive, so the caller must not hold it.
    std::lock_guard<std::mutex> lock(GameRecordsLock);
    loadHoleRecords(b);
    // The pin on the green, the tees on tee ground (the game's own query).
    const WorldPoint pin = pinPoint(b);
    // queryGround takes world coordinates divided by 1024, which makes 64 steps to a map unit. Its
    // heights are on the same scale, so multiplying by 1024 gives world units again.
    if (queryGround(pin.x / 1024, pin.y / 1024).groundType != GT_GREEN) {
        std::fprintf(stderr, "discbuild: hole %d: the pin is not on green\n", b.number);
        return 1;
    }
    // The flight drops a ball only when it is near the ground by its own truncating test;
    // for ground between -64 and -37 DepthUnits that test never holds at the cup.
    const int32_t cupGround = queryGround(pin.x / 1024, pin.y / 1024).height;
    // Both divisions cut toward zero, and that decides the result. At -50 the left side is 0 and
    // the right is 50 / 64 = 0, so the test fails. At -30 the right is 70 / 64 = 1 and it passes;
    // at -64 the left is -1 against 36 / 64 = 0 and it passes too.
    if (!(cupGround * 1024 / 65536 < (cupGround + 100) / 64)) {
        std::fprintf(stderr, "discbuild: hole %d: a ball cannot drop into the cup at height %d\n",
                     b.number, cupGround);
        return 1;
    }
    for (int k = 0; k < 3; k++) {
        const WorldPoint t = teePoint(b, k);
        const int32_t g = queryGround(t.x / 1024, t.y / 1024).groundType;
        if (g != GT_TEE1 && g != GT_TEE2) {
            std::fprintf(stderr, "discbuild: hole %d: tee %d lies on ground %d\n", b.number, k, g);
            return 1;
        }
    }
    // The view the game picks for a ball on each grid point, to see the ball there below.
    const std::vector<CoveragePoint> grid = coverageGrid(b.terrain);
    std::vector<std::vector<size_t>> shownBy(static_cast<size_t>(views));
    for (size_t k = 0; k < grid.size(); k++) {
        setGolferBall(grid[k].p);
        const int32_t g = queryGround(grid[k].p.x / 1024, grid[k].p.y / 1024).groundType;
        const int v =
            chooseCamera(grid[k].p, g == GT_GREEN || g == GT_OUTERGREEN ? 1 : 0, MaxCameras);
        // Grid points for which no view of this hole is chosen are left out, so the totals printed
        // at the end cover just the points that have a view.
        if (v >= 0 && v < views) shownBy[size_t(v)].push_back(k);
    }
    // These counts feed the verbose line alone; a ball hidden by scenery does not fail the hole.
    int hidden = 0, high = 0, seen = 0, hiddenOpen = 0, seenOpen = 0;
    std::vector<uint8_t> lie(grid.size());
    for (size_t k = 0; k < grid.size(); k++)
        lie[k] = uint8_t(queryGround(grid[k].p.x / 1024, grid[k].p.y / 1024).groundType);
    // Views count from 0 in the arrays and from 1 in the file names and messages.
    for (int v = 0; v < views; v++) {
        std::snprintf(name, sizeof name, "%s%s", disc.c_str(),
                      hostPath(ViewPicturePath, b.number, v + 1).c_str());
        if (decodedSize(readFile(name), ViewPictureBytes, &buf) != ViewPictureBytes) {
            std::fprintf(stderr, "discbuild: %s does not decode to %d bytes\n", name,
                         ViewPictureBytes);
            return 1;
        }
        std::snprintf(name, sizeof name, "%s%s", disc.c_str(),
                      hostPath(ViewDepthPath, b.number, v + 1).c_str());
        if (decodedSize(readFile(name), ViewDepthBytes, &buf) != ViewDepthBytes) {
            std::fprintf(stderr, "discbuild: %s does not decode to %d bytes\n", name,
                         ViewDepthBytes);
            return 1;
        }
        // The depth planes as loadView leaves them, then the ground under each probe pixel.
        uint8_t* d = ScreenArray + DepthPlaneHigh;
        // `buf` still holds the depth file decoded just above, plus its spare byte, which is not
        // copied. depthAt is given no buffer, so the planes of this view must be in ScreenArray
        // before it is called.
        std::memcpy(d, buf.data(), ViewDepthBytes);
        // Each stored byte is the previous decoded byte minus the current one, modulo 256, so the
        // loop has to run forward. Stored 10, 3, 255 becomes 10, 7, 8. The chain runs through the
        // whole block without starting again.
        for (int k = 1; k < ViewDepthBytes; k++) d[k] = uint8_t(d[k - 1] - d[k]);
        const ViewCamera cam = buildCamera(v);
        // A ball there is drawn where the scenery is not more than 200 units nearer.
        for (size_t k : shownBy[size_t(v)]) {
            const ScreenPoint sp = projectPoint(grid[k].p, cam);
            seen++;
            const bool open = lie[k] != GT_WOODS;
            seenOpen += open;
            // Hidden when the scenery is 200 or more nearer than the ball: scenery at 1000 hides a
            // ball at 1200 but not one at 1199. The comma puts both counters under the condition.
            if (depthAt(sp.x, sp.y) - eyeDistance(grid[k].p, cam.eye) <= -200)
                hidden++, hiddenOpen += open;
            if (sp.y < 200) high++;
        }
        // `probes` must hold a list for every view, even an empty one. Each probe pixel is known
        // open ground, so its depth and the camera together should lead back to the map's surface
        // there.
        for (const PixelProbe& p : b.probes[size_t(v)]) {
            const WorldPoint w = unprojectPixel(p.x, p.y, cam);
            const GroundResult g = queryGround(w.x / 1024, w.y / 1024);
            if (g.groundType == GT_OFF_MAP) continue;
            // The difference in yards, above or below. A ground height of 370 is 378880 world
            // units; a pixel unprojected to 180000 is 198880 away, or 1.05 yards, and fails.
            const double off = std::fabs(double(g.height) * 1024 - w.height) / 189410.0;
            if (off > 1.0) {
                std::fprintf(stderr,
                             "discbuild: hole %d view %d pixel (%d, %d): unprojected to (%.1f, "
                             "%.1f, %.1f) yards, %.2f "
                             "yards off the map's ground (%.2f; the terrain there %.2f)\n",
                             b.number, v + 1, p.x, p.y, toYards(w.x), toYards(w.height),
                             toYards(w.y), off, g.height * 1024 / 189410.0,
                             terrainHeight(b.terrain, toYards(w.x), toYards(w.y)));
                return 1;
            }
        }
    }
    std::snprintf(name, sizeof name, "%s%s", disc.c_str(), hostPath(ZoomMapPath, b.number).c_str());
    const std::vector<uint8_t> zoom = readFile(name);
    // The byte limit applies to the file as stored, and the decoded size must be exactly width
    // times height. The dimensions are tested before they are used to size the decode buffer.
    if (zoom.size() > size_t(ZoomMapBytes) || !zoomMapFits(b.zoomWidth, b.zoomHeight) ||
        decodedSize(zoom, size_t(b.zoomWidth) * b.zoomHeight, &buf) !=
            long(b.zoomWidth) * b.zoomHeight) {
        std::fprintf(stderr, "discbuild: %s: too large or not %d x %d\n", name, b.zoomWidth,
                     b.zoomHeight);
        return 1;
    }
    // The fly-over film replays to the frames rendered.
    std::snprintf(name, sizeof name, "%s%s", disc.c_str(),
                  hostPath(FlybyFramePath, b.number).c_str());
    std::vector<uint8_t> frame = readFile(name);
    std::snprintf(name, sizeof name, "%s%s", disc.c_str(),
                  hostPath(FlybyFilmPath, b.number).c_str());
    const std::vector<uint8_t> out = readFile(name);
    if (frame.size() != size_t(FlybyFilmFrameBytes) || out.size() < 2) {
        std::fprintf(stderr, "discbuild: hole %d: fly-over files of the wrong size\n", b.number);
        return 1;
    }
    // The film opens with the two-byte length of its first record, low byte first. A length counts
    // the record's data and the two bytes after it, which hold the next length. With a length of
    // 10 the data is bytes 2 to 9, the next length is in bytes 10 and 11, and `at` moves to 12.
    size_t at = 2;
    int length = out[0] | out[1] << 8;
    for (int k = 0; k < FlybyFilmFrames; k++) {
        // The order matters: the length is held against the file's size before any of the record
        // is read. Records change `frame` in place, each building on the result of the one before,
        // so the first mismatch ends the check.
        if (length < 3 || length > 32767 || at + size_t(length) > out.size() ||
            applyFlybyRecord(out.data() + at, length - 2, frame.data()) < 0 ||
            frame != b.flyFrames[size_t(k)]) {
            std::fprintf(stderr, "discbuild: hole %d: fly-over record %d does not give its frame\n",
                         b.number, k);
            return 1;
        }
        at += size_t(length);
        length = out[at - 2] | out[at - 1] << 8;
    }
    (void)quick;
    if (verboseChecks)
        std::fprintf(stderr,
                     "  hole %2d: %d ball spots, %d (%.1f%%) hidden by scenery in their view "
                     "(%.1f%% outside the woods), "
                     "%d in its upper half; %d trees cleared from sight lines\n",
                     b.number, seen, hidden, seen ? 100.0 * hidden / seen : 0.0,
                     seenOpen ? 100.0 * hiddenOpen / seenOpen : 0.0, high, b.cams.treesCleared);
    return 0;
}

// Plays one default stroke from each tee through the game's own flight code and fails only if the
// ball ends off the map; water or out of bounds passes. It takes the lock itself, so the caller
// must not hold it.
int checkTeeShots(const HoleBuild& b) {
    std::lock_guard<std::mutex> lock(GameRecordsLock);
    loadHoleRecords(b);
    resetConditions();
    resetBallFlight();
    // The first point of the line after the back tee. All three tees aim at it, so none of them
    // may stand on it, as the distance to it is the divisor below.
    const Vec2 aim = b.text->line[1];
    for (int k = 0; k < 3; k++) {
        const WorldPoint start = teePoint(b, k);
        setGolferBall(start);
        StrokeInputs s = defaultStroke();
        const double dx = aim.x - b.text->tees[k].x, dy = aim.y - b.text->tees[k].y,
                     l = std::hypot(dx, dy);
        // The aim is a unit vector with 65536 standing for 1. A target 3 yards across and 4 along
        // gives 0.6 and 0.8, stored as 39321 and 52428.
        s.aimX = int32_t(dx / l * 65536), s.aimY = int32_t(dy / l * 65536);
        s.lie = queryGround(start.x / 1024, start.y / 1024).groundType;
        FixedVec v = launchBall(s);
        WorldPoint ball = start, safe;
        // `safe` has no value until this call is given its address, so it must come before
        // flyBall, which takes it too.
        beginFlight(start, &safe);
        int step = 0;
        // `ball` goes in as the tee position and is read afterwards as the place where the shot
        // ended. MaxFlightSteps is passed as the limit on the flight.
        flyBall(&v, MaxFlightSteps, nullptr, &ball, &safe, &step, false);
        const int32_t g = queryGround(ball.x >> 10, ball.y >> 10).groundType;
        if (g == GT_OFF_MAP) {
            std::fprintf(stderr,
                         "discbuild: hole %d: the driver from tee %d comes to rest off the map (x "
                         "%.0f y %.0f)\n",
                         b.number, k, toYards(ball.x), toYards(ball.y));
            return 1;
        }
        (void)playableLie;
    }
    return 0;
}
