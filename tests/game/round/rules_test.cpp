// The round driver's rules on their own: caddie, result line, remarks, order of play.
#include "game/base/config.h"
#include "game/course/ground.h"
#include "game/results/round_state.h"
#include "game/roster/roster.h"
#include "game/round/caddie.h"
#include "game/round/driver_parts.h"
#include "game/round/greensome.h"
#include "game/round/landing_view.h"
#include "game/round/order_of_play.h"
#include "game/round/remarks.h"
#include "game/round/team_turn.h"
#include "pc/crand.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

uint8_t FullBag[17] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

TEST(Caddie, SwingAndClubByDistanceAndLie) {
    struct Case {
        int32_t lie, yards;
        int format;
        int swing, club;
    } cases[] = {
        {GT_FAIRWAY1, 300, 3, 0, 1},      // beyond every club: the range's longest, 2W
        {GT_FAIRWAY1, 150, 3, 0, 9},      // 5I: 165 x 92% x 36 is the first reach past 150 yd
        {GT_FAIRWAY1, 60, 3, 1, 14},      // three-quarter with the pitching wedge
        {GT_FAIRWAY1, 25, 3, 2, 14},      // the long-chip threshold itself: long chip
        {GT_FAIRWAY1, 24, 3, 3, 11},      // below it: short chip, 7I the first past 24 yd
        {GT_ROUGH, 80, 3, 0, 14},         // rough: full at 80, the PW reaches
        {GT_ROUGH, 79, 3, 1, 12},         // three-quarter just below: 8I
        {GT_BUNKER3, 30, 3, 1, 15},       // the hardest bunker: sand wedge only
        {GT_TEE1, 200, 3, 0, 5},          // tee: 1I reaches 205, the 4W's 200 is not beyond
        {GT_OUT_OF_BOUNDS, 10, 3, 3, 12}, // the last row: none reaches, its longest stays
        {GT_FAIRWAY1, 150, 5, 0, 9},      // one club: 1..15
    };
    for (const Case& c : cases) {
        CaddieAdvice a = caddieAdvice(FullBag, c.lie, c.yards * 36, c.yards, c.format);
        EXPECT_EQ(a.swingType, c.swing) << c.lie << " " << c.yards;
        EXPECT_EQ(a.club, c.club) << c.lie << " " << c.yards;
    }
}

TEST(Caddie, PowerFromTheReachAndASmallBag) {
    // Reach of the PW on fairway with a short chip: 110 x 95 x 36 x 35 / 100 x 50 / 100.
    EXPECT_EQ(caddieReach(14, 6, 3), 110 * 95 * 36 * 35 / 100 * 50 / 100);
    CaddieAdvice a = caddieAdvice(FullBag, GT_FAIRWAY1, 10 * 36, 10, 3);
    const int32_t r = caddieReach(14, 6, 3), target = 10 * 36 * 100;
    const int32_t q = target * 20 / r + 1;
    int32_t p = q * 65536 + (q < 20 ? q * 2048 : 0) + (q <= 15 ? q * 4096 : 0) +
                (q <= 10 ? q * 8192 : 0) + (q <= 5 ? q * 16384 : 0);
    EXPECT_EQ(a.power, p);
    // A bag of three clubs: the range is the bag's, and beyond their reach the longest stays.
    uint8_t bag[17] = {};
    bag[9] = bag[12] = bag[16] = 1;
    a = caddieAdvice(bag, GT_FAIRWAY1, 250 * 36, 250, 3);
    EXPECT_EQ(a.club, 9);
    EXPECT_EQ(a.power, 21 * 65536);
}

TEST(ResultLine, EveryRuleOverridesTheOnesBefore) {
    struct Case {
        int32_t inches;
        int club;
        bool holed, out;
        const char* text;
        int language = LANGUAGE_ENGLISH;
    } cases[] = {
        {36, 0, false, false, "Last shot went 1 yard."},
        {71, 0, false, false, "Last shot went 1 yard."},
        {72, 0, false, false, "Last shot went 2 yards."},
        {100, 16, false, false, "Last shot went 8 feet."},
        {35, 16, false, false, "Last shot went 35 inches."},
        {1, 16, false, false, "Last shot went 1 inch."},
        {0, 16, false, false, "Last shot went 0 inches."},
        {9000, 0, true, false, "Last shot went in the hole."},
        {9000, 0, false, true, ""},
        {72, 0, false, false, "Letzter Schlag: 2 Yards.", LANGUAGE_GERMAN},
        {100, 16, false, false, "Letzter Schlag: 8 Fu\xe1.", LANGUAGE_GERMAN},
        {1, 16, false, false, "Letzter Schlag: 1 Zoll.", LANGUAGE_GERMAN},
        {9000, 0, true, false, "Letzter Schlag: eingelocht.", LANGUAGE_GERMAN},
    };
    for (const Case& c : cases) {
        Language = c.language;
        char line[64];
        resultLine(line, sizeof line, c.inches, c.club, c.holed, c.out);
        EXPECT_STREQ(line, c.text);
    }
    Language = LANGUAGE_GERMAN;
}

