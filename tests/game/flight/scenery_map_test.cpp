/*
 * Checks a shortcut in the ball-against-scenery test against the exact projection it stands in
 * for. One test compares the quick screen estimate with the projected point, one compares hit
 * answers with and without the map, and one changes the view and the hole under a finished map.
 * The depth buffer, view number, hole and fly-over table are shared globals, so the fixture resets
 * the course and the ball flight before each test. Depths have to be written before mapScenery is
 * called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/flight/flight.h"
#include "game/flight/scenery_map.h"
#include "tests/game/course/course_fixture.h"

using namespace fixture;

namespace {

struct SceneryMapTest : ::testing::Test {
    std::mt19937 rng{7};
    void SetUp() override {
        resetCourse();
        resetBallFlight();
    }
    int32_t uniform(int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
    }
    // The three offsets are drawn independently, so points fill a box around c rather than a ball.
    WorldPoint near(const WorldPoint& c, int32_t reach, int32_t lift) {
        return {c.x + uniform(-reach, reach), c.height + uniform(-lift, lift),
                c.y + uniform(-reach, reach)};
    }
    // The shot cameras, level, and fly-over cameras looking down at any angle.
    ViewCamera camera(int i) {
        const WorldPoint eye = {uniform(-400, 400) * C, uniform(2, 60) * 65536,
                                uniform(-400, 400) * C};
        const WorldPoint target = near(eye, 300 * C, 40 * 65536);
        // Even numbers give the level cameras; odd ones go through entry 0 of FlyoverTable,
        // overwriting it on each call.
        if (i % 2 == 0) return cameraFromPoints(eye, target);
        int16_t* e = FlyoverTable;
        e[0] = int16_t(eye.x >> 11), e[1] = int16_t(eye.height >> 11), e[2] = int16_t(eye.y >> 11);
        // The target's height is -128 to 32 after the shift and the eye's at least 2 * 65536 >> 11
        // = 64, so this camera looks down.
        e[3] = int16_t(target.x >> 11), e[4] = int16_t(uniform(-4, 1) * 65536 >> 11),
        e[5] = int16_t(target.y >> 11);
        return flybyCamera(0);
    }
};

} // namespace

TEST_F(SceneryMapTest, TheEstimateLandsNearTheProjection) {
    int estimated = 0, onScreen = 0;
    for (int c = 0; c < 200; c++) {
        const ViewCamera cam = camera(c);
        for (int i = 0; i < 2000; i++) {
            // Near the eye as well as far, a fifth of them within a few yards.
            const int32_t reach = i % 5 == 0 ? 4 * C : 350 * C;
            const WorldPoint p = near(cam.eye, reach, 50 * 65536);
            double x, y;
            if (!estimateScreen(p, cam, &x, &y)) continue;
            estimated++;
            const ScreenPoint s = projectPoint(p, cam);
            // The allowed error grows away from (320, 176): a point 4,000 pixels aside may be off
            // by 2 + 4000 / 2000 = 4 pixels.
            const double aside = std::fmax(std::fabs(x - 320), std::fabs(y - 176));
            ASSERT_LE(std::fmax(std::fabs(s.x - x), std::fabs(s.y - y)), 2 + aside / 2000)
                << c << " " << i << ": " << x << "," << y << " " << s.x << "," << s.y;
            onScreen += s.x >= 0 && s.x < 640 && s.y >= 0 && s.y < 400;
        }
    }
    // Points the estimate declines are skipped above, so without these counts an estimate that
    // declined everything would pass.
    EXPECT_GT(estimated, 100000);
    EXPECT_GT(onScreen, 20000);
}

TEST_F(SceneryMapTest, MappedChecksAnswerAsTheExactProjection) {
    int skipped = 0, hits = 0;
    for (int c = 0; c < 12; c++) {
        const ViewCamera cam = camera(c);
        // Blocks of scenery at any distance, and a spike at the distance of every other ball.
        for (int by = 0; by < 26; by++)
            for (int bx = 0; bx < 40; bx++) {
                const int32_t d = uniform(10, 70000);
                for (int y = by * 16; y < by * 16 + 16; y++)
                    for (int x = bx * 16; x < bx * 16 + 16; x++) setDepth(x, y, d);
            }
        WorldPoint balls[4000];
        for (int i = 0; i < 4000; i++) {
            balls[i] = near(cam.target, 250 * C, 30 * 65536);
            balls[i].height = std::abs(balls[i].height) + 30 * 1024;
            const ScreenPoint s = projectPoint(balls[i], cam);
            // A depth within 25 of the ball's own distance makes near misses and hits likely,
            // where a wrong shortcut would show.
            if (i % 2 == 0) setDepth(s.x, s.y, eyeDistance(balls[i], cam.eye) + uniform(-25, 25));
        }
        int exact[4000];
        // The exact answers are taken with no map in force, over the same depths the map is then
        // built from.
        forgetScenery();
        for (int i = 0; i < 4000; i++) exact[i] = hitsScenery(balls[i], cam, 0);
        mapScenery();
        for (int i = 0; i < 4000; i++) {
            const WorldPoint& b = balls[i];
            skipped += sceneryClear(b, cam, eyeDistance(b, cam.eye), SceneryReach);
            ASSERT_EQ(hitsScenery(b, cam, 0), exact[i]) << c << " " << i;
            hits += exact[i];
        }
    }
    EXPECT_GT(skipped, 5000);
    EXPECT_GT(hits, 200);
}

TEST_F(SceneryMapTest, AnotherViewOrHoleSendsChecksBackToTheProjection) {
    fillDepth(60000);
    const ViewCamera cam = cameraFromPoints(at(0, 0, 6 * 65536), at(0, 20000));
    const WorldPoint ball = at(0, 3000, 30 * 1024);
    const int32_t d = eyeDistance(ball, cam.eye);
    mapScenery();
    EXPECT_TRUE(sceneryClear(ball, cam, d, SceneryReach));
    // Each change is undone before the next, so every refusal has a single cause.
    CurrentView++;
    EXPECT_FALSE(sceneryClear(ball, cam, d, SceneryReach));
    CurrentView--;
    Hole.hole++;
    EXPECT_FALSE(sceneryClear(ball, cam, d, SceneryReach));
    Hole.hole--;
    forgetScenery();
    EXPECT_FALSE(sceneryClear(ball, cam, d, SceneryReach));
}
