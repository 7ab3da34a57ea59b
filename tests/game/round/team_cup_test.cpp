#include "game/course/course_table.h"
#include "game/results/format_state.h"
#include "game/results/saved_game.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "game/round/cup_schedule.h"
#include "game/round/hole_outcome.h"
#include "game/round/launchers.h"
#include "tests/game/roster/test_drive.h"
#include "tests/game/round/fake_course.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

class TeamCup : public ::testing::Test {
  protected:
    TempDrive drive;
    void SetUp() override {
        freshGame();
        installFakeCourse();
    }
    void TearDown() override { removeFakeCourse(); }
    static int groupOf(const PlayRecord& p) { return (p.group.members[0] - 10) / 4; }
};

TEST(CupSchedule, EveryGroupPlaysEveryHoleOnce) {
    std::set<std::pair<int, int>> seen;
    int phase1 = 0, phase2 = 0;
    for (int n = 0; n < CupPlaysPerRound; n++) {
        CupPlay p = cupPlayAt(n);
        ASSERT_GE(p.hole, 1);
        ASSERT_LE(p.hole, 18);
        ASSERT_TRUE(seen.insert({p.group, p.hole}).second) << n;
        if (n < 136)
            phase1++;
        else if (n < 168)
            phase2++;
        // Each group plays its holes in order, 1 to 18.
        if (n > 0)
            for (int m = n - 1; m >= 0; m--)
                if (cupPlayAt(m).group == p.group) {
                    EXPECT_EQ(cupPlayAt(m).hole + 1, p.hole);
                    break;
                }
    }
    EXPECT_EQ(seen.size(), 288u);
    EXPECT_EQ(phase1 + phase2, 168);
    // The state before every play maps back to it, with cupPlays as a byte keeps it.
    for (int n = 0; n <= CupPlaysPerRound; n++) {
        int w, g;
        cupPosition(n, &w, &g);
        EXPECT_EQ(cupPlaysDone((n + 1) & 0xFF, w, g), n) << n;
    }
    // The positions the schedule passes through between waves and phases.
    EXPECT_EQ(cupPlaysDone(1 + 1, 0, 1), 1);   // wave 0 done, wave 1 not begun
    EXPECT_EQ(cupPlaysDone(137, 15, 16), 136); // phase 1 done
    EXPECT_EQ(cupPlaysDone(169, 17, 16), 168); // phase 2 done
    EXPECT_EQ(cupPlaysDone(169, 0, 1), 168);
    EXPECT_EQ(cupPlaysDone(289 & 0xFF, 14, 16), 288);
}

TEST_F(TeamCup, WavesStagger) {
    TeamTable.cupRound = 4; // the last round only
    startFormat(GF_TEAM_CUP);
    auto& plays = FakeCourse.plays;
    ASSERT_EQ(plays.size(), 288u);
    EXPECT_EQ(groupOf(plays[0]), 0); // wave 0: group 0 alone, on hole 1
    EXPECT_EQ(plays[0].hole, 1);
    EXPECT_EQ(groupOf(plays[1]), 0);
    EXPECT_EQ(plays[1].hole, 2);
    for (int g = 0; g < 16; g++) { // wave 15: all sixteen, group 15 on hole 1
        EXPECT_EQ(groupOf(plays[120 + g]), g);
        EXPECT_EQ(plays[120 + g].hole, 16 - g);
    }
    for (const PlayRecord& p : plays) {
        EXPECT_EQ(p.round, 4);
        EXPECT_EQ(p.format, 1);
    }
    EXPECT_EQ(FakeCourse.boards.size(), 288u);
    EXPECT_EQ(TeamTable.cupRound, 5);
    PlayerRecord file[GolferCount]; // the round's careers are in PLAYERS.DAT
    ASSERT_EQ(readPlayersFile(PlayersFileName, file, nullptr), PLAYERS_OK);
    for (int p = 10; p < 74; p++) {
        EXPECT_EQ(golfer(p).roundsPlayed(), 1);
        EXPECT_EQ(golfer(p).hole(), 0);
        EXPECT_EQ(file[p].roundsPlayed(), 1);
        EXPECT_EQ(file[p].roundStrokesTotal(), golfer(p).roundStrokesTotal());
    }
}

TEST_F(TeamCup, FourRoundsAndTheWinner) {
    golfer(0).setName("Human");
    TeamTable.groups[5].members[2] = 0;
    FakeCourse.strokes = [](int player, int hole, int round) { return player == 0 ? 3 : 4; };
    startFormat(GF_TEAM_CUP);
    EXPECT_EQ(FakeCourse.plays.size(), 4u * 288);
    EXPECT_EQ(golfer(0).roundsPlayed(), 4);
    EXPECT_EQ(golfer(0).eventScore(), 4 * 54 - 4 * CoursePar);
    EXPECT_EQ(golfer(30).eventScore(), 0);
    EXPECT_EQ(FakeCourse.winners, 1);

    SetUp(); // a computer golfer wins: no winner's screen
    golfer(0).setName("Human");
    startFormat(GF_TEAM_CUP);
    EXPECT_EQ(FakeCourse.winners, 0);
}

TEST_F(TeamCup, SettledLastPlayShowsTheBoardOnce) {
    TeamTable.cupRound = 4;
    FakeCourse.outcome = HoleSettled;
    startFormat(GF_TEAM_CUP);
    EXPECT_EQ(FakeCourse.plays.size(), 288u);
    EXPECT_EQ(FakeCourse.boards.size(), 1u);
}

// The whole last round, uninterrupted: the plays and the golfers at the end.
struct CupRun {
    std::vector<std::pair<int, int>> plays; // group, hole
    std::vector<uint8_t> roster;
};

static CupRun recordRun() {
    CupRun run;
    for (const PlayRecord& p : FakeCourse.plays)
        run.plays.push_back({(p.group.members[0] - 10) / 4, p.hole});
    run.roster.assign(PlayerRoster[1].image, PlayerRoster[1].image + RosterCopyBytes);
    return run;
}

// Each run in a folder without PLAYERS.DAT, so that careers do not pile up across runs.
static void startLastRound() {
    freshGame();
    dosRemove(PlayersFileName);
    TeamTable.cupRound = 4;
    for (int p = 10; p < 74; p++) golfer(p).roundStrokes(1) = 70; // something to keep
    startFormat(GF_TEAM_CUP);
}

// Interrupted at every play of a round, at its start (quit after the automatic save) and
// after it (stop and save on the board), then loaded from the files and continued: the
// same plays follow, and the golfers end as in the uninterrupted round.
TEST_F(TeamCup, ResumesWithTheNextPlayAtEveryPlay) {
    startLastRound();
    const CupRun whole = recordRun();
    ASSERT_EQ(whole.plays.size(), 288u);
    for (int k = 0; k < 288; k++) {
        for (bool atStart : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "play " << k << (atStart ? " at its start" : " after it"));
            installFakeCourse();
            FakeCourse.abandonAt = atStart ? k : -1;
            FakeCourse.stopAt = atStart ? -1 : k;
            FakeCourse.stopSlot = 4;
            startLastRound();
            ASSERT_EQ(FakeCourse.plays.size(), size_t(k + 1));
            resumeFromSlot(atStart ? AutoSaveSlot : 4);
            CupRun run = recordRun();
            // Played before the interruption, then after it (the interrupted play again
            // when the game was saved at its start).
            if (atStart) run.plays.erase(run.plays.begin() + k);
            ASSERT_EQ(run.plays, whole.plays);
            ASSERT_TRUE(run.roster == whole.roster);
            ASSERT_EQ(TeamTable.cupRound, 5);
        }
    }
}
