// The course builder's pieces against the game's own code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/base/buffers.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/graphics/cmp.h"
#include "tools/discbuild/course_build.h"
#include "tools/discbuild/render_quant.h"
#include "tools/discbuild/render_view.h"
#include "tools/discbuild/view_cameras.h"

namespace {

// Checks the course builder by putting its results to the game's own code: ground map, view
// pictures, depth planes, camera positions and fly-over colours. The tests on a hole start from
// terrainOf, which pairs the hole's text with a terrain in yards; ground map, cameras and tree
// clearing then work from that terrain, in this order. The course text is read once into a static
// that lives until the program ends, because a HoleBuild keeps a pointer into it. The game holds
// its map, hole records and screen in globals, so a test fills them before it asks.
const Course& sourceCourse() {
    static Course c = [] {
        Course k;
        readCourse(TARNEK_SOURCE_DIR "/course", &k);
        return k;
    }();
    return c;
}

// The extents count steps of 65536 world units and the terrain wants yards, hence the factor. The
// bounds must be set before buildTerrain receives them. Holes count from 1, so hole 3 is element
// 2.
HoleBuild terrainOf(int hole) {
    HoleBuild b;
    b.number = hole;
    b.text = &sourceCourse().holes[size_t(hole - 1)];
    b.extents = holeExtents(hole);
    b.terrain.minX = b.extents.minX * 65536.0 / YardUnits;
    b.terrain.maxX = b.extents.maxX * 65536.0 / YardUnits;
    b.terrain.minY = b.extents.minY * 65536.0 / YardUnits;
    b.terrain.maxY = b.extents.maxY * 65536.0 / YardUnits;
    buildTerrain(*b.text, sourceCourse(), &b.terrain);
    return b;
}

} // namespace

TEST(CourseTerrain, TeesPinAndGreenOnTheirGround) {
    for (int hole : {3, 5, 8}) {
        HoleBuild b = terrainOf(hole);
        for (int k = 0; k < 3; k++) {
            const uint8_t g = classifyPoint(b.terrain, b.text->tees[k].x, b.text->tees[k].y);
            EXPECT_TRUE(g == GT_TEE1 || g == GT_TEE2)
                << "hole " << hole << " tee " << k << " ground " << int(g);
        }
        EXPECT_EQ(classifyPoint(b.terrain, b.text->pin.x, b.text->pin.y), GT_GREEN) << hole;
    }
}

TEST(CourseMap, GameQueryAgreesWithTheTerrain) {
    HoleBuild b = terrainOf(3);
    b.mapFile = buildGroundMap(b.terrain, b.extents, &b.triangles);
    ensureWorkBuffers();
    ASSERT_EQ(loadMapBytes(b.mapFile.data(), b.mapFile.size()), HOLE_OK);
    resetGroundQuery();
    resetCurrentGolfer(); // no bunker lie override
    // Greens, bunkers, water and tees are cut finely, the edges of rough and woods coarsely.
    int points = 0, same = 0, fine = 0, fineSame = 0;
    double worst = 0;
    // With a step of 3.1 yards the offsets run 0.3, 3.4, 6.5 and so on, so the samples fall on
    // different spots of the 1-yard cells.
    for (double y = b.terrain.minY + 0.7; y < b.terrain.maxY; y += 3.1)
        for (double x = b.terrain.minX + 0.3; x < b.terrain.maxX; x += 3.1) {
            const GroundResult g = queryGround(toWorld(x) / 1024, toWorld(y) / 1024);
            ASSERT_NE(g.groundType, GT_OFF_MAP) << x << " " << y; // no gaps inside the map
            points++;
            uint8_t want = classifyPoint(b.terrain, x, y);
            // The two fairway kinds count as one, and so do the two tee kinds, on both sides of
            // the comparison.
            if (want == GT_FAIRWAY2) want = GT_FAIRWAY1;
            uint8_t got = uint8_t(g.groundType);
            if (got == GT_FAIRWAY2) got = GT_FAIRWAY1;
            if (got == GT_TEE2) got = GT_TEE1;
            if (want == GT_TEE2) want = GT_TEE1;
            same += got == want;
            if (want == GT_GREEN || want == GT_BUNKER1 || want == GT_WATER || want == GT_TEE1) {
                fine++;
                fineSame += got == want;
            }
            // The query works in steps of 1024 world units, for its height too: times 1024 gives
            // world units, and 189410 of them make a yard, so worst is in yards.
            worst = std::max(
                worst, std::fabs(g.height * 1024.0 / 189410.0 - terrainHeight(b.terrain, x, y)));
        }
    EXPECT_GT(same, points * 90 / 100);
    EXPECT_GT(fineSame, fine * 95 / 100); // the edges fall inside 1-yard cells
    EXPECT_LT(worst, 0.5);
    // Outside the map box: off the map.
    EXPECT_EQ(queryGround(b.extents.maxX * 64 + 1, 0).groundType, GT_OFF_MAP);
}

