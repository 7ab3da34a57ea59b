/*
 * Checks what queryGround answers for a position: ground type, height and normal, taken from the
 * map triangle that holds it. Most tests use the fixture's hole, loaded afresh each time; a few
 * write a tiny map to reach one special case. The query remembers its last triangle and height
 * between calls, so the order of queries inside a test is part of what is tested.
 */
#include <gtest/gtest.h>

#include "course_fixture.h"

using namespace fixture;

namespace {
struct GroundTest : ::testing::Test {
    void SetUp() override {
        resetCourse();
        loadHoleMap();
    }
};
// Query units of a corner-unit position.
GroundResult q(int32_t x, int32_t y) {
    // A corner unit is four query units; the map's bounds are counted in 64 query units, so -250
    // there is corner -4000.
    return queryGround(x * 4, y * 4);
}
} // namespace

TEST_F(GroundTest, EveryGroundTypeOfTheFixture) {
    struct Case {
        int32_t x, y, type;
    } cases[] = {
        {-1000, -500, GT_TEE1},        {-1000, 5000, GT_FAIRWAY1}, {-1000, 21000, GT_GREEN},
        {-1000, 22500, GT_OUTERGREEN}, {-1000, 25000, GT_ROUGH},   {1000, -500, GT_TEE2},
        {1000, 1000, GT_BUNKER1},      {1000, 3000, GT_WATER},     {1000, 5000, GT_WATERSIDE},
        {1000, 7000, GT_PATH},         {1000, 9000, GT_WOODS},     {1000, 11000, GT_FAIRWAY2},
        {1000, 13000, GT_BUNKER2},     {1000, 15000, GT_BUNKER3},  {1000, 17000, GT_OUT_OF_BOUNDS},
        {1000, 18500, GT_OFF_MAP},     {1000, 25000, GT_ROUGH},    {-3000, 100, GT_ROUGH},
    };
    // The point at y 18500 is inside the map's bounds but in a gap between triangles, and answers
    // off map just the same.
    for (const Case& c : cases) EXPECT_EQ(q(c.x, c.y).groundType, c.type) << c.x << "," << c.y;
}

TEST_F(GroundTest, LevelGroundHasAnUpNormalAndItsHeight) {
    // The normal is scaled by 65,536 / sum in integers: up, of size 32,769..65,536.
    for (int32_t y : {10, 5000, 19990}) {
        GroundResult r = q(-1000, y);
        EXPECT_EQ(r.height, 0);
        EXPECT_EQ(r.normal.x, 0);
        EXPECT_EQ(r.normal.y, 0);
        EXPECT_GT(r.normal.height, 32768);
        EXPECT_LE(r.normal.height, 65536);
        EXPECT_EQ(r.normal.w, 65536);
        // The raw normal may be little more than half the unit length, so callers that need a unit
        // vector must normalize it first.
        EXPECT_NEAR(normalize(r.normal).height, 65536, 40);
    }
}

TEST_F(GroundTest, SlopesInterpolateThePlaneToWithinOneUnit) {
    // Fairway2 rises 200 units over 2000 corner units towards +x; the rough column 600
    // over 31000 towards +y.
    for (int32_t x : {1, 333, 1000, 1999, 2000}) {
        GroundResult r = q(x, 11000);
        // The rise is 200 over 2000, so x = 333 gives 33.
        EXPECT_NEAR(r.height, x / 10, 1) << x;
        EXPECT_LT(r.normal.x, 0) << x; // tilted towards -x, downhill
    }
    for (int32_t y : {-1000, 0, 7777, 15500, 29999}) {
        GroundResult r = q(-3000, y);
        // At y = 7777 this is 8777 * 600 / 31000 = 169.
        EXPECT_NEAR(r.height, (y + 1000) * 600 / 31000, 1) << y;
        EXPECT_LT(r.normal.y, 0) << y;
    }
}

TEST_F(GroundTest, OffTheMapGivesTheLastHeightAndALevelNormal) {
    // A point on the slope, about 150 high, so that a repeated height can't be mistaken for a
    // default of 0.
    GroundResult slope = q(1500, 11000);
    ASSERT_EQ(slope.groundType, GT_FAIRWAY2);
    const int32_t minX = -250 * 64, maxX = 125 * 64, minY = -63 * 64, maxY = 1875 * 64;
    // One query unit beyond each side in turn. All four must repeat the slope's height, so an
    // off-map answer doesn't replace the remembered one.
    const int32_t points[][2] = {{minX - 1, 0}, {maxX + 1, 0}, {0, minY - 1}, {0, maxY + 1}};
    for (const auto& p : points) {
        GroundResult r = queryGround(p[0], p[1]);
        EXPECT_EQ(r.groundType, GT_OFF_MAP);
        EXPECT_EQ(r.height, slope.height);
        EXPECT_EQ(r.normal.x, 0);
        EXPECT_EQ(r.normal.height, 65536);
        EXPECT_EQ(r.normal.y, 0);
    }
    // The north edge itself is on the map.
    EXPECT_EQ(queryGround(-3000 * 4, 30000 * 4).groundType, GT_ROUGH);
}