TEST(Remarks, FirstMatchingRowWins) {
    struct Case {
        int32_t ys, fp, lie, curl;
        int swing;
        const char* sample;
    } cases[] = {
        {281, 500, GT_FAIRWAY1, -40, 0, "ballmile.u8"},
        {281, 500, GT_FAIRWAY2, -36, 0, "ahook.u8"},
        {100, 500, GT_ROUGH, 36, 0, "aslice.u8"},
        {100, 500, GT_BUNKER1, 0, 0, "insandto.u8"},
        {100, 500, GT_WOODS, 0, 0, "inwoods.u8"},
        {100, 500, GT_BUNKER3, 0, 0, "sand.u8"},
        {50, 2, GT_GREEN, 0, 0, "greatsht.u8"},
        {50, 2, GT_GREEN, 0, 4, nullptr}, // a putt is never praised by its distance
        {50, 5, GT_GREEN, 0, 0, "gratshot.u8"},
        {50, 8, GT_GREEN, 0, 0, "beaushot.u8"},
        {50, 11, GT_GREEN, 0, 0, "ilikeit.u8"},
        {101, 40, GT_GREEN, 0, 0, "cheers.u8"},
        {201, 40, GT_FAIRWAY1, 0, 0, "cheers.u8"},
        {201, 40, GT_ROUGH, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* s = strokeRemark(c.ys, c.fp, c.lie, c.curl, c.swing);
        EXPECT_EQ(std::string(s ? s : "-"), std::string(c.sample ? c.sample : "-")) << c.ys;
    }
    // The long fairway drive draws one number for its praise.
    const char* praise[4] = {"ilikeit.u8", "beaushot.u8", "gratshot.u8", "greatsht.u8"};
    crtSrand(7);
    int expect = crtRand() % 4;
    crtSrand(7);
    EXPECT_STREQ(strokeRemark(250, 500, GT_FAIRWAY1, 0, 0), praise[expect]);
    const char* holed[] = {"disthole.u8", "eagle.u8",    "birdy.u8",    "claps.u8",
                           "bogey.u8",    "bitomess.u8", "disasthl.u8", "disthole.u8"};
    for (int d = -3; d <= 4; d++) EXPECT_STREQ(holedRemark(d), holed[d + 3]) << d;
    EXPECT_FALSE(formatHasRemarks(2));
    EXPECT_FALSE(formatHasRemarks(25));
    EXPECT_TRUE(formatHasRemarks(26));
}

TEST(LandingView, SwitchStepAndWhereItIsDropped) {
    EXPECT_EQ(landingStepFor(400, 5400, 3, false, false, true, false), 200);
    EXPECT_EQ(landingStepFor(300, 5400, 3, false, false, true, false), 110);
    EXPECT_EQ(landingStepFor(250, 5400, 3, false, false, true, false), 110);
    EXPECT_EQ(landingStepFor(100, 5400, 3, false, false, true, false), 0); // ends before it
    EXPECT_EQ(landingStepFor(400, 1439, 3, false, false, true, false), 0); // 39 yards
    EXPECT_EQ(landingStepFor(400, 5400, 25, false, false, true, false), 0);
    EXPECT_EQ(landingStepFor(400, 5400, 3, true, false, true, false), 0);
    EXPECT_EQ(landingStepFor(400, 5400, 3, false, true, true, false), 0);
    EXPECT_EQ(landingStepFor(400, 5400, 3, false, false, false, false), 0);
    EXPECT_EQ(landingStepFor(400, 5400, 3, false, false, true, true), 0);
}

TEST(LieValues, IndexAndClass) {
    EXPECT_EQ(lieIndexFor(GT_BUNKER3, 4), 10);
    EXPECT_EQ(lieIndexFor(GT_GREEN, 6), 6); // unchanged
    EXPECT_EQ(lieClassFor(GT_WATERSIDE, 0), 9);
    EXPECT_EQ(lieClassFor(GT_OUT_OF_BOUNDS, 7), 7);
    EXPECT_EQ(lieClassFor(GT_TEE2, 0), 5);
}

class Order : public ::testing::Test {
  protected:
    void SetUp() override {
        initRoster();
        resetRoundState();
        Round.pinPosition = {0, 0, 0};
        std::memset(TeamTurn, 0, sizeof TeamTurn);
    }
    static void ballAt(int player, int32_t inchesFromPin) {
        // 189,410 world units a yard: 5,261.4 an inch; whole yards keep it exact.
        putBall(golfer(player), {0, 0, inchesFromPin / 36 * WORLD_UNITS_PER_YARD});
        golfer(player).holedOut() = 0;
    }
};

TEST_F(Order, FarthestWithNearTiesToTheEarlier) {
    LineUp g = {4, {0, 1, 2, 3}};
    ballAt(0, 36 * 100);
    ballAt(1, 36 * 150);
    ballAt(2, 36 * 150);
    ballAt(3, 36 * 20);
    EXPECT_EQ(nextFarthest(g), 1);
    // The first y at which member 2 lies one inch, then two inches, farther than member 1.
    const int32_t base = inchesBetween(ballOf(golfer(1)), Round.pinPosition);
    int32_t y = 150 * WORLD_UNITS_PER_YARD;
    while (inchesBetween({0, 0, y}, Round.pinPosition) < base + 1) y += 100;
    putBall(golfer(2), {0, 0, y});
    // The distances move in coarse steps; one inch more or less keeps the earlier member.
    EXPECT_EQ(nextFarthest(g), inchesBetween({0, 0, y}, Round.pinPosition) > base + 1 ? 2 : 1);
    golfer(1).setI32(PR_BALL_Y, y);
    EXPECT_EQ(nextFarthest(g), 1); // the very same distance
    while (inchesBetween({0, 0, y}, Round.pinPosition) < base + 2) y += 100;
    golfer(1).setI32(PR_BALL_Y, 150 * WORLD_UNITS_PER_YARD);
    putBall(golfer(2), {0, 0, y});
    EXPECT_EQ(nextFarthest(g), 2);
    golfer(2).holedOut() = golfer(1).holedOut() = 1;
    EXPECT_EQ(nextFarthest(g), 0);
    for (int p = 0; p < 4; p++) golfer(p).holedOut() = 1;
    EXPECT_EQ(nextFarthest(g), NoGolfer);
}

TEST_F(Order, AlternateSidesShareOneBall) {
    LineUp g = {4, {0, 1, 2, 3}};
    ballAt(0, 36 * 100);
    golfer(0).holeStrokes() = 2;
    ballAt(1, 36 * 300); // stale: the side's ball is the first partner's
    ballAt(2, 36 * 50);
    ballAt(3, 36 * 200); // side 1's ball is the second partner's
    TeamTurn[0] = 0;
    TeamTurn[1] = 1;
    EXPECT_EQ(nextAlternate(g), 2); // side 1 is farther; its first partner strikes
    EXPECT_EQ(TeamTurn[1], 0);
    EXPECT_EQ(TeamTurn[0], 0);
    EXPECT_EQ(golfer(1).ballY(), golfer(0).ballY());
    EXPECT_EQ(golfer(1).holeStrokes(), 2);
    EXPECT_EQ(golfer(2).ballY(), golfer(3).ballY());
    EXPECT_EQ(nextAlternate(g), 3); // TeamTurn 0: the first partner's ball goes to the second
    EXPECT_EQ(TeamTurn[1], 1);
    for (int p = 0; p < 4; p++) golfer(p).holedOut() = 1;
    EXPECT_EQ(nextAlternate(g), NoGolfer);
    EXPECT_EQ(TeamTurn[1], 1); // untouched when nobody is left
}

int ChoicesShown = 0;
int ChoiceAnswer = 1;
int countChoice(const LineUp&) {
    ChoicesShown++;
    return ChoiceAnswer;
}

TEST_F(Order, GreensomeDrivesThenTheChosenBall) {
    LineUp g = {4, {0, 1, 2, 3}};
    for (int p = 0; p < 4; p++) ballAt(p, 36 * 400);
    golfer(2).setFlag(PF_PLAYS_ON_COURSE, false); // a generated golfer does not drive
    GreensomeChoice = countChoice;
    ChoicesShown = 0;
    for (int s = 0; s < 4; s++) TeamTurn[s] = 1;
    Round.shotsThisHole = 1;
    EXPECT_EQ(nextGreensome(g), 1);
    Round.shotsThisHole = 2;
    EXPECT_EQ(nextGreensome(g), 3); // 2 skipped by counting up
    EXPECT_EQ(Round.shotsThisHole, 3);
    EXPECT_EQ(ChoicesShown, 0);
    Round.shotsThisHole = 4;
    ballAt(1, 36 * 100);            // side 0 plays on its second partner's drive
    EXPECT_EQ(nextGreensome(g), 2); // choice, then side 1 (400) plays before side 0 (100)
    EXPECT_EQ(ChoicesShown, 1);
    Round.shotsThisHole = 5;
    nextGreensome(g);
    EXPECT_EQ(ChoicesShown, 1);
    ChoiceAnswer = 17;
    Round.shotsThisHole = 4;
    EXPECT_EQ(nextGreensome(g), AbandonGolfer);
    ChoiceAnswer = 1;
    resetGreensomeChoice();
}

TEST_F(Order, GreensomeDefaultChoiceAndApplying) {
    LineUp g = {4, {0, 1, 2, 3}};
    ballAt(0, 36 * 100);
    ballAt(1, 36 * 100); // a tie: the second partner's drive
    ballAt(2, 36 * 80);
    ballAt(3, 36 * 120);
    defaultDriveChoice(g);
    EXPECT_EQ(DriveChoice[0], 1);
    EXPECT_EQ(DriveChoice[1], 0);
    golfer(3).holedOut() = 1;
    DriveChoice[1] = 1;
    applyDriveChoice(g);
    EXPECT_EQ(golfer(2).ballY(), golfer(3).ballY());
    EXPECT_EQ(golfer(2).holedOut(), 1);
    golfer(0).setFlag(PF_PLAYS_ON_COURSE, false);
    defaultDriveChoice(g);
    EXPECT_EQ(DriveChoice[0], 0); // a generated first partner: his drive
}

} // namespace