TEST(CourseViews, DepthPlanesDecodeToTheEyeDistance) {
    // A picture whose every pixel has its own distance, the sky at the top.
    RenderOutput r;
    r.width = 640, r.height = 400;
    r.rgb.assign(640 * 400 * 3, 0.5f);
    r.distance.resize(640 * 400);
    r.kind.resize(640 * 400);
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) {
            const size_t o = size_t(y) * 640 + x;
            r.kind[o] = y < 100 ? SAMPLE_SKY : SAMPLE_GROUND;
            // The range is 2 to 341 yards. Apart from the wrap, the next column differs by 7 yards
            // and the next row by 3, about 555 depth units, so reading a wrong cell far exceeds
            // the tolerance of 1.5.
            r.distance[o] = float(2 + (x * 7 + y * 3) % 340); // yards
        }
    ViewBytes vb;
    viewBytes(r, &vb);
    ensureWorkBuffers();
    uint8_t* d = ScreenArray + DepthPlaneHigh;
    std::memcpy(d, vb.depth.data(), vb.depth.size());
    // A stored byte is subtracted from the decoded byte before it, modulo 256, so the loop must
    // run upwards: 10, 3, 250 become 10, 7, 13. The first byte stands as it is.
    for (size_t k = 1; k < vb.depth.size(); k++) d[k] = uint8_t(d[k - 1] - d[k]); // as loadView
    struct Probe {
        int x, y;
    } probes[] = {{0, 399}, {638, 398}, {100, 200}, {320, 176},
                  {2, 100}, {640, 300}, {10, 1},    {500, 50}};
    for (const Probe& p : probes) {
        const int32_t got = depthAt(p.x, p.y);
        if (p.x > 639 || p.y < 2) {
            EXPECT_EQ(got, 0);
            continue;
        }
        // One depth serves a block of 2 by 2 pixels and comes from its upper left pixel: probe (0,
        // 399) is answered by (0, 398).
        const int sx = p.x & ~1, sy = std::min(p.y & ~1, 398);
        const size_t o = size_t(sy) * 640 + sx;
        if (r.kind[o] == SAMPLE_SKY) {
            EXPECT_EQ(got, 63969) << p.x << "," << p.y; // as far as a code reaches
            continue;
        }
        const double want = r.distance[o] * 189410.0 / 1024.0;
        EXPECT_NEAR(got, want, 1.5) << p.x << "," << p.y;
    }
}

