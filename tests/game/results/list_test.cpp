/*
 * Checks the two list commands, which print the players file and the saved games to a stream and
 * answer 0, or 1 for the missing and damaged files tried here. Each test sets up the roster, saves
 * it on a temporary drive and searches the captured text. Damage is made by changing the bytes of
 * a good file, and files are read back afterwards to show that listing leaves them as they were.
 */
#include "game/results/format_state.h"
#include "game/results/list_saves.h"
#include "game/results/saved_game.h"
#include "game/results/side_scores.h"
#include "game/roster/list_players.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "tests/game/roster/test_drive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

// What a list command printed, and its answer.
template <typename F> static std::string capture(F list, int* result) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    *result = list(out);
    // The stream must be closed before text and size are used: open_memstream brings them up to
    // date only on a flush or close. The buffer then belongs to the caller, hence the free below.
    std::fclose(out);
    std::string s(text, size);
    std::free(text);
    return s;
}

class Listing : public ::testing::Test {
  protected:
    TempDrive drive;
    void SetUp() override {
        initRoster();
        defaultRoster();
        resetFormatState();
        resetSideScores();
    }
};

TEST_F(Listing, Players) {
    int r;
    EXPECT_NE(capture(listPlayers, &r).find("no such file"), std::string::npos);
    EXPECT_EQ(r, 1);

    PlayerRecord& p = golfer(2);
    p.setI16(PR_ROUNDS_PLAYED, 3);
    // 250 strokes in 3 rounds print as 83, and 9 strokes on 2 par 4 holes as 4, since fractions
    // are dropped; 3 of 4 fairways are 75%. Par 3 and par 5 have no holes here and show a dash.
    p.setI32(PR_ROUND_STROKES_TOTAL, 250);
    p.setI32(PR_FAIRWAY_CHANCES, 4);
    p.setI32(PR_FAIRWAYS_HIT, 3);
    p.setI16(PR_PAR4_HOLES, 2);
    p.setI32(PR_PAR4_STROKES, 9);
    ASSERT_EQ(savePlayers(), 0);
    auto file = drive.read("PLAYERS.DAT");
    std::string text = capture(listPlayers, &r);
    EXPECT_EQ(r, 0);
    EXPECT_NE(text.find("4 human players"), std::string::npos) << text;
    EXPECT_NE(text.find("C. Renwick"), std::string::npos);
    EXPECT_NE(text.find("Female"), std::string::npos);
    EXPECT_NE(text.find("rounds 3, average round 83,"), std::string::npos) << text;
    EXPECT_NE(text.find("fairways hit 3 (75%)"), std::string::npos);
    EXPECT_NE(text.find("par 3 -, par 4 4, par 5 -"), std::string::npos);
    EXPECT_NE(text.find("U. Brennagh"), std::string::npos);
    EXPECT_EQ(drive.read("PLAYERS.DAT"), file);

    file.resize(5000);
    drive.write("PLAYERS.DAT", file);
    text = capture(listPlayers, &r);
    EXPECT_EQ(r, 1);
    EXPECT_NE(text.find("damaged: it holds 5000 bytes"), std::string::npos) << text;
    EXPECT_EQ(drive.read("PLAYERS.DAT"), file);
}

TEST_F(Listing, PlayerNamesReachTheTerminalEscaped) {
    PlayerRecord& p = golfer(1);
    const char name[] = "\x1b]0;X\x07\x1b[2J";
    // Copied as raw bytes, with the closing zero that sizeof counts. On a terminal the first
    // sequence sets the window title and the second clears the screen, so the control bytes must
    // be printed as text such as \x1B.
    std::memcpy(p.image + PR_NAME, name, sizeof name);
    ASSERT_EQ(savePlayers(), 0);
    int r;
    const std::string text = capture(listPlayers, &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\x07'), std::string::npos);
    EXPECT_NE(text.find(" 1  \\x1B]0;X\\x07\\x1B[2J    Male"), std::string::npos) << text;
}

TEST_F(Listing, Saves) {
    int r;
    *lineUpOf(GF_SKINS) = {2, {0, 33}};
    FormatState.currentHole = 12;
    SideScores[2].score = -4;
    takeRoundSnapshot();
    CurrentSlot = 2;
    ASSERT_EQ(saveGame(GF_SKINS), 0);
    CurrentSlot = 10;
    ASSERT_EQ(saveGame(GF_TEAM_CUP), 0);
    std::string text = capture(listSaves, &r);
    EXPECT_EQ(r, 0);
    EXPECT_NE(text.find("2 saved games"), std::string::npos) << text;
    EXPECT_NE(text.find("Slot 2:\n  skins, resumes at hole 12"), std::string::npos) << text;
    EXPECT_NE(text.find("A. Hedley"), std::string::npos);
    EXPECT_NE(text.find("side scores: 0 0 -4"), std::string::npos);
    EXPECT_NE(text.find("Slot 10 (automatic):\n  team cup"), std::string::npos);
    EXPECT_NE(text.find("match 16:"), std::string::npos);

    auto save = drive.read("SAVE02.GAM");
    // This byte is read as the number of golfers in the line-up, and 12 is over the limit of ten.
    save[7] = 12;
    drive.write("SAVE02.GAM", save);
    auto play = drive.read("PLAY10.GAM");
    play.resize(100);
    drive.write("PLAY10.GAM", play);
    text = capture(listSaves, &r);
    // A damaged file turns the answer to 1 but does not end the listing: slot 10 is still reported
    // after slot 2.
    EXPECT_EQ(r, 1);
    EXPECT_NE(text.find("SAVE02.GAM is damaged: its line-up has 12 golfers"), std::string::npos)
        << text;
    EXPECT_NE(text.find("PLAY10.GAM is damaged: it holds 100 bytes"), std::string::npos) << text;
    EXPECT_EQ(drive.read("SAVE02.GAM"), save);
    // Two slots with a PLAY and a SAVE file each; listing adds no file.
    EXPECT_EQ(drive.files().size(), 4u);
}

TEST_F(Listing, SavedGolferNamesReachTheTerminalEscaped) {
    const char name[] = "\x1b]0;X\x07\x1b[2J";
    std::memcpy(golfer(0).image + PR_NAME, name, sizeof name);
    *lineUpOf(GF_SKINS) = {1, {0}};
    // Comes after the name is set, so that the snapshot written by saveGame holds it too.
    takeRoundSnapshot();
    CurrentSlot = 3;
    ASSERT_EQ(saveGame(GF_SKINS), 0);
    int r;
    const std::string text = capture(listSaves, &r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    EXPECT_EQ(text.find('\x07'), std::string::npos);
    EXPECT_NE(text.find("    \\x1B]0;X\\x07\\x1B[2J    hole "), std::string::npos) << text;
}
