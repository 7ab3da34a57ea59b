/*
 * Runs practice formats against a fake course that records each play, then checks the records, the
 * roster bytes and the menu palette. The fixture gives golfer 0 recognisable values, so a test can
 * tell his data from the practice golfer's. Records pile up from run to run, so tests that read
 * them by index clear the list first.
 */
#include "game/graphics/palette.h"
#include "game/results/format_state.h"
#include "game/roster/roster.h"
#include "game/round/launch_calls.h"
#include "game/round/launchers.h"
#include "pc/crand.h"
#include "tests/game/roster/test_drive.h"
#include "tests/game/round/fake_course.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

class Practice : public ::testing::Test {
  protected:
    TempDrive drive;
    void SetUp() override {
        freshGame();
        installFakeCourse();
        golfer(0).setName("Human");
        golfer(0).handicap() = 3;
        golfer(0).setI16(PR_LONGEST_DRIVE, 250);
        for (int c = 0; c < 17; c++) golfer(0).clubsCarried()[c] = c == 16 || c == 1;
        *lineUpOf(GF_PRACTICE_HOLE) = {1, {0}};
        FormatState.practiceHole = 12;
    }
    void TearDown() override { removeFakeCourse(); }
};

TEST_F(Practice, ThePracticeGolferPlaysAndLeavesNoTrace) {
    // Taken once before the loop, so a change left behind by one format also fails the later ones.
    const std::vector<uint8_t> before(PlayerRoster[1].image,
                                      PlayerRoster[1].image + RosterCopyBytes);
    for (int format : {2, 17, 18, 21, 24, 25}) {
        SCOPED_TRACE(format);
        FakeCourse.plays.clear();
        EXPECT_EQ(startFormat(format), MENU_PRACTICE);
        ASSERT_EQ(FakeCourse.plays.size(), 1u);
        const PlayRecord& p = FakeCourse.plays[0];
        EXPECT_EQ(p.group.members[0], 0);
        // SetUp gave golfer 0 handicap 3, so 28 shows whose data was in place during play.
        EXPECT_EQ(p.firstHandicap, 28); // the practice golfer in slot 1
        for (int c = 0; c < 17; c++) {
            bool practiceClub = c != 1 && c != 3 && c != 5;
            // Format 25 expects all 17 clubs, the others 14.
            EXPECT_EQ(p.firstClubs[c], format == 25 || practiceClub) << c;
        }
        EXPECT_EQ(
            std::vector<uint8_t>(PlayerRoster[1].image, PlayerRoster[1].image + RosterCopyBytes),
            before);
        EXPECT_TRUE(FakeCourse.boards.empty());
    }
    EXPECT_EQ(golfer(0).roundsPlayed(), 0);
    EXPECT_TRUE(drive.files().empty()); // nothing saved
}

TEST_F(Practice, HolesAndDistances) {
    std::set<int> chipFormats, chipHoles;
    // A fixed seed keeps the draws repeatable; 400 runs leave room for every format and hole to
    // turn up.
    crtSrand(7);
    for (int i = 0; i < 400; i++) {
        FakeCourse.plays.clear();
        runPractice(24);
        const PlayRecord& p = FakeCourse.plays[0];
        chipFormats.insert(p.format);
        chipHoles.insert(p.hole);
    }
    EXPECT_EQ(chipFormats, (std::set<int>{18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(*chipHoles.begin(), 1);
    EXPECT_EQ(*chipHoles.rbegin(), 18);
    // With lowest 1 and highest 18, eighteen distinct values mean no hole is missing.
    EXPECT_EQ(chipHoles.size(), 18u);

    FakeCourse.plays.clear();
    runPractice(2);
    runPractice(17);
    runPractice(25);
    EXPECT_EQ(FakeCourse.plays[0].hole, 12);
    EXPECT_EQ(FakeCourse.plays[1].hole, 12);
    // Format 25 goes to hole 19 although practiceHole is 12.
    EXPECT_EQ(FakeCourse.plays[2].hole, 19);
    EXPECT_EQ(FakeCourse.plays[2].format, 25);
}

TEST_F(Practice, HandsThePictureColoursToTheMenu) {
    for (int i = 0; i < PaletteBytes; i++) GamePalette[i] = uint8_t(i % 64);
    std::memset(MenuPalette, 0, PaletteBytes);
    runPractice(2);
    // Byte 191 was filled with 191 % 64 = 63, so a 0 here shows the first 64 colours were left
    // alone.
    EXPECT_EQ(MenuPalette[64 * 3 - 1], 0);
    EXPECT_EQ(MenuPalette[64 * 3], GamePalette[64 * 3]);
    EXPECT_EQ(MenuPalette[767], GamePalette[767]);
}