TEST(CourseViews, ViewColoursFrameAndColourMap) {
    RenderOutput r;
    r.width = 640, r.height = 400;
    r.rgb.resize(640 * 400 * 3);
    r.distance.assign(640 * 400, 50);
    r.kind.assign(640 * 400, SAMPLE_GROUND);
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) {
            float* c = &r.rgb[(size_t(y) * 640 + x) * 3];
            c[0] = x / 640.0f, c[1] = y / 400.0f, c[2] = ((x ^ y) & 255) / 255.0f;
        }
    ViewBytes vb;
    viewBytes(r, &vb);
    ASSERT_EQ(vb.picture.size(), size_t(ViewPictureBytes));
    const uint8_t* pal = vb.picture.data() + ScreenPaletteOffset;
    double err = 0;
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) {
            const uint8_t v = vb.picture[size_t(y) * 640 + x];
            const bool frame = x == 0 || y == 0 || x == 639 || y == 399;
            if (frame) {
                ASSERT_EQ(v, 254);
                continue;
            }
            ASSERT_GE(v, 64);
            ASSERT_LE(v, 253);
            const float* c = &r.rgb[(size_t(y) * 640 + x) * 3];
            // The palette block starts at colour 64 with levels from 0 to 63, so colour v sits at
            // (v - 64) * 3, and entry 191 is colour 255.
            for (int k = 0; k < 3; k++) err += std::fabs(pal[(v - 64) * 3 + k] - c[k] * 63);
        }
    EXPECT_LT(err / (638.0 * 398 * 3), 3.0); // within a few of 64 levels on average
    for (int k = 0; k < 3; k++) EXPECT_EQ(pal[191 * 3 + k], 0); // 255 black
    const uint8_t* map = vb.picture.data() + ColourMapOffset;
    EXPECT_EQ(map[0], 0);
    for (int i = 32; i <= 63; i++) EXPECT_EQ(map[i], i);
    // Even 254 and 255, which the picture keeps for frame and black, have to be sent to a picture
    // colour.
    for (int i = 64; i < 256; i++) {
        EXPECT_GE(map[i], 64);
        EXPECT_LE(map[i], 253);
    }
}

TEST(CourseCameras, EveryPlayablePointOfASmallHoleHasAView) {
    HoleBuild b = terrainOf(3);
    b.mapFile = buildGroundMap(b.terrain, b.extents, &b.triangles);
    const std::vector<CoveragePoint> grid = coverageGrid(b.terrain);
    ASSERT_GT(grid.size(), 1000u);
    // The coverage check reads the game's global hole records, so they are filled from b again
    // each time; without that it would judge the cameras of the call before.
    auto missing = [&] {
        std::lock_guard<std::mutex> lock(GameRecordsLock);
        loadHoleRecords(b);
        return uncoveredPoints(grid, 3);
    };
    placeCameras(b.terrain, true, &b.cams); // a few cameras only: points without a view
    EXPECT_EQ(b.cams.firstGreen, 4);
    EXPECT_FALSE(missing().empty());
    placeCameras(b.terrain, false, &b.cams);
    std::vector<CoveragePoint> left = missing();
    for (int round = 0; round < 4 && !left.empty(); round++) {
        addCamerasFor(b.terrain, left, &b.cams);
        left = missing();
    }
    // gtest builds the message only on failure, so left[0] is not touched when the list is empty.
    EXPECT_TRUE(left.empty()) << left.size() << " points, the first at " << toYards(left[0].p.x)
                              << ", " << toYards(left[0].p.y);
    // Tee cameras first, green cameras from firstGreen on, all looking at the pin.
    const WorldPoint pin = pinPoint(b);
    // This runs over the final list, so cameras added in the rounds above must aim at the pin too
    // if they stand at firstGreen or later.
    for (size_t i = size_t(b.cams.firstGreen); i < b.cams.eyes.size(); i++) {
        const ScreenPoint p =
            projectPoint(pin, cameraFromPoints(b.cams.eyes[i], b.cams.targets[i]));
        EXPECT_NEAR(p.x, 320, 2) << i;
        EXPECT_GT(p.y, 176) << i;
    }
}

