/*
 * Plays strokes and putts through the flight code on the test hole and checks where the ball ends,
 * how fast it goes and what the flight leaves behind. The helper play launches a stroke and steps
 * it with flyBall; roll skips the launch for a putt of known speed. Settings and results pass
 * through globals such as BallFlight, CurrentGolfer, Conditions, Hole and FlightPath, so SetUp
 * resets them and tests with several strokes reset again in between. Where the exact path matters,
 * a flight or a single step is measured first and then repeated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/flight/clubs.h"
#include "game/flight/flight.h"
#include "tests/game/course/course_fixture.h"

using namespace fixture;

namespace {

struct Flight : ::testing::Test {
    void SetUp() override {
        resetCourse();
        loadHoleMap();
        resetBallFlight();
        resetConditions();
        Hole.windX = Hole.windY = 0;
        Hole.pinPosition = at(-1000, 21000);
    }
    // A whole stroke from `start` as the round driver plays it.
    FlightOutcome play(const StrokeInputs& s, WorldPoint start, const ViewCamera* cam,
                       WorldPoint* rest, WorldPoint* safe, int* steps) {
        // The order matters: launchBall fills BallFlight with power factor and spin, and
        // beginFlight starts the safe history at this stroke's start, so both must come before
        // flyBall.
        setGolferBall(start);
        FixedVec v = launchBall(s);
        *rest = start;
        *steps = 0;
        beginFlight(start, safe);
        return flyBall(&v, MaxFlightSteps, cam, rest, safe, steps, true);
    }
    // A ball rolling on the green towards the pin along +y.
    FlightOutcome roll(int32_t gap, int32_t speed, int maxSteps, WorldPoint* ball, int* steps) {
        *ball = {Hole.pinPosition.x, 0, Hole.pinPosition.y - gap};
        FixedVec v = {0, 0, speed, 0};
        WorldPoint safe;
        beginFlight(*ball, &safe);
        // No launch sets the spin here, so whatever BallFlight still holds from an earlier stroke
        // has to be cleared by hand.
        BallFlight.backSpin = BallFlight.sideSpin = 0;
        *steps = 0;
        return flyBall(&v, maxSteps, nullptr, ball, &safe, steps, true);
    }
};

StrokeInputs stroke(int club, int32_t lie) {
    StrokeInputs s = defaultStroke();
    s.club = club;
    s.lie = lie;
    return s;
}

} // namespace

TEST_F(Flight, ZeroPowerLeavesTheBallWhereItIs) {
    StrokeInputs s = stroke(0, GT_TEE1);
    s.power = 0;
    WorldPoint rest, safe;
    int steps;
    FlightOutcome o = play(s, at(-1000, -500), nullptr, &rest, &safe, &steps);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(o.holed, 0);
    EXPECT_EQ(rest.y, at(-1000, -500).y);
}

TEST_F(Flight, LaunchSpeedOfTheDriverFromTheTee) {
    FixedVec v = launchBall(stroke(0, GT_TEE1));
    EXPECT_EQ(BallFlight.powerFactor, 1112);
    EXPECT_EQ(BallFlight.backSpin, 327);
    EXPECT_EQ(BallFlight.sideSpin, 0);
    // 121,459 units per half step along a launch of about 10 degrees.
    const double len =
        std::sqrt(double(v.x) * v.x + double(v.height) * v.height + double(v.y) * v.y);
    EXPECT_NEAR(len, 121459, 2500);
    EXPECT_NEAR(double(v.height) / v.y, 0.18, 0.01);
    // launchBall reads the golfer's record, so the same stroke now leaves with about 81 % of the
    // first launch's speed.
    CurrentGolfer[PR_HANDICAP] = 5;
    CurrentGolfer[PR_FLAGS] = 2;
    FixedVec slower = launchBall(stroke(0, GT_TEE1));
    EXPECT_NEAR(double(slower.y) / v.y, 0.81, 0.01);
}

TEST_F(Flight, CurlAndStanceSetTheSideSpin) {
    StrokeInputs s = stroke(0, GT_TEE1);
    s.stance = 5;
    launchBall(s);
    EXPECT_EQ(BallFlight.sideSpin, 40);
    // stance is still 5 here, yet curls of 3 and -3 give -53 and 53, exact opposites: a curl
    // replaces the stance's 40 instead of adding to it.
    s.curl = 3;
    launchBall(s);
    EXPECT_EQ(BallFlight.sideSpin, -53);
    s.curl = -3;
    launchBall(s);
    EXPECT_EQ(BallFlight.sideSpin, 53);
    // A curl this large leaves a tenth of the power factor: 1112 / 10 = 111.
    s.curl = 100;
    launchBall(s);
    EXPECT_EQ(BallFlight.powerFactor, 111);
}

TEST_F(Flight, APuttRunsOverTheHoleAtOrAbove4096AndDropsBelow) {
    WorldPoint ball;
    int steps;
    // One roll step leaves the ball 100 units short, under an inch: the holing test runs.
    FlightOutcome fast = roll(10000, 5000, MaxFlightSteps, &ball, &steps);
    EXPECT_EQ(fast.holed, 0);
    EXPECT_GT(ball.y, Hole.pinPosition.y);
    FlightOutcome slow = roll(6000, 3000, MaxFlightSteps, &ball, &steps);
    EXPECT_EQ(slow.holed, 1);
    EXPECT_EQ(steps, 0); // the holing step is not recorded
}

// isqrt16 answers odd numbers only, so a ball 2 or 3 whole inches out measures 3 (the
// pull), one inch out measures 1 (the holing test) and 4 inches 5 (neither).
TEST_F(Flight, ABallTwoOrThreeInchesOutIsPulledAndSlowed) {
    for (int32_t inches : {1, 2, 3, 4}) {
        const int32_t speed = 300;
        // Where one roll step should end: `inches` and a half short of the pin.
        WorldPoint end = {Hole.pinPosition.x, 0,
                          Hole.pinPosition.y - (inches * 47353 + 47353 / 2) / 9};
        // The probe starts at the wanted end only to learn how far one step goes and what speed it
        // leaves in v. The real ball then starts that far back with the same speed, so its single
        // step ends exactly at `end`, and v.y is its speed before any pull.
        WorldPoint probe = end;
        FixedVec v = {0, 0, speed, 0};
        BallFlight.backSpin = BallFlight.sideSpin = 0;
        WorldPoint safe = probe;
        int32_t gh;
        stepBall(&probe, &v, &safe, &gh); // learns the move of one step
        const int32_t move = probe.y - end.y;
        // 47353 units are nine inches, so for inches = 2 the gap is (94706 + 23676) / 9 = 13153
        // units, two and a half inches, which truncates to 2.
        ASSERT_EQ(-inchesDelta(end.y, Hole.pinPosition.y), inches);
        WorldPoint ball = {end.x, 0, end.y - move};
        FixedVec rolled = {0, 0, speed, 0};
        beginFlight(ball, &safe);
        BallFlight.backSpin = BallFlight.sideSpin = 0;
        int steps = 0;
        FlightOutcome o = flyBall(&rolled, 1, nullptr, &ball, &safe, &steps, false);
        ASSERT_EQ(ball.y, end.y);
        const int32_t measured = inchesBetween(Hole.pinPosition, ball);
        if (inches == 2 || inches == 3) {
            EXPECT_EQ(measured, 3);
            // dir points from the pin to the ball, so subtracting a 64th of it adds speed towards
            // the pin, 65536 / 64 = 1024 for a full unit length. The factor 19 / 20 then takes a
            // twentieth off.
            const FixedVec dir = normalize({0, 0, ball.y - Hole.pinPosition.y, 0});
            EXPECT_EQ(rolled.y, (v.y - dir.y / 64) * 19 / 20) << inches;
            EXPECT_EQ(BallFlight.pullCount, 2);
        } else {
            EXPECT_EQ(rolled.y, v.y) << inches;
            EXPECT_EQ(BallFlight.pullCount, 1);
            EXPECT_EQ(o.holed, inches == 1 ? 1 : 0);
        }
    }
}

TEST_F(Flight, EachLaterPullStepCountsOn) {
    WorldPoint ball;
    int steps;
    // The ball starts 20519 units or 3.9 inches short, slow enough to spend at least two steps
    // where the distance measures 3. pullCount stands at 1 before the first pull.
    roll((3 * 47353 + 47353 * 9 / 10) / 9, 150, 30, &ball, &steps);
    int pulls = 0;
    for (int i = 0; i < steps; i++) pulls += inchesBetween(Hole.pinPosition, FlightPath[i]) == 3;
    EXPECT_GE(pulls, 2);
    EXPECT_EQ(BallFlight.pullCount, 1 + pulls);
}

TEST_F(Flight, BunkerLandingsSetTheLieByTheirSpeed) {
    struct Case {
        int32_t vh;
        uint8_t lie;
        int32_t firmness;
        int32_t bounce; // v.height after the bounce, about
    } cases[] = {
        {-45000, GT_BUNKER3, 0, 450},    {-30000, GT_BUNKER2, 0, 600},
        {-10000, NoLieOverride, 0, 300}, {-45000, GT_BUNKER3, -5, 450},
        {-45000, GT_BUNKER3, 5, 4950},
    };
    // The bounce keeps 1 % of 45000, 2 % of 30000 and 3 % of 10000. Firmness 5 raises the 1 % to
    // 11 %, which is 4950, while -5 leaves it at 450.
    for (const Case& c : cases) {
        // A lie override stays with the golfer, so the one set by the case before must be cleared;
        // the third case expects none.
        resetCurrentGolfer();
        Conditions.groundFirmness = c.firmness;
        WorldPoint pos = at(1000, 1000, -1);
        FixedVec v = {0, c.vh, 0, 0};
        WorldPoint safe;
        int32_t gh;
        stepBall(&pos, &v, &safe, &gh);
        EXPECT_EQ(golferLieOverride(), c.lie) << c.vh;
        EXPECT_NEAR(v.height, c.bounce, c.bounce / 50 + 2) << c.vh << " " << c.firmness;
    }
}

TEST_F(Flight, TheFirmnessTermOfTheRollFactorCountsOnce) {
    int32_t roll, bounce;
    Conditions.groundFirmness = 4;
    groundFactors(GT_FAIRWAY1, &roll, &bounce);
    // Half the firmness is added, truncated towards zero: 4 adds 2 to 485, and -5 takes 2 from
    // 250, not 3.
    EXPECT_EQ(roll, 97 * 5 + 2);
    EXPECT_EQ(bounce, 25);
    Conditions.groundFirmness = -5;
    groundFactors(GT_OFF_MAP, &roll, &bounce);
    EXPECT_EQ(roll, 250 - 2);
    EXPECT_EQ(bounce, 20);
}

TEST_F(Flight, AWaterCarryDropsThreePlayableStepsBack) {
    // Along x = 1000: tee2, a bunker, then the pond at y 2000..4000.
    const WorldPoint start = at(1000, -500);
    bool found = false;
    // The power rises by half a unit per stroke until a ball ends in the pond, so the test does
    // not hang on one exact carry.
    for (int32_t power = 65536; power <= 21 * 65536 && !found; power += 32768) {
        StrokeInputs s = stroke(13, GT_TEE2);
        s.power = power;
        WorldPoint rest, safe;
        int steps;
        resetCurrentGolfer();
        FlightOutcome o = play(s, start, nullptr, &rest, &safe, &steps);
        if (queryGround(rest.x >> 10, rest.y >> 10).groundType != GT_WATER) continue;
        found = true;
        EXPECT_EQ(o.unplayable, 1);
        // Positions before each step; the last playable one, and three playable back.
        std::vector<WorldPoint> before = {start};
        // before[i] is where step i began, so it is FlightPath shifted by one with the start in
        // front.
        for (int i = 0; i + 1 < steps; i++) before.push_back(FlightPath[i]);
        int last = -1;
        for (int i = 0; i < steps; i++) {
            int32_t t = queryGround(before[i].x >> 10, before[i].y >> 10).groundType;
            if (t != GT_WATER && t != GT_OUT_OF_BOUNDS && t != GT_OFF_MAP) last = i;
        }
        ASSERT_GE(last, 3);
        EXPECT_EQ(safe.x, before[last - 3].x);
        EXPECT_EQ(safe.y, before[last - 3].y);
        EXPECT_EQ(safe.height, before[last - 3].height);
    }
    EXPECT_TRUE(found);
}

TEST_F(Flight, ASafeHistoryFromAnEarlierFlightIsNotUsed) {
    // A previous flight far away; the next stroke goes straight into water.
    WorldPoint rest, safe;
    int steps;
    play(stroke(0, GT_TEE1), at(-1000, -500), nullptr, &rest, &safe, &steps);
    const WorldPoint start = at(1000, 1990); // bunker edge, the pond just ahead
    StrokeInputs s = stroke(15, GT_BUNKER1);
    s.power = 4 * 65536;
    resetCurrentGolfer();
    FlightOutcome o = play(s, start, nullptr, &rest, &safe, &steps);
    ASSERT_EQ(o.unplayable, 1);
    // Too few playable steps come before the water, so the drop falls back to the start. Positions
    // left from the first flight would put it near x = -1000.
    EXPECT_EQ(safe.x, start.x);
    EXPECT_EQ(safe.y, start.y);
}

TEST_F(Flight, ABallDropsOutOfATreeDrawnInTheView) {
    const WorldPoint start = at(-1000, -500);
    WorldPoint rest, safe;
    int steps;
    play(stroke(0, GT_TEE1), start, nullptr, &rest, &safe, &steps);
    ASSERT_GT(steps, 60);
    const int k = 40;
    const WorldPoint inTree = FlightPath[k - 1]; // the position stepped to at step k - 1
    CameraEyes[0] = at(-1000, -3000, 6 * 65536);
    CameraTargets[0] = Hole.pinPosition;
    Hole.cameraCount = 1;
    const ViewCamera cam = buildCamera(0);
    ScreenPoint p = projectPoint(inTree, cam);
    ASSERT_TRUE(p.x >= 0 && p.x < 640 && p.y >= 2 && p.y < 400);
    fillDepth(eyeDistance(inTree, cam.eye)); // a wall of leaves at that distance
    // The second flight must follow the first up to step k - 1 to meet the wall at the measured
    // spot, so it has to begin from the same reset state.
    resetBallFlight();
    FlightOutcome o = play(stroke(0, GT_TEE1), start, &cam, &rest, &safe, &steps);
    EXPECT_EQ(o.hitScenery, 1);
    ASSERT_EQ(FlightPath[k - 1].y, inTree.y);
    const int32_t before = FlightPath[k - 2].y - FlightPath[k - 3].y;
    const int32_t after = FlightPath[k].y - FlightPath[k - 1].y;
    EXPECT_LT(std::abs(after) * 5, std::abs(before));
    EXPECT_LT(FlightPath[k].height, FlightPath[k - 1].height);
    // The same flight without the view's scenery is not stopped.
    fillDepth(60000);
    resetBallFlight();
    o = play(stroke(0, GT_TEE1), start, &cam, &rest, &safe, &steps);
    EXPECT_EQ(o.hitScenery, 0);
}

TEST_F(Flight, WindStrengthScalesTheDrift) {
    Hole.windX = 10;
    int32_t drift[3];
    const int32_t strengths[3] = {0, 100, 200};
    for (int i = 0; i < 3; i++) {
        Conditions.windStrength = strengths[i];
        WorldPoint rest, safe;
        int steps;
        resetBallFlight();
        play(stroke(0, GT_TEE1), at(-1000, -500), nullptr, &rest, &safe, &steps);
        drift[i] = rest.x - at(-1000, -500).x;
    }
    // A strength of 0 cancels even a windX of 10, and going from 100 to 200 about doubles the
    // drift.
    EXPECT_EQ(drift[0], 0);
    EXPECT_GT(drift[1], 0);
    EXPECT_NEAR(double(drift[2]) / drift[1], 2.0, 0.15);
}

TEST_F(Flight, TheFlyoverTrailFollowsStepsAfter100) {
    for (int t = 0; t < 128; t++) {
        int16_t* e = FlyoverTable + 6 * t;
        // Each record of six values holds two points as x, height and y, with x and y shifted
        // right by 11. 128 records fill all 768 entries, so the view is the same whichever record
        // a step uses.
        e[0] = int16_t(-1000 * C >> 11), e[1] = 400, e[2] = int16_t(-4000 * C >> 11);
        e[3] = int16_t(-1000 * C >> 11), e[4] = 0, e[5] = int16_t(15000 * C >> 11);
    }
    WorldPoint rest, safe;
    int steps;
    play(stroke(0, GT_TEE1), at(-1000, -500), nullptr, &rest, &safe, &steps);
    ASSERT_GT(steps, 120);
    int expected = 0;
    // The trail gains a point at every fourth step past 100: 121 steps give 104, 108, 112, 116 and
    // 120, five points. The entry after the last one repeats it.
    for (int s = 101; s < steps; s++) expected += s % 4 == 0;
    EXPECT_EQ(FlybyTrailCount, expected);
    EXPECT_EQ(FlybyTrail[FlybyTrailCount], FlybyTrail[FlybyTrailCount - 1]);
    EXPECT_NE(FlybyTrail[0], 0);
    const int u = FlybyTrail[0] & 255, w = FlybyTrail[0] >> 8;
    EXPECT_TRUE(u > 0 && u < 224 && w > 0 && w < 140);
}

TEST_F(Flight, OnlySceneryOfTheCurrentViewAtTheBallsDistanceIsHit) {
    CameraEyes[0] = at(-1000, -3000, 6 * 65536);
    CameraTargets[0] = Hole.pinPosition;
    CameraEyes[1] = at(-1000, 26000, 6 * 65536); // the same hole seen from beyond the green
    CameraTargets[1] = at(-1000, -500);
    Hole.cameraCount = 2;
    const ViewCamera front = buildCamera(0), back = buildCamera(1);
    const WorldPoint ball = at(-1000, 6000, 40 * 1024);
    // One depth plane serves both views. Along y the ball is 9000 from the front eye but 20000
    // from the back eye, so the leaves stand at the ball's distance in the front view only.
    fillDepth(eyeDistance(ball, front.eye));
    struct Case {
        WorldPoint p;
        const ViewCamera* cam;
        int32_t gh;
        int hit;
    } cases[] = {
        {ball, &front, 0, 1},
        {ball, &front, 20, 0},                                      // not clearly above ground
        {{ball.x, ball.height, ball.y + 200 * 1024}, &front, 0, 0}, // beyond the leaves
        {ball, &back, 0, 0}, // the other view: its eye is elsewhere
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitsScenery(c.p, *c.cam, c.gh), c.hit) << c.p.y << " " << c.gh;
}
