#include <gtest/gtest.h>

#include <cstdlib>

#include "course_fixture.h"

using namespace fixture;

namespace {

struct CameraTest : ::testing::Test {
    void SetUp() override { resetCourse(); }
    void addCamera(int i, WorldPoint eye, WorldPoint target) {
        CameraEyes[i] = eye;
        CameraTargets[i] = target;
        if (Hole.cameraCount <= i) Hole.cameraCount = i + 1;
    }
};

} // namespace

TEST_F(CameraTest, BuildCameraLowersTheTargetAndKeepsAxesUnit) {
    addCamera(0, {0, 10 * 65536, 0}, {0, 0, 100 * 65536});
    ViewCamera c = buildCamera(0);
    EXPECT_EQ(c.lensScale, 1);
    EXPECT_EQ(c.target.height, 10 * 65536 - 3449);
    EXPECT_NEAR(c.backAxis.y, -65536, 700);
    EXPECT_GT(c.upAxis.height, 64000);
    // Looking along +y, the viewer's left is +x.
    EXPECT_NEAR(c.leftAxis.x, 65536, 700);
}

TEST_F(CameraTest, ProjectionOfAxisPointsAndTheBehindMarker) {
    addCamera(0, {0, 10 * 65536, 0}, {0, 0, 100 * 65536});
    ViewCamera c = buildCamera(0);
    ScreenPoint axis = projectPoint(c.target, c);
    EXPECT_EQ(axis.x, 320);
    EXPECT_EQ(axis.y, 176);
    // With a near target the lowered target tilts the axis down by about 1/19 of the
    // distance: a point at eye height far ahead shows a little above the axis row.
    addCamera(1, {0, 10 * 65536, 0}, {0, 0, 5 * 65536});
    ViewCamera tilted = buildCamera(1);
    ScreenPoint far = projectPoint({0, 10 * 65536, 2000 * 65536}, tilted);
    EXPECT_EQ(far.x, 320);
    EXPECT_LT(far.y, 176);
    EXPECT_GT(far.y, 150);
    ScreenPoint behind = projectPoint({0, 10 * 65536, -50 * 65536}, c);
    EXPECT_EQ(behind.x, 1000);
    EXPECT_EQ(behind.y, 1000);
    ScreenPoint left = projectPoint({20 * 65536, 10 * 65536, 100 * 65536}, c);
    EXPECT_LT(left.x, 320);
    ScreenPoint low = projectPoint({0, 0, 100 * 65536}, c);
    EXPECT_GT(low.y, 176);
}

TEST_F(CameraTest, FlybyCameraKeepsItsTargetHeight) {
    for (int t = 0; t < 128; t++) {
        int16_t* e = FlyoverTable + 6 * t;
        e[0] = 0, e[1] = 320, e[2] = 0, e[3] = 0, e[4] = 320, e[5] = 3200;
    }
    ViewCamera c = flybyCamera(5);
    EXPECT_EQ(c.eye.height, 320 << 11);
    EXPECT_EQ(c.target.height, 320 << 11);
    ScreenPoint far = projectPoint({0, 320 << 11, 1000 * 65536}, c);
    EXPECT_EQ(far.x, 320);
    EXPECT_EQ(far.y, 176);
}

// The depth image holds the eye distance; the point under a pixel lies at that distance
// along the pixel's ray, also at the corners of the view.
TEST_F(CameraTest, UnprojectPixelPlacesThePointAtTheStoredEyeDistance) {
    addCamera(0, {0, 10 * 65536, 0}, {0, 0, 100 * 65536});
    ViewCamera c = buildCamera(0);
    const int32_t d = 3000; // DepthUnits
    fillDepth(d);
    const int pixels[][2] = {{320, 176}, {2, 398}, {638, 398}, {100, 20}, {500, 300}};
    for (const auto& px : pixels) {
        WorldPoint w = unprojectPixel(px[0], px[1], c);
        int32_t got = eyeDistance(w, c.eye);
        EXPECT_NEAR(got, depthAt(px[0], px[1]), 130) << px[0] << "," << px[1];
        ScreenPoint back = projectPoint(w, c);
        // Fixed-point projection: within about 2 % of the offset from the centre.
        EXPECT_NEAR(back.x, px[0], 2 + std::abs(px[0] - 320) / 40) << px[0] << "," << px[1];
        EXPECT_NEAR(back.y, px[1], 2 + std::abs(px[1] - 176) / 40) << px[0] << "," << px[1];
    }
    // Outside the view there is no depth: the eye.
    WorldPoint e = unprojectPixel(700, 100, c);
    EXPECT_EQ(e.x, c.eye.x);
    EXPECT_EQ(e.y, c.eye.y);
}