TEST(CourseCameras, NoTreeBetweenABallOutsideTheWoodsAndItsView) {
    HoleBuild b = terrainOf(3);
    b.mapFile = buildGroundMap(b.terrain, b.extents, &b.triangles);
    placeCameras(b.terrain, false, &b.cams);
    clearTreesAtCameras(&b.terrain, b.cams);
    const std::vector<CoveragePoint> grid = coverageGrid(b.terrain);
    // Counted after the trees at the cameras are gone, so the two-thirds bound measures the
    // sight-line clearing alone.
    const size_t before = b.terrain.trees.size();
    std::vector<std::pair<size_t, int>> open; // grid point, its view
    {
        std::lock_guard<std::mutex> lock(GameRecordsLock);
        loadHoleRecords(b);
        const std::vector<int> views = chosenViews(grid);
        EXPECT_GT(clearTreesBeforeBalls(&b.terrain, grid, views, b.cams), 0);
        // With the same views a second pass must find nothing more to remove: one pass has to be
        // enough.
        EXPECT_EQ(clearTreesBeforeBalls(&b.terrain, grid, views, b.cams), 0);
        for (size_t k = 0; k < grid.size(); k++)
            if (views[k] >= 0) open.push_back({k, views[k]});
    }
    // The woods stay woods: most trees are on no sight line.
    EXPECT_GT(b.terrain.trees.size(), before * 2 / 3);
    // In the rendered views the scenery at each ball's pixel is not nearer than the ball.
    RenderOptions o;
    o.samples = 1;
    int seen = 0, hidden = 0;
    for (int v = 0; v < int(b.cams.eyes.size()); v += 3) {
        const ViewCamera cam = cameraFromPoints(b.cams.eyes[size_t(v)], b.cams.targets[size_t(v)]);
        RenderOutput r;
        renderView(b.terrain, cam, o, &r);
        for (const auto& [k, view] : open) {
            if (view != v) continue;
            const ScreenPoint sp = projectPoint(grid[k].p, cam);
            const size_t at = size_t(sp.y) * size_t(r.width) + size_t(sp.x);
            // Dividing by 185 gives yards, the unit of the rendered distances. With the ball at
            // 150 yards, a tree at 148 hides it and one at 149.5 does not.
            const double ball = eyeDistance(grid[k].p, cam.eye) / 185.0;
            seen++;
            hidden += r.kind[at] == SAMPLE_OBJECT && r.distance[at] < ball - 1.0;
        }
    }
    ASSERT_GT(seen, 300);
    EXPECT_LT(hidden, seen / 50) << hidden << " of " << seen;
}

TEST(CourseViews, FlyoverColoursKeepTheirHue) {
    // Fixed colours 1..3: a grey, a dark green and a light blue; the rest unused.
    uint8_t pal[768] = {};
    const uint8_t fixed[3][3] = {{14, 14, 16}, {4, 10, 4}, {34, 44, 56}};
    std::memcpy(pal + 3, fixed, sizeof fixed);
    struct Case {
        float r, g, b;
        uint8_t expect;
    };
    // By plain squared distance the shaded woods (10, 15, 9) lie nearer to the grey (66) than to
    // the green (86), so the first case passes only if the mapping weighs hue as well.
    const Case cases[] = {
        {10 / 63.f, 15 / 63.f, 9 / 63.f, 2},  // shaded woods: green, not the grey
        {15 / 63.f, 15 / 63.f, 16 / 63.f, 1}, // grey stays grey
        {30 / 63.f, 42 / 63.f, 58 / 63.f, 3}, // sky
    };
    for (const Case& c : cases) {
        std::vector<float> rgb(4 * 4 * 3);
        for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = c.r, rgb[i + 1] = c.g, rgb[i + 2] = c.b;
        uint8_t out[16];
        mapToFixed(rgb.data(), 4, 4, pal, 1, 3, out);
        int hits = 0;
        for (uint8_t o : out) hits += o == c.expect;
        // Twelve of the 16 pixels are enough, which leaves room for some mixed in from another
        // colour.
        EXPECT_GE(hits, 12) << c.r * 63 << "," << c.g * 63 << "," << c.b * 63;
    }
}
