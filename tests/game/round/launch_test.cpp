/*
 * Runs startFormat for many formats against the fake course and checks what is left: the plays and
 * boards logged, the career totals in memory and in PLAYERS.DAT, and the saved games. A test fills
 * the format's line-up with field(), scripts any interruption in FakeCourse, starts the format and
 * then reads the globals. Nothing is drawn and no real hole is loaded; files go to a temporary
 * drive.
 */
#include "game/results/format_state.h"
#include "game/results/scoring.h"
#include "game/results/side_scores.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/round/hole_outcome.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"
#include "game/shot/panel_layout.h"
#include "tests/game/roster/test_drive.h"
#include "tests/game/round/fake_course.h"

#include <cstring>
#include <gtest/gtest.h>

// The drive is a member, so it is mapped before SetUp runs. Tests with several cases call SetUp
// again themselves: that resets the game and the fakes but keeps the same folder, with the files
// earlier cases left there.
class Launchers : public ::testing::Test {
  protected:
    TempDrive drive;
    void SetUp() override {
        freshGame();
        installFakeCourse();
    }
    void TearDown() override { removeFakeCourse(); }

    // Fills the line-up that startFormat will use for this format, and returns it by reference.
    static LineUp& field(int format, std::vector<int> players) {
        LineUp& g = *lineUpOf(format);
        g.count = uint8_t(players.size());
        for (size_t i = 0; i < players.size(); i++) g.members[i] = uint8_t(players[i]);
        return g;
    }
    static int careerRounds(int p) { return golfer(p).roundsPlayed(); }
};

TEST_F(Launchers, MedalRoundCompletedAddsToCareers) {
    field(GF_MEDAL, {0, 20});
    // Totals that are not zero show that the round is added to the career and does not replace it.
    golfer(0).setI32(PR_ROUND_STROKES_TOTAL, 500);
    golfer(0).setI16(PR_ROUNDS_PLAYED, 7);
    EXPECT_EQ(startFormat(GF_MEDAL), MENU_TITLE);
    ASSERT_EQ(FakeCourse.plays.size(), 18u);
    for (int h = 0; h < 18; h++) {
        EXPECT_EQ(FakeCourse.plays[h].hole, h + 1);
        EXPECT_EQ(FakeCourse.plays[h].round, 1);
        EXPECT_EQ(FakeCourse.boards[h], LB_MEDAL);
    }
    // The scripted strokes run 5, 4, 3, 6 and repeat: four times 18 plus 5 and 4 makes 81, so the
    // total becomes 581.
    int gross = 0;
    for (int h = 1; h <= 18; h++) gross += scriptedStrokes(0, h, 1);
    EXPECT_EQ(careerRounds(0), 8);
    EXPECT_EQ(golfer(0).roundStrokesTotal(), 500 + gross); // handicap 0: net is gross
    EXPECT_EQ(careerRounds(20), 1);
    // ... and PLAYERS.DAT holds them at once: a quit after the round loses nothing.
    PlayerRecord file[GolferCount];
    ASSERT_EQ(readPlayersFile(PlayersFileName, file, nullptr), PLAYERS_OK);
    EXPECT_EQ(file[0].roundsPlayed(), 8);
    EXPECT_EQ(file[0].roundStrokesTotal(), 500 + gross);
    EXPECT_EQ(file[20].roundsPlayed(), 1);
}