TEST_F(GroundTest, NorthEdgeIsLookedUpInTheLastBand) {
    // A map whose last row of triangles reaches the north edge exactly.
    std::vector<MapTriangle> t;
    rect(t, 0, 0, 640, 640, GT_GREEN);
    rect(t, 0, 640, 640, 1280, GT_FAIRWAY1);
    std::vector<uint8_t> m = writeGroundMap(0, 40, 0, 80, 8, t.data(), t.size());
    ASSERT_EQ(loadMapBytes(m.data(), m.size()), HOLE_OK);
    // 80 * 64 = 5,120 is the upper bound itself. Split into 8 bands of 640 it would give index 8,
    // one past the last, so the lookup has to settle for band 7.
    EXPECT_EQ(queryGround(100, 80 * 64).groundType, GT_FAIRWAY1);
    EXPECT_EQ(queryGround(100, 0).groundType, GT_GREEN);
}

TEST_F(GroundTest, ASharedEdgeGoesToTheCachedTriangleFirst) {
    // y = 20000 is the edge between fairway and green.
    EXPECT_EQ(q(-1000, 19990).groundType, GT_FAIRWAY1);
    // The query before found the fairway triangle that contains this edge, and that triangle is
    // tried first.
    EXPECT_EQ(q(-1000, 20000).groundType, GT_FAIRWAY1);
    EXPECT_EQ(q(-1000, 20010).groundType, GT_GREEN);
    // Same point, other answer: the query at 20010 has made a green triangle the remembered one.
    EXPECT_EQ(q(-1000, 20000).groundType, GT_GREEN);
    resetGroundQuery();
    // With nothing remembered the triangles are tried as stored, and the fairway was written
    // before the green.
    EXPECT_EQ(q(-1000, 20000).groundType, GT_FAIRWAY1); // stored order
}

TEST_F(GroundTest, BunkerTrianglesReportTheLieOverride) {
    EXPECT_EQ(q(1000, 1000).groundType, GT_BUNKER1);
    setGolferLieOverride(GT_BUNKER3);
    // The same point changes its answer without a new load, so the override is applied when a
    // query is answered, even on a remembered triangle.
    EXPECT_EQ(q(1000, 1000).groundType, GT_BUNKER3);
    EXPECT_EQ(q(1000, 13000).groundType, GT_BUNKER2); // stored 13 stays 13
    EXPECT_EQ(q(-1000, 5000).groundType, GT_FAIRWAY1);
    setGolferLieOverride(NoLieOverride);
    EXPECT_EQ(q(1000, 1000).groundType, GT_BUNKER1);
}

TEST_F(GroundTest, TrianglesWithoutAreaAreSkipped) {
    std::vector<MapTriangle> t;
    t.push_back({{0, 100, 200}, {5, 5, 5}, {50, 50, 50}, GT_WATER}); // flat in y
    // Both thin triangles pass through the queried point (100, 50) and are stored before the
    // green, so they would be met first. Height 7 instead of 5 shows that neither was used.
    t.push_back({{0, 100, 200}, {5, 5, 5}, {0, 50, 100}, GT_WATER}); // collinear
    rect(t, 0, 0, 400, 400, GT_GREEN, 7, 7, 7, 7);
    std::vector<uint8_t> m = writeGroundMap(0, 25, 0, 25, 4, t.data(), t.size());
    ASSERT_EQ(loadMapBytes(m.data(), m.size()), HOLE_OK);
    GroundResult r = queryGround(100 * 4, 50 * 4);
    EXPECT_EQ(r.groundType, GT_GREEN);
    EXPECT_EQ(r.height, 7);
}

TEST_F(GroundTest, AMapWithZeroHeightSpanOrNoBandsAnswersOffMap) {
    std::vector<MapTriangle> t;
    rect(t, 0, 0, 400, 400, GT_GREEN);
    std::vector<uint8_t> m = writeGroundMap(0, 25, 0, 0, 4, t.data(), t.size());
    ASSERT_EQ(loadMapBytes(m.data(), m.size()), HOLE_OK);
    // Lower and upper bound are both 0, so the band can't be found by dividing by the span; y = 0
    // is still on the map and finds the green.
    EXPECT_EQ(queryGround(100, 0).groundType, GT_GREEN);
    std::vector<uint8_t> none = {0, 0, 25, 0, 0, 0, 25, 0, 0, 0, 6, 0, 0, 0};
    // Loading succeeds without bands; the lack of ground shows only in the query's answer.
    ASSERT_EQ(loadMapBytes(none.data(), none.size()), HOLE_OK);
    EXPECT_EQ(queryGround(100, 100).groundType, GT_OFF_MAP);
}
