/*
 * Tests how the computer player settles on a stroke, stage by stage and as a whole. A decision
 * narrows the clubs by lie, picks a target point, plans club and power, flies trial strokes around
 * that plan, scores them and plays the best one with some error. The stages hand their results on
 * through the globals Plan, Search and Turn, so a test of a single stage fills in the fields it
 * depends on by hand. The tests that go through decide() run the complete chain and read the
 * outcome afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/computer/computer_shot.h"
#include "game/computer/normal_table.h"
#include "game/computer/scatter.h"
#include "game/computer/thinking.h"
#include "game/computer/trig_tables.h"
#include "game/flight/clubs.h"
#include "pc/crand.h"
#include "tests/game/course/course_fixture.h"

using namespace fixture;

namespace {

// Slightly under the 2960 * 64 = 189440 units that the distance check further down divides by,
// which is why balls are placed half a yard farther out.
constexpr int32_t Yard = 189410;
constexpr int32_t InchUnits = 5262; // a little over 47,353 / 9

// Club indexes, fourteen in all: 0 is the driver and 16 the putter, while 1, 3 and 5 are left out.
const uint8_t DefaultBagClubs[] = {0, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The fixture hole: tee at the south end of the level fairway, a target point in the
// middle of it, the pin on the green.
struct Computer : ::testing::Test {
    // The resets come first, then the values the tests count on. The last target point is the pin,
    // so target index 1 means playing for the hole.
    void SetUp() override {
        resetCourse();
        loadHoleMap();
        resetBallFlight();
        resetConditions();
        resetComputerDecision();
        resetThinkingHooks();
        ScatterPercent = 100;
        Hole.windX = Hole.windY = 0;
        Hole.pinPosition = at(-1000, 21000);
        Hole.targetPointCount = 2;
        Hole.TargetPoints[0] = at(-1000, 10000);
        Hole.TargetPoints[1] = Hole.pinPosition;
        for (uint8_t c : DefaultBagClubs) CurrentGolfer[PR_CLUBS_CARRIED + c] = 1;
        // There are two copies on purpose: decide() passes the member turn, while stages called
        // directly read the global Turn. A test has to change the one its route uses.
        turn = {};
        turn.activeTee = at(-1000, -500);
        Turn = turn;
    }
    void ballAt(const WorldPoint& p) { setGolferBall(p); }
    // Starts from a fresh default stroke each time, so nothing carries over from an earlier
    // decision in shot. The chosen stroke comes back in shot, the club and swing type in turn.
    int decide(int32_t lie, const ViewCamera* cam = nullptr) {
        shot = defaultStroke();
        return computerShot(shot, 1, lie, cam, turn);
    }
    ComputerTurn turn;
    StrokeInputs shot;
};

} // namespace

TEST_F(Computer, ClubRangeByLie) {
    // The limits are plain indexes and need not be carried: the fairway gives 1 although the
    // default bag has no club 1.
    struct Case {
        int32_t lie;
        int lo, hi;
    } cases[] = {
        {GT_ROUGH, 3, 14},      {GT_PATH, 7, 14},       {GT_WOODS, 9, 14},
        {GT_WATER, 9, 14},      {GT_WATERSIDE, 16, 16}, {GT_GREEN, 16, 16},
        {GT_OUTERGREEN, 1, 14}, {GT_FAIRWAY1, 1, 14},   {GT_FAIRWAY2, 1, 14},
        {GT_TEE1, 0, 14},       {GT_TEE2, 0, 14},       {GT_BUNKER1, 2, 15},
        {GT_BUNKER2, 13, 15},   {GT_BUNKER3, 15, 15},   {GT_OUT_OF_BOUNDS, 12, 14},
        {GT_OFF_MAP, 9, 14},
    };
    for (const Case& c : cases) {
        clubRangeForLie(c.lie);
        EXPECT_EQ(Plan.lowestClub, c.lo) << c.lie;
        EXPECT_EQ(Plan.highestClub, c.hi) << c.lie;
    }
    // A bag of driver and putter only: the first carried club, the putter off the green.
    std::memset(CurrentGolfer + PR_CLUBS_CARRIED, 0, 17);
    CurrentGolfer[PR_CLUBS_CARRIED + 0] = CurrentGolfer[PR_CLUBS_CARRIED + 16] = 1;
    // The bunker range 13 to 15 holds no carried club, so both limits fall back to the first one
    // carried, the driver.
    clubRangeForLie(GT_BUNKER2);
    EXPECT_EQ(Plan.lowestClub, 0);
    EXPECT_EQ(Plan.highestClub, 0);
    clubRangeForLie(GT_OUTERGREEN);
    EXPECT_EQ(Plan.lowestClub, 16);
    EXPECT_EQ(Plan.highestClub, 16);
}

TEST_F(Computer, TargetPointByPosition) {
    // The pin has to be the last point, because putting, lying close to the pin and a high stroke
    // number all end at index 3. For stroke 9 the number is 9 - 1 = 8, cut down to 3.
    Hole.targetPointCount = 4;
    Hole.TargetPoints[0] = at(-1000, 6000);
    Hole.TargetPoints[1] = at(-1000, 12000);
    Hole.TargetPoints[2] = at(-1000, 17000);
    Hole.TargetPoints[3] = Hole.pinPosition;
    struct Case {
        WorldPoint ball;
        int strokes, putting, want;
    } cases[] = {
        {at(-1000, -500), 5, 0, 0},         // on the tee, whatever the stroke
        {at(-1000, -500 + 800), 1, 0, 0},   // 17 yards off the tee
        {at(-1000, 20500), 3, 1, 3},        // putting
        {at(-1000, 21000 - 1200), 2, 0, 3}, // within 30 yards of the pin
        {at(-1000, 6000 + 400), 2, 0, 1},   // near target point 0: the next one
        {at(-1000, 12000 - 400), 1, 0, 2},  // near target point 1
        {at(-1000, 3000), 2, 0, 1},         // nowhere near one: the stroke's number - 1
        {at(-1000, 3000), 9, 0, 3},         // ... at most the last
    };
    for (const Case& c : cases) {
        ballAt(c.ball);
        CurrentGolfer[PR_STROKES_ON_HOLE] = uint8_t(c.strokes);
        Turn.puttingMode = c.putting;
        EXPECT_EQ(chooseTargetPoint(), c.want) << c.ball.y / C << " " << c.strokes;
    }
}

TEST_F(Computer, ClubAndPowerFromReach) {
    // Power is counted in halves of 65536. For 150 yards, 15000 * 40 / 15180 truncates to 39, plus
    // 1 is 40 halves, or 20 * 65536. For 100 yards it is 38 + 1 = 39 halves. Full power is 21 *
    // 65536.
    struct Case {
        int yards, club;
        int32_t power;
    } cases[] = {
        // No carried club reaches 230 yards and the 2W is not in the bag: the 3W, full power.
        {230, 2, 21 * 65536},
        // 150 yards: the 5I reaches 151.8; half of 40 * 150 / 151.8 + 1.
        {150, 9, (15000 * 40 / 15180 + 1) * 32768},
        // 100 yards: the PW (104.5).
        {100, 14, (10000 * 40 / 10450 + 1) * 32768},
    };
    for (const Case& c : cases) {
        const WorldPoint ball = at(-1000, 10000);
        // Without the extra half yard, 230 * 189410 units would divide down to 229.95 and be
        // truncated to 229 yards.
        ballAt({ball.x, 0, ball.y - c.yards * Yard - Yard / 2});
        Hole.pinPosition = at(-1000, 10000);
        Hole.TargetPoints[0] = Hole.pinPosition;
        Plan.targetIndex = 0;
        Turn.swingType = FullSwing;
        clubRangeForLie(GT_FAIRWAY1);
        planFullShot(GT_FAIRWAY1);
        // The game's square root may round up.
        const int32_t by = (Hole.TargetPoints[0].y - golferBall().y) / 2960 / 64;
        EXPECT_EQ(by, c.yards);
        // Plan distances are in hundredths of a yard, the same scale as the reaches in the table
        // above.
        EXPECT_EQ(Plan.planDistance, isqrt16(uint32_t(by * by)) * 100) << c.yards;
        EXPECT_EQ(Plan.planClub, c.club) << c.yards;
        EXPECT_EQ(Plan.planPower, c.power) << c.yards;
        EXPECT_EQ(Plan.controlWidth, ClubControlTable[c.club][6] * 38 / 100);
        EXPECT_EQ(Turn.swingType, FullSwing);
        EXPECT_GT(Search.candidates[0].aimY, 0);
        EXPECT_EQ(Search.candidates[0].aimX, 0);
    }
}

TEST_F(Computer, OneClubFormatTakesTheFirstCarriedClub) {
    std::memset(CurrentGolfer + PR_CLUBS_CARRIED, 0, 17);
    for (int c : {11, 14, 16}) CurrentGolfer[PR_CLUBS_CARRIED + c] = 1;
    Hole.pinPosition = Hole.TargetPoints[0] = at(-1000, 10000);
    ballAt({Hole.pinPosition.x, 0, Hole.pinPosition.y - 100 * Yard - Yard / 2});
    Plan.targetIndex = 0;
    clubRangeForLie(GT_FAIRWAY1);
    // Medal: the shortest club that reaches, the PW (104.5 yards).
    Turn.format = 3;
    planFullShot(GT_FAIRWAY1);
    EXPECT_EQ(Plan.planClub, 14);
    // One club and putter: the first carried club, whatever the distance.
    Turn.format = 5;
    planFullShot(GT_FAIRWAY1);
    EXPECT_EQ(Plan.planClub, 11);
    // In hundredths of a yard this is 13775, or 137.75 yards: the club is taken although it flies
    // well past the 100 yards needed.
    EXPECT_EQ(Plan.planReach, 95 * 145); // fairway column, full swing
}

TEST_F(Computer, SwingTypeByDistanceToThePin) {
    // before is the swing type already set when planning starts. At 120 and 90 yards a leftover 3
    // goes back to 0, while at 25 yards the type found is kept, which takes two rows to show.
    struct Case {
        int yards, before, want;
    } cases[] = {{120, 3, 0}, {90, 3, 0}, {60, 0, 1}, {40, 0, 2},
                 {10, 0, 3},  {25, 0, 0}, {25, 2, 2}};
    for (const Case& c : cases) {
        Hole.pinPosition = at(-1000, 10000);
        // Half a yard more keeps the truncated distance at c.yards.
        ballAt({Hole.pinPosition.x, 0, Hole.pinPosition.y - c.yards * Yard - Yard / 2});
        Turn.swingType = c.before;
        // Target point 1 still holds the pin position from SetUp, far up the hole, so the expected
        // types can only follow from Hole.pinPosition.
        Plan.targetIndex = 1;
        clubRangeForLie(GT_FAIRWAY1);
        planFullShot(GT_FAIRWAY1);
        EXPECT_EQ(Turn.swingType, c.want) << c.yards;
    }
}

TEST_F(Computer, PuttPlanOfTenFeetOnLevelGround) {
    ballAt({Hole.pinPosition.x, 0, Hole.pinPosition.y - 120 * InchUnits});
    Turn.puttingMode = 1;
    planPutt();
    const int32_t w = inchesBetween(golferBall(), Hole.pinPosition);
    EXPECT_NEAR(w, 120, 1);
    // The power is v times the factor: 400 * 250 = 100000.
    EXPECT_EQ(Plan.planDistance, w);
    // w = 120: s = 3, k = 128 * 75 / 192 = 50, v = 400, factor 250.
    EXPECT_EQ(Plan.planPower, 100000);
    EXPECT_EQ(Plan.planClub, 16);
    EXPECT_EQ(Turn.swingType, Putt);
    // Each lost hole in the streak takes off a fifth of 100000, down to one fifth: 4 and 7 both
    // give 20000. The plan is made afresh each time, so the cuts do not pile up from call to call.
    struct Streak {
        int n;
        int32_t power;
    } streaks[] = {{1, 80000}, {2, 60000}, {3, 40000}, {4, 20000}, {7, 20000}};
    for (const Streak& s : streaks) {
        Turn.lostStreak = s.n;
        planPutt();
        EXPECT_EQ(Plan.planPower, s.power) << s.n;
    }
}

TEST_F(Computer, PuttingFansStayInsideTheTable) {
    // A short putt runs the largest search: six powers of 42 directions.
    ballAt({Hole.pinPosition.x + 40 * InchUnits, 0, Hole.pinPosition.y - 30 * InchUnits});
    turn.puttingMode = 1;
    decide(GT_GREEN);
    // 6 * 42 = 252 trials is the most this search can make.
    EXPECT_LE(Search.candidateCount, 252);
    EXPECT_GT(Search.candidateCount, 0);
    EXPECT_EQ(shot.club, 16);
    EXPECT_EQ(turn.swingType, Putt);
    EXPECT_EQ(shot.curl, 0);
    // A full table takes no more trials.
    Search.candidateCount = CandidateSlots;
    const int flights = Search.trialFlights;
    evaluateCandidate(shot, GT_GREEN, nullptr);
    EXPECT_EQ(Search.candidateCount, CandidateSlots);
    EXPECT_EQ(Search.trialFlights, flights);
}

TEST_F(Computer, PutterOnTheGreenFindsTheHoleFromShortRange) {
    // Four feet, level: the best trial is holed and the stroke keeps its power.
    ballAt({Hole.pinPosition.x, 0, Hole.pinPosition.y - 48 * InchUnits});
    turn.puttingMode = 1;
    decide(GT_GREEN);
    EXPECT_GE(Search.candidates[Search.bestCandidate].score, 20000);
    // The ball is read after the search, so this also needs the trial putts to have left it at its
    // old distance.
    EXPECT_EQ(Plan.planDistance, inchesBetween(golferBall(), Hole.pinPosition));
}

TEST_F(Computer, FanOfDirectionsAlternatesAroundTheAim) {
    ballAt(at(-1000, 5000));
    Plan.planClub = 12, Plan.planPower = 21 * 65536, Plan.planStance = 6, Plan.planSpin = 8;
    Plan.targetIndex = 1;
    // With this length the expected aim vectors are the bare table values, with no scaling.
    Search.aimLength = 16384;
    Search.aimDirection = 0;
    StrokeInputs s = defaultStroke();
    directionFan(s, GT_FAIRWAY1, nullptr, 16, 8);
    ASSERT_EQ(Search.candidateCount, 16);
    // A circle has 512 steps. Even trials go down from 0 by 8 (504 is -8, 496 is -16) and odd
    // trials go up from 1 by 8, so the fan widens evenly on both sides and an early stop still
    // leaves it centred.
    const int want[] = {0, 1, 504, 9, 496, 17, 488, 25};
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(Search.candidates[i].aimX, cosineOf(want[i])) << i;
        EXPECT_EQ(Search.candidates[i].aimY, -SineTable[want[i]]) << i;
        EXPECT_EQ(Search.candidates[i].club, 12);
        EXPECT_EQ(Search.candidates[i].stance, 6);
    }
    // After a holed trial the next fan is skipped.
    Search.lastHoled = 1;
    directionFan(s, GT_FAIRWAY1, nullptr, 16, 8);
    EXPECT_EQ(Search.candidateCount, 16);
}

TEST_F(Computer, AimDirectionByQuadrant) {
    // Angles count 512 to the circle, and y is negative for the first half: (9000, -9000) is 45
    // degrees, or 64. For (9000, -5196) the angle is 30 degrees, and 30 * 512 / 360 rounds to 43.
    struct Case {
        int32_t x, y, want;
    } cases[] = {{9000, 0, 0},       {-9000, 0, 256},   {9000, -9000, 64}, {-9000, -9000, 192},
                 {-9000, 9000, 320}, {9000, 9000, 448}, {9000, -5196, 43}, {-5196, 9000, 341}};
    for (const Case& c : cases) {
        const int32_t len = isqrt16(uint32_t(c.x * c.x + c.y * c.y));
        EXPECT_NEAR(aimDirectionOf(c.x, c.y, len), c.want, 1) << c.x << "," << c.y;
    }
    // Straight along y the sine is flat: a length one too long turns the aim a little.
    EXPECT_NEAR(aimDirectionOf(0, -9000, 9000), 128, 1);
    EXPECT_NEAR(aimDirectionOf(0, 9000, 9000), 384, 1);
}

TEST_F(Computer, ScoreOfATrial) {
    Plan.teeToPinInches = 15000;
    Plan.ballToPinInches = 5000;
    Plan.targetIndex = 1;
    const WorldPoint beside = {Hole.pinPosition.x, 0, Hole.pinPosition.y - 10 * InchUnits};
    TrialResult near = {beside, 0, 0, 0, GT_GREEN};
    TrialResult in = {Hole.pinPosition, 1, 0, 0, GT_GREEN};
    EXPECT_GE(scoreTrial(in) - scoreTrial(near), 20000);
    const int32_t d = inchesBetween(Hole.pinPosition, beside);
    // Starts from the tee-to-pin distance, takes off three times the distance left and adds the
    // 9000 for the green. With d = 10 that is 15000 - 30 + 9000 = 23970.
    EXPECT_EQ(scoreTrial(near), 15000 - d - 2 * d + 9000);
    // In the water: the ground and the out of play.
    TrialResult wet = near;
    wet.restLie = GT_WATER;
    wet.outOfPlay = 1;
    // Moving from green to water costs 9000 + 25000, and being out of play another 20000, 54000 in
    // all.
    EXPECT_EQ(scoreTrial(near) - scoreTrial(wet), 9000 + 25000 + 20000);
    TrialResult tree = near;
    tree.hitScenery = 1;
    EXPECT_EQ(scoreTrial(near) - scoreTrial(tree), 3000);
    // Farther from the pin than before the stroke.
    Plan.ballToPinInches = 5;
    EXPECT_EQ(scoreTrial(near), 15000 - d - 2 * d + 9000 - 5000);
    // Pairs of ground type and bonus. A type outside 0 to 14, here 255, counts as 0.
    const int32_t bonus[][2] = {{0, -15000}, {1, -1000},  {2, -2000},  {3, -3000},
                                {4, -25000}, {5, -15000}, {6, 9000},   {7, 7000},
                                {8, 6000},   {9, 6000},   {10, 1000},  {11, 1000},
                                {12, -5000}, {13, -5000}, {14, -5000}, {255, 0}};
    for (auto& b : bonus) EXPECT_EQ(lieBonus(b[0]), b[1]) << b[0];
}

TEST_F(Computer, EvaluateKeepsTheEarlierOfEqualScoresAndTracksWorse) {
    ballAt(at(-1000, 5000));
    Plan.targetIndex = 1;
    Plan.teeToPinInches = 20000;
    Plan.ballToPinInches = inchesBetween(Hole.pinPosition, golferBall());
    StrokeInputs s = defaultStroke();
    s.club = 12;
    // The same stroke twice gives a tie. A later trial must be strictly better to become the best,
    // and a tie does not count as getting worse.
    for (int i = 0; i < 2; i++) evaluateCandidate(s, GT_FAIRWAY1, nullptr);
    EXPECT_EQ(Search.candidates[0].score, Search.candidates[1].score);
    EXPECT_EQ(Search.bestCandidate, 0);
    EXPECT_EQ(Search.gotWorse, 0);
    s.power = 65536; // a dribble: worse
    evaluateCandidate(s, GT_FAIRWAY1, nullptr);
    EXPECT_EQ(Search.gotWorse, 1);
    EXPECT_EQ(Search.bestCandidate, 0);
    EXPECT_EQ(Search.candidateCount, 3);
}

TEST_F(Computer, TrialFlightLeavesTheFlightStateAsItFoundIt) {
    ballAt(at(-1000, 5000));
    // Unusual values go into the state a flight could disturb, so that a field reset to its
    // default would show up in the comparisons below.
    CurrentGolfer[PR_HANDICAP] = 12;
    setGolferLieOverride(GT_BUNKER2);
    BallFlight.sideSpin = 77, BallFlight.backSpin = 55, BallFlight.loft = 3;
    BallFlight.safeHistory[1] = at(1, 2, 3);
    Scene.puttingMode = 1;
    uint8_t record[PlayerRecordBytes];
    std::memcpy(record, CurrentGolfer, sizeof record);
    const BallFlightState flight = BallFlight;
    StrokeInputs s = defaultStroke();
    s.club = 11, s.aimX = 0, s.aimY = 1000;
    const StrokeInputs before = s;
    const TrialResult r = trialFlight(s, GT_FAIRWAY1, nullptr);
    EXPECT_EQ(std::memcmp(record, CurrentGolfer, sizeof record), 0);
    EXPECT_EQ(std::memcmp(&flight, &BallFlight, sizeof flight), 0);
    EXPECT_EQ(Scene.puttingMode, 1);
    EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
    // The trial went where the same stroke really goes.
    setGolferLieOverride(NoLieOverride);
    s.lie = GT_FAIRWAY1;
    FixedVec v = launchBall(s);
    WorldPoint ball = golferBall(), safe;
    beginFlight(ball, &safe);
    int steps = 0;
    flyBall(&v, MaxFlightSteps, nullptr, &ball, &safe, &steps, false);
    EXPECT_EQ(r.rest.x, ball.x);
    EXPECT_EQ(r.rest.y, ball.y);
    // Guards against an empty match in which neither ball has moved.
    EXPECT_GT(ball.y - at(-1000, 5000).y, 100 * Yard);
}

TEST_F(Computer, PowerTrialsShiftDownWithTheLostStreak) {
    ballAt(at(-1000, 5000));
    Plan.targetIndex = 1;
    Plan.planSpin = 8;
    Search.candidates[0] = {10, 21 * 65536, 6, 8, 0, 5000, 0};
    Search.candidateCount = 1;
    Turn.lostStreak = 3;
    StrokeInputs s = defaultStroke();
    tryPowers(s, GT_FAIRWAY1, nullptr);
    ASSERT_EQ(Search.candidateCount, 8);
    // The unit is a twenty-first of the seed's power plus 1, here 65537. A streak of 3 leaves the
    // multipliers 8 to 14, so powers from 524296 to 917518.
    const int32_t unit = 21 * 65536 / 21 + 1;
    for (int i = 0; i < 7; i++) EXPECT_EQ(Search.candidates[1 + i].power, unit * (8 + i));
    Turn.lostStreak = 8; // only the lowest multiplier is left
    // Count and best index go back to the seed, so the second run also takes its unit from
    // candidate 0.
    Search.candidateCount = 1, Search.bestCandidate = 0;
    tryPowers(s, GT_FAIRWAY1, nullptr);
    EXPECT_EQ(Search.candidateCount, 2);
    EXPECT_EQ(Search.candidates[1].power, unit);
}

TEST_F(Computer, TeeShotSearchAndSwingError) {
    ballAt(turn.activeTee);
    CurrentGolfer[PR_STROKES_ON_HOLE] = 1;
    crtSrand(7);
    ScatterPercent = 0; // the table's error alone
    decide(GT_TEE1);
    EXPECT_EQ(Plan.targetIndex, 0);
    EXPECT_LE(Search.candidateCount, 26);
    EXPECT_GE(Search.candidateCount, 8 + 7 + 1 + 1);
    EXPECT_EQ(shot.club, turn.currentClub);
    EXPECT_GE(shot.club, 0);
    EXPECT_LE(shot.club, 14);
    EXPECT_GT(shot.aimY, 0);
    // The stroke is the best candidate with up to 5 % less power and a little aim error.
    const ShotCandidate& b = Search.chosen;
    EXPECT_LE(shot.power, b.power);
    // For a best power of 21 * 65536 = 1376256 the lower limit is 13762 * 95 = 1307390.
    EXPECT_GE(shot.power, b.power / 100 * 95);
    EXPECT_EQ(shot.stance, b.stance);
    EXPECT_EQ(shot.spin, b.spin);
    // The sideways error is at most a fortieth of the forward aim, about 1.4 degrees, and the 2
    // allows for rounding.
    EXPECT_NEAR(shot.aimX, b.aimX, b.aimY / 40 + 2);
}

TEST_F(Computer, LostStreakPlaysSofterWithoutError) {
    ballAt(at(-1000, 5000));
    CurrentGolfer[PR_STROKES_ON_HOLE] = 3;
    turn.lostStreak = 2;
    crtSrand(99);
    // Learns the first number that seed 99 yields. The generator is then seeded again, so meeting
    // the same number after the decision means it drew none.
    const int expectNext = [] {
        crtSrand(99);
        return crtRand();
    }();
    crtSrand(99);
    decide(GT_FAIRWAY1);
    // No draw was made: the generator is where it started.
    EXPECT_EQ(crtRand(), expectNext);
    EXPECT_EQ(shot.curl, 0);
    // Four fifths of the best trial's power, the best's aim.
    const ShotCandidate& b = Search.chosen;
    // Dividing before multiplying has to match the game's integer arithmetic, since the order
    // decides the rounding.
    EXPECT_EQ(shot.power, b.power / 5 * 4);
    EXPECT_EQ(shot.aimX, b.aimX);
    EXPECT_EQ(shot.aimY, b.aimY);
}

TEST_F(Computer, OffTheMapTakesTheFirstClubAtPowerOne) {
    ballAt(at(-1000, 5000));
    std::memset(CurrentGolfer + PR_CLUBS_CARRIED, 0, 17);
    CurrentGolfer[PR_CLUBS_CARRIED + 4] = CurrentGolfer[PR_CLUBS_CARRIED + 16] = 1;
    decide(GT_OFF_MAP);
    EXPECT_EQ(Search.candidateCount, 0);
    EXPECT_EQ(shot.club, 4);
    EXPECT_EQ(turn.currentClub, 4);
    EXPECT_EQ(shot.power, 65536);
}

TEST_F(Computer, CurlFromTheSwingDraws) {
    // Set by hand because no plan is made here, and the swing needs a zone width to be judged
    // against.
    Plan.controlWidth = 38;
    StrokeInputs s = defaultStroke();
    // Scratch golfers rarely leave the zone; a 28 often does, with hook and slice both.
    int outScratch = 0, outHigh = 0, hooks = 0, slices = 0;
    crtSrand(1);
    // Both handicaps take turns on one random stream, giving 2000 swings each. The limit of 20 for
    // scratch golfers is one swing in a hundred.
    for (int i = 0; i < 2000; i++) {
        CurrentGolfer[PR_HANDICAP] = 0;
        chooseCurl(s);
        outScratch += s.curl != 0;
        CurrentGolfer[PR_HANDICAP] = 28;
        chooseCurl(s);
        outHigh += s.curl != 0;
        hooks += s.curl < 0;
        slices += s.curl > 0;
        EXPECT_LE(s.curl, 50);
        EXPECT_GE(s.curl, -50);
    }
    EXPECT_LT(outScratch, 20);
    EXPECT_GT(outHigh, 3 * outScratch);
    EXPECT_GT(hooks, 0);
    EXPECT_GT(slices, 0);
    Turn.lostStreak = 1;
    chooseCurl(s);
    EXPECT_EQ(s.curl, 0);
}

TEST_F(Computer, ThinkingStepsHappenOnceEach) {
    // The hooks are lambdas without captures, so the counters must be static to be reachable.
    // Being static they outlive the test body, hence the reset on the next line.
    static int placed, drawn;
    placed = drawn = 0;
    ThinkingHooks.placeGolfer = [] { placed++; };
    ThinkingHooks.drawShotScreen = [](int) { drawn++; };
    ballAt(at(-1000, 5000));
    CurrentGolfer[PR_STROKES_ON_HOLE] = 2;
    decide(GT_FAIRWAY1);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(drawn, 1);
}

TEST_F(Computer, ScatterGrowsWithTheHandicap) {
    EXPECT_EQ(scatterKind(0), ScatterFull);
    EXPECT_EQ(scatterKind(1), ScatterFull);
    EXPECT_EQ(scatterKind(2), ScatterChip);
    EXPECT_EQ(scatterKind(3), ScatterChip);
    EXPECT_EQ(scatterKind(4), ScatterPutt);
    // Mean absolute turn and power change over many draws, per handicap.
    auto spread = [](int kind, int handicap, double* aim, double* power) {
        // The same seed for each call gives both handicaps the same draws, so a difference in
        // spread comes from the handicap alone.
        crtSrand(3);
        double a = 0, p = 0;
        for (int i = 0; i < 4000; i++) {
            // The candidate is rebuilt for each draw, otherwise the errors would add up. The aim
            // points straight along y, so aimX divided by 100000 is the turn itself.
            ShotCandidate b = {0, 1000000, 6, 8, 0, 100000, 0};
            handicapScatter(b, kind, handicap);
            a += std::abs(b.aimX) / 100000.0;
            p += std::abs(b.power - 1000000) / 1000000.0;
        }
        *aim = a / 4000, *power = p / 4000;
    };
    for (int kind = 0; kind < 3; kind++) {
        double a0, p0, a20, p20;
        spread(kind, 0, &a0, &p0);
        spread(kind, 20, &a20, &p20);
        // The table bases are in thousandths, and the tolerance accepts a mean between 0.65 and
        // 0.95 of the base.
        const ScatterRow& r = ScatterTable[kind];
        // A normal variable's mean absolute value is 0.8 of its spread.
        EXPECT_NEAR(a0, 0.8 * r.aimBase / 1000.0, 0.15 * r.aimBase / 1000.0) << kind;
        EXPECT_NEAR(p0, 0.8 * r.powerBase / 1000.0, 0.15 * r.powerBase / 1000.0) << kind;
        EXPECT_GT(a20, 2 * a0) << kind;
        EXPECT_GT(p20, 1.5 * p0) << kind;
    }
    // Off: the candidate as it is, and the generator still draws twice.
    ScatterPercent = 0;
    crtSrand(5);
    ShotCandidate b = {3, 777777, 6, 8, 1234, -4321, 0};
    handicapScatter(b, ScatterFull, 28);
    EXPECT_EQ(b.power, 777777);
    EXPECT_EQ(b.aimX, 1234);
    EXPECT_EQ(b.aimY, -4321);
    crtSrand(5);
    // Two draws by hand show which number must come next. A scatter of 0 percent therefore uses up
    // as much of the random stream as a full one.
    normalDraw(), normalDraw();
    const int next = crtRand();
    crtSrand(5);
    handicapScatter(b, ScatterFull, 28);
    EXPECT_EQ(crtRand(), next);
}