TEST_F(Launchers, UnfinishedRoundsAddNothing) {
    struct Case {
        // stopAt 16 stops after 17 holes, one short of a round. abandonAt 17 quits inside the
        // 18th, which is logged but gets no strokes.
        int format, abandonAt, stopAt;
    } cases[] = {{GF_MEDAL, -1, 16}, {GF_MEDAL, 17, -1}, {GF_STABLEFORD, -1, 16},
                 {GF_MATCH, 5, -1},  {GF_SKINS, -1, 16}, {GF_TOURNAMENT, 17, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        SetUp();
        field(c.format, {0, 20});
        FakeCourse.abandonAt = c.abandonAt;
        FakeCourse.stopAt = c.stopAt;
        FakeCourse.pauseAnswer = 3; // stop without saving
        startFormat(c.format);
        // Both kinds of interruption log the play they happen in, hence the plus one.
        EXPECT_EQ(FakeCourse.plays.size(),
                  size_t(c.abandonAt >= 0 ? c.abandonAt + 1 : c.stopAt + 1));
        EXPECT_EQ(careerRounds(0), 0);
        EXPECT_EQ(careerRounds(20), 0);
        // The folder is shared by the cases, so a file written by one of them would fail the later
        // ones too.
        EXPECT_FALSE(drive.exists(PlayersFileName));
    }
}

TEST_F(Launchers, CareersByFormat) {
    struct Case {
        int format;
        // Zero for the formats played in sides and for the one-club round: these finish all 18
        // holes and still leave the careers alone.
        int rounds; // added to each member
    } cases[] = {{GF_MEDAL, 1},
                 {GF_STABLEFORD, 1},
                 {GF_MATCH, 1},
                 {GF_SKINS, 1},
                 {GF_FOURBALL_MEDAL, 0},
                 {GF_FOURSOMES_MATCH, 0},
                 {GF_GREENSOME_STABLEFORD, 0},
                 {GF_ONE_CLUB, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        SetUp();
        dosRemove(PlayersFileName); // a fresh folder for each format
        field(c.format, {0, 20, 21, 22});
        // Gives the one-club case a current copy to take the bags back from.
        putRosterAside();
        startFormat(c.format);
        EXPECT_EQ(FakeCourse.plays.size(), 18u);
        for (int p : {0, 20, 21, 22}) EXPECT_EQ(careerRounds(p), c.rounds);
        EXPECT_EQ(FakeCourse.boards.back(), boardForFormat(c.format));
    }
}

TEST_F(Launchers, ContinuingAfterAStopPlaysOn) {
    field(GF_MEDAL, {0});
    // The fifth play. Answer 1 makes the fake dialog save in slot 1 and return 0, so the launcher
    // carries on with hole 6.
    FakeCourse.stopAt = 4;
    FakeCourse.pauseAnswer = 1; // save and go on
    startFormat(GF_MEDAL);
    EXPECT_EQ(FakeCourse.plays.size(), 18u);
    EXPECT_EQ(careerRounds(0), 1);
    EXPECT_TRUE(drive.exists("SAVE01.GAM"));
}

TEST_F(Launchers, OneBallSidesTakeTurns) {
    for (int format : {7, 10, 13, 14, 15, 16}) {
        SCOPED_TRACE(format);
        SetUp();
        field(format, {0, 20, 21, 22, 23, 24});
        // A leftover value that the launcher must overwrite before the first hole.
        TeamTurn[0] = 9;
        startFormat(format);
        ASSERT_EQ(FakeCourse.plays.size(), 18u);
        bool foursomes = format <= 13;
        // The fake driver logs TeamTurn and never changes it, so these are the launcher's own
        // values at the start of each hole.
        for (const PlayRecord& p : FakeCourse.plays) {
            EXPECT_EQ(p.teamTurn[0], foursomes ? 0 : 1); // side 0's second partner drives
            for (int s = 1; s < TeamTurnSides; s++) EXPECT_EQ(p.teamTurn[s], 1);
        }
    }
}

// Holes 1 to 6 pay 150, 7 to 12 pay 300 and 13 to 18 pay 450: 900 + 1800 + 2700 = 5400, or 1800
// for each of the three golfers.
TEST_F(Launchers, SkinsStakeExactly1800) {
    field(GF_SKINS, {10, 11, 12});
    // Golfer 10 never wins; 11 wins holes 1-6 alone; 10 and 11 halve 7 and 8; 12 takes
    // hole 9 with the carry; every later hole is halved.
    FakeCourse.strokes = [](int player, int hole, int) {
        if (player == 10) return hole == 7 || hole == 8 ? 4 : 6;
        if (hole <= 6) return player == 11 ? 3 : 5;
        if (hole <= 8) return player == 12 ? 5 : 4;
        if (hole == 9) return player == 12 ? 3 : 5;
        // The comparison adds one stroke for golfer 10, so he takes 5 while 11 and 12 halve the
        // hole with 4.
        return 4 + (player == 10);
    };
    startFormat(GF_SKINS);
    EXPECT_EQ(golfer(10).eventScore(), 0);
    EXPECT_EQ(golfer(11).eventScore(), 6 * 150);
    // Hole 9 and the two halved holes before it.
    EXPECT_EQ(golfer(12).eventScore(), 300 + 300 + 300);
    // Nobody wins from hole 10 on, so 900 + 2700 = 3600 is still in the carry at the end.
    EXPECT_EQ(FormatState.skinsCarry, 3 * 300 + 6 * 450);
}

TEST_F(Launchers, TournamentRounds) {
    field(GF_TOURNAMENT, {0, 20});
    FormatState.roundsInTournament = 4;
    startFormat(GF_TOURNAMENT);
    ASSERT_EQ(FakeCourse.plays.size(), 72u);
    // Play 17 is hole 18 of round 1, and play 18 is hole 1 of round 2.
    for (int i = 0; i < 72; i++) {
        EXPECT_EQ(FakeCourse.plays[i].round, i / 18 + 1);
        EXPECT_EQ(FakeCourse.plays[i].hole, i % 18 + 1);
    }
    EXPECT_EQ(careerRounds(0), 4);
    // The script gives golfer 20 rounds of 81, 79, 81 and 83, together 324.
    int gross = 0;
    for (int r = 1; r <= 4; r++)
        for (int h = 1; h <= 18; h++) gross += scriptedStrokes(20, h, r);
    EXPECT_EQ(golfer(20).roundStrokesTotal(), gross);

    // Two rounds resumed at round 2, hole 10: holes 10..18 of round 2 only.
    SetUp();
    field(GF_TOURNAMENT, {0, 20});
    FormatState.roundsInTournament = 2;
    FormatState.startRound = 2;
    FormatState.startHole = 10;
    // Marks the event as under way, so startFormat keeps its scores.
    FormatState.continuingGame = 1;
    startFormat(GF_TOURNAMENT);
    ASSERT_EQ(FakeCourse.plays.size(), 9u);
    EXPECT_EQ(FakeCourse.plays[0].hole, 10);
    EXPECT_EQ(FakeCourse.plays[0].round, 2);
    // Only round 2 is finished in this run, so the career gains one round although nine holes were
    // played.
    EXPECT_EQ(careerRounds(0), 1);
}

TEST_F(Launchers, OneClubBagsComeBack) {
    field(GF_ONE_CLUB, {0, 20});
    putRosterAside(); // as the line-up screen does, before it empties the bags
    for (int p : {0, 20}) {
        // Empties clubs 0 to 15 and leaves index 16 as it was; club 11 is then put back as the one
        // club.
        for (int c = 0; c < 16; c++) golfer(p).clubsCarried()[c] = 0;
        golfer(p).clubsCarried()[11] = 1;
    }
    startFormat(GF_ONE_CLUB);
    // Logged at the start of the fourth hole, so the reduced bag lasts through the round.
    EXPECT_EQ(FakeCourse.plays[3].firstClubs[0], 0);
    EXPECT_EQ(FakeCourse.plays[3].firstClubs[11], 1);
    // Clubs 0 and 2 belong to the default bag and were emptied above, so they can only come from
    // the copy put aside.
    EXPECT_EQ(golfer(0).clubsCarried()[0], 1);
    EXPECT_EQ(golfer(20).clubsCarried()[2], 1);
    EXPECT_EQ(FakeCourse.boards.back(), LB_ONE_CLUB);
}

TEST_F(Launchers, QuickPracticeRound) {
    golfer(0).setName("Human");
    // Must come before slot 0 is overwritten: this copy is where the name "Human" returns from.
    putRosterAside();
    golfer(0) = PlayerRoster[0]; // as the main menu does
    field(GF_MEDAL, {0});
    FormatState.quickPractice = 1;
    FormatState.startHole = 1;
    FakeCourse.abandonAt = -1;
    startFormat(GF_MEDAL);
    EXPECT_EQ(FakeCourse.plays.size(), 1u);
    EXPECT_TRUE(FakeCourse.boards.empty());
    EXPECT_STREQ(golfer(0).name(), "Human");
    EXPECT_EQ(FormatState.quickPractice, 0);
    EXPECT_EQ(careerRounds(0), 0);
    EXPECT_FALSE(drive.exists("SAVE10.GAM"));

    // Quitting on the course restores the roster too.
    SetUp();
    golfer(0).setName("Human");
    putRosterAside();
    golfer(0) = PlayerRoster[0];
    field(GF_MEDAL, {0});
    FormatState.quickPractice = 1;
    // Quits at once and logs nothing, as if the player left on the first hole.
    LaunchCalls.playHole = [](LineUp, int, int, int) { return int(MENU_TITLE); };
    startFormat(GF_MEDAL);
    EXPECT_STREQ(golfer(0).name(), "Human");
}

// A new game forgets every golfer's arrangement and the last turn's camera; what the player
// set for the run (the information panel's switch, the icon order) stays.
TEST_F(Launchers, ANewGameKeepsOnlyWhatIsKeptForTheRun) {
    // Reset here and again at the end, so that neither earlier tests nor this one's changes affect
    // the others.
    resetKeptForRun();
    KeptForRun.showWhileAiming = 0;
    const uint8_t order[IconCount] = {7, 0, 1, 2, 3, 4, 5, 6, 8};
    std::memcpy(KeptForRun.iconOrder, order, sizeof order);
    // Leftovers of an earlier game: the launch must clear both, though no turn is played.
    ShotPanels.layouts[3].valid = 1;
    LastTurn.camera = 5;
    LaunchCalls.playHole = [](LineUp, int, int, int) { return int(MENU_TITLE); };
    field(GF_MEDAL, {0});
    EXPECT_EQ(startFormat(GF_MEDAL), MENU_TITLE);
    EXPECT_EQ(KeptForRun.showWhileAiming, 0);
    EXPECT_EQ(std::memcmp(KeptForRun.iconOrder, order, sizeof order), 0);
    EXPECT_EQ(ShotPanels.layouts[3].valid, 0);
    EXPECT_EQ(LastTurn.camera, 0);
    resetKeptForRun();
}

TEST_F(Launchers, StartFormatClearsTheEventUnlessContinuing) {
    for (bool continuing : {false, true}) {
        SCOPED_TRACE(continuing);
        SetUp();
        // Golfer 50 and side 9 have no part in this line-up, so the clearing has to reach beyond
        // the golfers who play.
        golfer(50).roundStrokes(3) = 9;
        golfer(50).setEventScore(4);
        golfer(50).hole() = 6;
        SideScores[9].score = 3;
        FormatState.continuingGame = continuing;
        // No strokes are taken, so the values checked below depend on startFormat alone.
        LaunchCalls.playHole = [](LineUp, int, int, int) { return int(MENU_TITLE); };
        field(GF_MEDAL, {0});
        EXPECT_EQ(startFormat(GF_MEDAL), MENU_TITLE);
        EXPECT_EQ(golfer(50).roundStrokes(3), continuing ? 9 : 0);
        EXPECT_EQ(golfer(50).eventScore(), continuing ? 4 : 0);
        EXPECT_EQ(golfer(50).hole(), continuing ? 6 : 0);
        EXPECT_EQ(SideScores[9].score, continuing ? 3 : 0);
    }
    // Numbers that are no format are answered with 0, not with a menu.
    EXPECT_EQ(startFormat(0), 0);
    EXPECT_EQ(startFormat(27), 0);
}

// A game saved in slot 4, then a new player and another round, then slot 4 loaded and
// finished: PLAYERS.DAT keeps the new player, the other golfer now in slot 1 and the round
// in between, and gains the finished round; nothing on disk is removed or rolled back.
TEST_F(Launchers, ALoadedGameMergesItsRoundIntoTheRosterOnDisk) {
    // Golfers 0 and 20 get the same script, since 20 * 5 is a multiple of 4: 81 strokes each.
    int gross0 = 0, gross20 = 0;
    for (int h = 1; h <= 18; h++) {
        gross0 += scriptedStrokes(0, h, 1);
        gross20 += scriptedStrokes(20, h, 1);
    }
    golfer(0).setName("Anna");
    golfer(1).setName("Bert");
    savePlayers();
    field(GF_MEDAL, {0, 1, 20});
    // Stops after the tenth play. The default answer 2 first returns to the start of hole 10, so
    // the save holds nine holes and the resumed game plays 10 to 18.
    FakeCourse.stopAt = 9;
    FakeCourse.stopSlot = 4;
    startFormat(GF_MEDAL);
    ASSERT_EQ(FakeCourse.plays.size(), 10u);
    EXPECT_FALSE(golfer(0).roundsPlayed());

    golfer(5).setName("Neu");
    updatePlayer(5);
    golfer(1).setName("Andere"); // slot 1 given to another player
    clearStatistics(golfer(1));
    updatePlayer(1);
    // Clears stopAt and the log; otherwise the second round would stop after its tenth hole as
    // well.
    installFakeCourse();
    field(GF_MEDAL, {0, 20});
    startFormat(GF_MEDAL);
    ASSERT_EQ(FakeCourse.plays.size(), 18u);

    // Memory is cleared first, so the round in between can only survive through PLAYERS.DAT.
    EXPECT_EQ(resumeFromSlot(4), MENU_TITLE); // the program started again, slot 4 loaded
    PlayerRecord file[GolferCount];
    ASSERT_EQ(readPlayersFile(PlayersFileName, file, nullptr), PLAYERS_OK);
    EXPECT_STREQ(file[5].name(), "Neu");
    EXPECT_STREQ(file[1].name(), "Andere");
    // Bert finished the loaded round in slot 1, but the slot now belongs to another name, so the
    // round is not credited to it.
    EXPECT_EQ(file[1].roundsPlayed(), 0);
    EXPECT_EQ(file[0].roundsPlayed(), 2);
    // One round of 81 from the game in between and one from the loaded game: 162.
    EXPECT_EQ(file[0].roundStrokesTotal(), 2 * gross0);
    EXPECT_EQ(file[20].roundsPlayed(), 2);
    EXPECT_EQ(file[20].roundStrokesTotal(), 2 * gross20);
    EXPECT_EQ(golfer(0).roundsPlayed(), 2); // the roster in memory agrees with the file
}