TEST_F(CameraTest, ChooseCameraPrefersTheGolfersSideAndHonoursExclusions) {
    Hole.pinPosition = at(-1000, 21000);
    setGolferBall(at(-1000, 5000));
    const WorldPoint ball = golferBall();
    // 0: behind the ball, far; 1: behind the ball, near; 2: beyond the pin (wrong side).
    addCamera(0, {ball.x, 20 * 65536, ball.y - 120 * 65536}, Hole.pinPosition);
    addCamera(1, {ball.x, 8 * 65536, ball.y - 30 * 65536}, Hole.pinPosition);
    addCamera(2, {ball.x, 8 * 65536, Hole.pinPosition.y + 60 * 65536}, ball);
    Hole.firstGreenCamera = 2;
    EXPECT_EQ(chooseCamera(ball, 0, 77), 1);
    // Camera 2 (number 3) is not on hole 3's list but is on hole 9's... use hole 1: 5 is.
    Hole.hole = 9; // excludes camera numbers 6, 7, ...: none of ours
    EXPECT_EQ(chooseCamera(ball, 0, 77), 1);
    // No camera shows a point far behind every eye: the fallback comes back.
    EXPECT_EQ(chooseCamera({ball.x, 0, ball.y - 2000 * 65536}, 0, 77), 77);
}

TEST_F(CameraTest, GreenModeSearchesOnlyGreenCamerasOnTheFarSide) {
    Hole.pinPosition = at(-1000, 21000);
    const WorldPoint pin = Hole.pinPosition;
    WorldPoint ball = {pin.x, 0, pin.y - 8 * 65536};
    setGolferBall(ball);
    addCamera(0, {pin.x, 8 * 65536, pin.y + 40 * 65536}, ball); // far side but not green
    addCamera(1, {pin.x, 8 * 65536, pin.y + 30 * 65536}, ball);
    addCamera(2, {pin.x, 8 * 65536, pin.y + 35 * 65536}, ball);
    Hole.firstGreenCamera = 1;
    int chosen = chooseCamera(ball, 1, 99);
    EXPECT_TRUE(chosen == 1 || chosen == 2);
    // Hole 1 excludes camera number 5 (index 4): with only index 4 on the far side, the
    // green search skips it.
    Hole.hole = 1;
    resetHole();
    Hole.hole = 1;
    Hole.pinPosition = pin;
    setGolferBall(ball);
    for (int i = 0; i < 4; i++) addCamera(i, {pin.x, 8 * 65536, pin.y - 300 * 65536}, pin);
    addCamera(4, {pin.x, 8 * 65536, pin.y + 30 * 65536}, ball);
    Hole.firstGreenCamera = 0;
    EXPECT_EQ(chooseCamera(ball, 1, 99), 99);
    Hole.hole = 3;
    EXPECT_EQ(chooseCamera(ball, 1, 99), 4);
}

TEST_F(CameraTest, NearThePinABallWellBelowThePinScoresBetter) {
    Hole.pinPosition = at(-1000, 21000);
    const WorldPoint pin = Hole.pinPosition;
    WorldPoint ball = {pin.x, 0, pin.y - 2 * 47353 / 9 * 10}; // about 10 inches short
    setGolferBall(ball);
    // Both on the golfer's side; the high camera shows the ball farther below the pin.
    addCamera(0, {pin.x, 1 * 65536, pin.y - 20 * 65536}, pin);
    addCamera(1, {pin.x, 4 * 65536, pin.y - 20 * 65536}, pin);
    ScreenPoint b0 = projectPoint(ball, buildCamera(0)), h0 = projectPoint(pin, buildCamera(0));
    ScreenPoint b1 = projectPoint(ball, buildCamera(1)), h1 = projectPoint(pin, buildCamera(1));
    ASSERT_GT(b1.y - h1.y, b0.y - h0.y);
    EXPECT_EQ(chooseCamera(ball, 0, 99), 1);
}

TEST_F(CameraTest, FlyoverCameraShowsBothPointsNearestToTheFirst) {
    Hole.pinPosition = at(-1000, 21000);
    const WorldPoint a = at(-1000, 2000), b = at(-1000, 8000);
    addCamera(0, {a.x, 10 * 65536, a.y - 200 * 65536}, b);
    addCamera(1, {a.x, 10 * 65536, a.y - 60 * 65536}, b);
    addCamera(2, {a.x, 10 * 65536, b.y + 60 * 65536}, a); // on the far side of both
    EXPECT_EQ(chooseFlyoverCamera(a, b, 50), 1);
    EXPECT_EQ(chooseFlyoverCamera({a.x, 0, a.y - 3000 * 65536}, b, 50), 50);
}
