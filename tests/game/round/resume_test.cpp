#include "game/results/format_state.h"
#include "game/results/saved_game.h"
#include "game/results/side_scores.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "game/round/launchers.h"
#include "tests/game/roster/test_drive.h"
#include "tests/game/round/fake_course.h"

#include <gtest/gtest.h>

#include <cstring>

struct GameEnd {
    std::vector<std::pair<int, int>> plays; // hole, round
    std::vector<uint8_t> roster;
    std::vector<int> sides;
    int carry;
};

static GameEnd gameEnd() {
    GameEnd e;
    for (const PlayRecord& p : FakeCourse.plays) e.plays.push_back({p.hole, p.round});
    e.roster.assign(PlayerRoster[1].image, PlayerRoster[1].image + RosterCopyBytes);
    for (const SideScore& s : SideScores) e.sides.push_back(s.score);
    e.carry = FormatState.skinsCarry;
    return e;
}

// Each game in a folder without PLAYERS.DAT, so that careers do not pile up across games.
static void startGame(int format) {
    freshGame();
    dosRemove(PlayersFileName);
    LineUp& g = *lineUpOf(format);
    g = {6, {0, 20, 1, 31, 45, 60}};
    const int handicaps[6] = {28, 12, 5, 36, 0, 18};
    for (int i = 0; i < 6; i++) golfer(g.members[i]).handicap() = uint8_t(handicaps[i]);
    FormatState.roundsInTournament = 2;
    putRosterAside(); // what the one-club line-up keeps
    if (format == GF_ONE_CLUB)
        for (int i = 0; i < 6; i++) golfer(g.members[i]).clubsCarried()[0] = 0;
    startFormat(format);
}

// Every format, interrupted at every hole, at its start and after it, then loaded from the
// slot files and continued: the same holes are played and every score ends as in the game
// that was never interrupted (the skins money and carry included).
TEST(Resume, EveryFormatAtEveryHole) {
    TempDrive drive;
    const int formats[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 26};
    for (int format : formats) {
        installFakeCourse();
        startGame(format);
        const GameEnd whole = gameEnd();
        const int holes = int(whole.plays.size());
        ASSERT_EQ(holes, format == 4 ? 36 : 18);
        for (int k = 0; k < holes; k++) {
            for (bool atStart : {true, false}) {
                SCOPED_TRACE(testing::Message() << "format " << format << " hole-play " << k
                                                << (atStart ? " at its start" : " after it"));
                installFakeCourse();
                FakeCourse.abandonAt = atStart ? k : -1;
                FakeCourse.stopAt = atStart ? -1 : k;
                FakeCourse.stopSlot = 7;
                startGame(format);
                ASSERT_EQ(FakeCourse.plays.size(), size_t(k + 1));
                resumeFromSlot(atStart ? AutoSaveSlot : 7);
                GameEnd run = gameEnd();
                if (atStart) run.plays.erase(run.plays.begin() + k);
                ASSERT_EQ(run.plays, whole.plays);
                ASSERT_EQ(run.sides, whole.sides);
                ASSERT_EQ(run.carry, whole.carry);
                ASSERT_TRUE(run.roster == whole.roster);
            }
        }
    }
    removeFakeCourse();
}

TEST(Resume, SavedAtTheStartOfHole7ResumesThereAsBefore) {
    TempDrive drive;
    installFakeCourse();
    FakeCourse.abandonAt = 6;
    startGame(GF_MEDAL);
    const int strokesBefore = golfer(0).roundStrokes(1); // hole 7 was left unplayed
    freshGame();
    CurrentSlot = AutoSaveSlot;
    ASSERT_EQ(loadGame(), GF_MEDAL);
    EXPECT_EQ(golfer(0).roundStrokes(1), strokesBefore); // the golfers as before hole 7
    installFakeCourse();
    resumeFromSlot(AutoSaveSlot);
    ASSERT_FALSE(FakeCourse.plays.empty());
    EXPECT_EQ(FakeCourse.plays[0].hole, 7);
    EXPECT_EQ(FakeCourse.plays.size(), 12u);

    installFakeCourse();
    FakeCourse.stopAt = 6; // after hole 7: resumes at 8
    startGame(GF_MEDAL);
    installFakeCourse();
    resumeFromSlot(1);
    EXPECT_EQ(FakeCourse.plays[0].hole, 8);
    removeFakeCourse();
}
