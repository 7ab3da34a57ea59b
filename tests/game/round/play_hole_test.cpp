// playHole on discs written by code: real launches and flights, turns from a stroke script.
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/composite.h"
#include "game/course/course_table.h"
#include "game/course/hole.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/palette.h"
#include "game/results/format_state.h"
#include "game/results/round_state.h"
#include "game/results/saved_game.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/round/hole_outcome.h"
#include "game/round/landing_view.h"
#include "game/round/play_hole.h"
#include "tests/game/round/round_disc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

using namespace rounddisc;

namespace {

class PlayHole : public ::testing::Test {
  protected:
    fixture::DiscFolder disc{"round"};
    void SetUp() override {
        fixture::resetCourse();
        writeGolferFiles(disc);
        fixture::startDisplay();
        initRoster();
        resetFormatState();
        resetRoundState();
        resetConfig();
        CommentaryOn = EffectsOn = false;
        LandingViewOn = false;
        for (int p = 0; p < 4; p++) {
            char name[8] = "Alf";
            name[3] = char('A' + p);
            golfer(p).setName(name);
            golfer(p).handicap() = 0;
            golfer(p).setFlag(PF_PLAYS_ON_COURSE, true);
            clearStatistics(golfer(p));
        }
    }
    void TearDown() override { resetStrokeSource(); }
    void hole(int n, uint8_t rest) {
        writeRoundHole(disc, n, straightHole(rest), straightValues());
    }
};

TEST_F(PlayHole, SettledGroupsNeedNoCourse) {
    // No hole files exist: a settled group must not load anything.
    LineUp g = {3, {0, 1, 20}};
    golfer(0).setName("MOLDAVIK");
    golfer(1).setName("moldavik");
    golfer(20).setFlag(PF_PLAYS_ON_COURSE, false);
    golfer(1).roundStrokes(2) = 4;
    EXPECT_EQ(playHole(g, 3, 5, 2), HoleSettled);
    EXPECT_EQ(golfer(0).holeStrokes(), 1);
    EXPECT_EQ(golfer(1).roundStrokes(2), 5);
    EXPECT_EQ(golfer(20).holeStrokes(), Round.generatedHoleScore[20]);
    EXPECT_GE(golfer(20).holeStrokes(), 1);
    EXPECT_EQ(golfer(20).holedOut(), 1);
    EXPECT_EQ(golfer(0).i16(PR_PAR4_HOLES) + golfer(0).i16(PR_PAR3_HOLES) +
                  golfer(0).i16(PR_PAR5_HOLES),
              1);
    EXPECT_EQ(golfer(0).hole(), 5);
}

TEST_F(PlayHole, OnlyTheExactNamesHoleInOne) {
    hole(1, GT_FAIRWAY1);
    golfer(0).setName("Moldavik");
    LineUp g = {1, {0}};
    useScript([](int p, int) { return holeOut(p); });
    EXPECT_EQ(playHole(g, 3, 1, 1), HoleFinished);
    EXPECT_EQ(Script.players.size(), 1u);
}

TEST_F(PlayHole, ASettledFirstMemberGetsNoTurn) {
    hole(1, GT_FAIRWAY1);
    LineUp g = {2, {20, 0}};
    golfer(20).setFlag(PF_PLAYS_ON_COURSE, false);
    useScript([](int p, int) { return holeOut(p); });
    EXPECT_EQ(playHole(g, 3, 1, 1), HoleFinished);
    EXPECT_EQ(Script.players, std::vector<int>{0});
    EXPECT_EQ(golfer(20).holeStrokes(), Round.generatedHoleScore[20]);
    EXPECT_EQ(golfer(0).holeStrokes(), 1);
}

TEST_F(PlayHole, ThePreviousSpotCostsTheTurnAndIsOfferedOnce) {
    hole(1, GT_FAIRWAY1);
    LineUp g = {1, {0}};
    std::vector<int> armed, strokes;
    std::vector<int32_t> ys;
    useScript([&](int p, int turn) {
        armed.push_back(Round.previousSpotArmed);
        strokes.push_back(golfer(p).holeStrokes());
        ys.push_back(ballOf(golfer(p)).y);
        Shot.club = 0;
        if (turn == 1) return 0; // a drive
        if (turn == 2) return 2; // back to the tee
        if (turn == 3) return 0; // the drive again
        return 1;
    });
    EXPECT_EQ(playHole(g, 3, 1, 1), MENU_TITLE);
    ASSERT_EQ(armed.size(), 4u);
    EXPECT_EQ(armed, (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(strokes, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ys[2], ys[0]); // on the tee again
    EXPECT_NE(ys[1], ys[0]);
}

TEST_F(PlayHole, DriveStatisticsByHandCount) {
    hole(1, GT_FAIRWAY1);
    LineUp g = {1, {0}};
    golfer(0).setI16(PR_LONGEST_DRIVE, 10);
    WorldPoint tee{}, rest{};
    useScript([&](int p, int turn) {
        if (turn == 1) {
            tee = ballOf(golfer(p));
            Shot.club = 0;
            return 0;
        }
        rest = ballOf(golfer(p));
        return holeOut(p);
    });
    EXPECT_EQ(playHole(g, 3, 1, 1), HoleFinished);
    PlayerRecord& r = golfer(0);
    const int32_t ys = yardsBetween(rest, tee);
    EXPECT_GT(ys, 150); // a real drive down the fairway
    EXPECT_EQ(r.holeStrokes(), 2);
    EXPECT_EQ(r.roundStrokes(1), 2);
    EXPECT_EQ(r.i32(PR_DRIVES_COUNT), 1);
    EXPECT_EQ(r.i32(PR_DRIVE_DISTANCE_TOTAL), ys);
    EXPECT_EQ(r.i32(PR_FAIRWAY_CHANCES), 1);
    EXPECT_EQ(r.i32(PR_FAIRWAYS_HIT), 1);
    EXPECT_EQ(r.i16(PR_LONGEST_DRIVE), ys);
    const int par = holePar(1);
    const int strokesField = par == 3   ? PR_PAR3_STROKES
                             : par == 4 ? PR_PAR4_STROKES
                                        : PR_PAR5_STROKES;
    EXPECT_EQ(r.i32(strokesField), 2);
    EXPECT_EQ(r.i16(strokesField + 4), 1);
    EXPECT_EQ(Round.lostStreak[0], 0);
    EXPECT_EQ(lastSpotOf(r).x, tee.x);
}

struct OutOfPlayCase {
    uint8_t ground;
    int hole, format;
};

class OutOfPlay : public PlayHole, public ::testing::WithParamInterface<OutOfPlayCase> {};

TEST_P(OutOfPlay, PenaltyAndTheReplayFromTheSpot) {
    const OutOfPlayCase c = GetParam();
    hole(c.hole, c.ground);
    LineUp g = {1, {0}};
    std::vector<int> strokesAsked, streak;
    std::vector<WorldPoint> balls;
    std::vector<int32_t> aims;
    useScript([&](int p, int turn) {
        strokesAsked.push_back(golfer(p).holeStrokes());
        streak.push_back(Round.lostStreak[p]);
        balls.push_back(ballOf(golfer(p)));
        aims.push_back(Shot.aimX);
        if (turn == 1) Shot.aimX += 50; // an aim of the player's own
        Shot.club = 0;
        return turn < 3 ? 0 : 1;
    });
    EXPECT_EQ(playHole(g, c.format, c.hole, 1), MENU_TITLE);
    ASSERT_EQ(strokesAsked.size(), 3u);
    if (c.hole == 19) {
        // The range: no penalty, the ball back on the tee, the best drive kept.
        EXPECT_EQ(strokesAsked[1], 2);
        EXPECT_EQ(Round.penaltyReplay, 0);
        EXPECT_EQ(balls[1].x, balls[0].x);
        EXPECT_EQ(balls[1].y, balls[0].y);
        EXPECT_GT(Round.bestDriveYards, 100); // the drive counts even where it ended
        return;
    }
    EXPECT_EQ(strokesAsked[0], 1);
    EXPECT_EQ(strokesAsked[1], 3); // the stroke and its penalty
    EXPECT_EQ(strokesAsked[2], 5);
    EXPECT_EQ(streak[1], 1);
    EXPECT_EQ(streak[2], 2);
    EXPECT_EQ(balls[1].x, balls[0].x);
    EXPECT_EQ(balls[1].y, balls[0].y);
    EXPECT_EQ(aims[1], aims[0] + 50); // the aim stays for the replay
    EXPECT_EQ(Round.penaltyReplay, 1);
    EXPECT_EQ(golfer(0).i32(PR_DRIVES_COUNT), 0); // no statistics for a ball out of play
}

INSTANTIATE_TEST_SUITE_P(Grounds, OutOfPlay,
                         ::testing::Values(OutOfPlayCase{GT_WATER, 1, 3},
                                           OutOfPlayCase{GT_OUT_OF_BOUNDS, 2, 3},
                                           OutOfPlayCase{GT_WATER, 19, 25}));

// Every stroke into the water: the golfers pick up and the hole ends.
TEST_F(PlayHole, NoHoleGoesOnForEver) {
    hole(1, GT_WATER);
    LineUp g = {2, {0, 1}};
    constexpr int TurnsBeforeTheTestGivesUp = 200;
    useScript([](int, int turn) {
        Shot.club = 0;
        return turn < TurnsBeforeTheTestGivesUp ? 0 : 1;
    });
    EXPECT_EQ(playHole(g, 3, 1, 1), HoleFinished);
    for (int p = 0; p < 2; p++) {
        EXPECT_TRUE(golfer(p).holedOut()) << p;
        EXPECT_GE(golfer(p).holeStrokes(), MostStrokesOnHole) << p;
        EXPECT_LE(golfer(p).holeStrokes(), MostStrokesOnHole + 1) << p; // the last penalty
    }
}

TEST_F(PlayHole, GroupOfFourByDistanceAndTheSaveAtTheNextHole) {
    hole(1, GT_FAIRWAY1);
    hole(2, GT_FAIRWAY1);
    LineUp g = {4, {0, 1, 2, 3}};
    golfer(2).handicap() = 12; // the forward tee, nearer the pin, and the caddie
    golfer(3).setFlag(PF_FEMALE, true);
    FormatState.currentHole = 1;
    // Drives of different power; then each holes out, and the order must follow distance.
    std::vector<int32_t> distanceWhenAsked;
    useScript([&](int p, int turn) {
        if (turn <= 4) {
            Shot.club = 0;
            Shot.power = (12 + 2 * p) << 16;
            return 0;
        }
        distanceWhenAsked.push_back(inchesBetween(ballOf(golfer(p)), Round.pinPosition));
        return holeOut(p);
    });
    EXPECT_EQ(playHole(g, 3, 1, 1), HoleFinished);
    ASSERT_EQ(Script.players.size(), 8u);
    for (int i = 0; i < 4; i++) EXPECT_EQ(Script.players[i], i); // the tee in group order
    for (size_t i = 1; i < distanceWhenAsked.size(); i++)
        EXPECT_LE(distanceWhenAsked[i], distanceWhenAsked[i - 1] + 1);
    for (int p = 0; p < 4; p++) EXPECT_EQ(golfer(p).holeStrokes(), 2);

    // The next hole's start saves slot 10 with the records as the last hole left them.
    PlayerRecord before[4];
    for (int p = 0; p < 4; p++) before[p] = golfer(p);
    FormatState.currentHole = 2;
    useScript([](int, int) { return 1; });
    EXPECT_EQ(playHole(g, 3, 2, 1), MENU_TITLE);
    std::ifstream f(disc.root / "PLAY10.GAM", std::ios::binary);
    std::vector<uint8_t> play((std::istreambuf_iterator<char>(f)), {});
    ASSERT_EQ(play.size(), size_t(PlayFileBytes));
    for (int p = 0; p < 4; p++) {
        PlayerRecord expect = before[p];
        expect.hole() = 2; // set before the snapshot
        EXPECT_EQ(std::memcmp(play.data() + p * PlayerRecordSize, expect.image, PlayerRecordSize),
                  0)
            << p;
    }
    SavedGame saved;
    ASSERT_EQ(readSaveFile(AutoSaveSlot, saved, nullptr), SAVE_OK);
    EXPECT_EQ(saved.resumeHole, 2);
}

TEST_F(PlayHole, PracticeFormatsNeitherSaveNorStartOnTheTee) {
    hole(4, GT_FAIRWAY1);
    LineUp g = {1, {0}};
    WorldPoint start{};
    useScript([&](int p, int) {
        start = ballOf(golfer(p));
        return 1;
    });
    EXPECT_EQ(playHole(g, 19, 4, 1), MENU_TITLE);
    EXPECT_FALSE(std::filesystem::exists(disc.root / "PLAY10.GAM"));
    EXPECT_NE(start.y, straightValues().tees[0].y);
}

TEST_F(PlayHole, DrivingRangeKeepsTheBestDriveAndReturnsToTheTee) {
    hole(19, GT_FAIRWAY1);
    LineUp g = {1, {0}};
    std::vector<WorldPoint> balls;
    std::vector<int> best, lengths;
    useScript([&](int p, int turn) {
        balls.push_back(ballOf(golfer(p)));
        best.push_back(Round.bestDriveYards);
        if (turn > 1) lengths.push_back(Round.lastShotInches / 36);
        Shot.club = 0;
        Shot.power = (turn == 1 ? 21 : 14) << 16; // a long drive, then a shorter one
        return turn < 3 ? 0 : 1;
    });
    Round.bestDriveYards = 251; // an earlier visit's
    EXPECT_EQ(playHole(g, 25, 19, 1), MENU_TITLE);
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(best[0], 0); // a new visit starts without a best drive
    for (const WorldPoint& b : balls) EXPECT_EQ(b.y, balls[0].y); // always from the tee
    EXPECT_GT(lengths[0], lengths[1]);
    EXPECT_EQ(best[1], lengths[0]);
    EXPECT_EQ(best[2], lengths[0]);               // the shorter drive keeps the best
    EXPECT_EQ(golfer(0).i32(PR_DRIVES_COUNT), 1); // only the first stroke is a drive
}

TEST_F(PlayHole, LandingViewSwitchesOnlyToABetterCamera) {
    hole(1, GT_FAIRWAY1);
    loadHole(1, 3);
    Round.pinPosition = straightValues().pin;
    Round.currentHole = 1;
    loadView(0, 1);
    const WorldPoint spot = at(0, -600), far = at(0, 15000);
    const int best = chooseCamera(far, 0, 0);
    ASSERT_NE(best, 0);
    FadeLevel = 64;
    ViewCamera v = landingViewSwitch(spot, far, 0, 1, 0);
    EXPECT_EQ(CurrentView, best);
    EXPECT_EQ(v.eye.y, buildCamera(best).eye.y);
    EXPECT_EQ(FadeLevel, 40); // six more steps down (after the driver's ten: black)
    EXPECT_EQ(Scene.golferDistance, eyeDistance(spot, v.eye));
    // Already the best view: only down and up again, the picture stays.
    loadView(0, 1);
    landingViewSwitch(spot, far, 0, 1, 0);
    EXPECT_EQ(CurrentView, best);
    CurrentView = 0; // the next load would show in CurrentView
    landingViewSwitch(spot, far, best, 1, 0);
    EXPECT_EQ(CurrentView, 0); // nothing loaded
}

} // namespace
