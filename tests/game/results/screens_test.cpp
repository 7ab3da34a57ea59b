// The leaderboards, the save and load screens and the pause menu, played with the pointer.
#include "game/results/leaderboard_screen.h"
#include "game/results/saved_game.h"
#include "game/results/scoring.h"
#include "game/results/slot_screens.h"
#include "game/roster/countries.h"
#include "game/roster/file_replace.h"
#include "game/roster/team_table.h"
#include "game/ui/menu_draw.h"
#include "tests/game/results/screen_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

class Screens : public ScreenTest {
  protected:
    // A medal game of three golfers, saved into `slot` as the game would.
    void saveMedal(int slot, int hole) {
        *lineUpOf(GF_MEDAL) = {3, {0, 1, 20}};
        FormatState.currentHole = hole;
        takeRoundSnapshot();
        putRosterAside();
        CurrentSlot = slot;
        ASSERT_EQ(saveGame(GF_MEDAL), 0);
    }
    std::vector<uint8_t> file(const char* name) {
        std::vector<uint8_t> b;
        if (FILE* f = std::fopen((root / name).c_str(), "rb")) {
            int c;
            while ((c = std::fgetc(f)) != EOF) b.push_back(uint8_t(c));
            std::fclose(f);
        }
        return b;
    }
    const MenuArea& slotButton(int slot) { return SaveSlotAreas[3 + slot - 1]; }
};

TEST_F(Screens, SaveScreenProposesAFreeSlotMovesTheChoiceAndSaves) {
    saveMedal(1, 4);
    saveMedal(2, 4);
    FormatState.currentHole = 9;
    // slot 10 cannot be chosen; slot 6 can; then "Sichern"
    clicks({centre(slotButton(10)), centre(slotButton(6)), centre(SaveSlotAreas[1])});
    runSaveScreen(GF_MEDAL);
    EXPECT_EQ(CurrentSlot, 6);
    scanSlots();
    EXPECT_TRUE(SlotUsed[5]);
    EXPECT_FALSE(SlotUsed[2]); // the proposed slot 3 was left
    SavedGame g;
    ASSERT_EQ(readSaveFile(6, g, nullptr), SAVE_OK);
    EXPECT_EQ(g.resumeHole, 9);
}

// A folder that takes no file: the failed save is said on the screen, once, until a press.
TEST_F(Screens, FailedSaveIsSaidOnTheScreenOnce) {
    auto said = [&] { return at(124, 236) == 41; }; // the message line's background
    resetSaveTrouble();
    FileFaults.failCreate = true;
    testing::internal::CaptureStderr();
    clicks({centre(SaveSlotAreas[1]), centre(slotButton(4))});
    const long long before = pcMicros();
    runSaveScreen(GF_MEDAL);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("PLAY01.GAM could not be saved"), std::string::npos) << told;
    EXPECT_TRUE(said());
    EXPECT_GT(pcMicros() - before, 2000000); // it waited for the second click
    EXPECT_FALSE(SaveTrouble.screenPending);
    // The next failure of the run is not said again.
    clicks({centre(SaveSlotAreas[1])});
    runSaveScreen(GF_MEDAL);
    EXPECT_FALSE(said());
    FileFaults.failCreate = false;
    resetSaveTrouble();
}

TEST_F(Screens, SaveScreenLeftSavesNothingAndShowsTheSlotsByColour) {
    saveMedal(2, 4);
    clicks({centre(SaveSlotAreas[0])}, 3000);
    runSaveScreen(GF_MEDAL);
    scanSlots();
    EXPECT_EQ(SlotCount, 1);
    // used slot 2 keeps its face, free slots are greyed, the proposed slot 1 lit
    auto face = [&](int slot) {
        auto [x, y] = centre(slotButton(slot));
        return at(x, y);
    };
    EXPECT_EQ(face(1), 40);
    EXPECT_EQ(face(2), 38);
    EXPECT_EQ(face(3), 57);
    EXPECT_EQ(face(10), 57);
}

TEST_F(Screens, LoadScreenRefusesADamagedSlotAndLeavesItsFiles) {
    saveMedal(3, 7);
    saveMedal(5, 12);
    // slot 3's state cut short, as a foreign program might leave it
    std::vector<uint8_t> cut = file("SAVE03.GAM");
    cut.resize(300);
    put("SAVE03.GAM", cut);
    std::vector<uint8_t> play3 = file("PLAY03.GAM");
    // load slot 3 (refused), choose slot 5, load it
    clicks({centre(SaveSlotAreas[1]), centre(slotButton(5)), centre(SaveSlotAreas[1])});
    initRoster();
    EXPECT_EQ(runLoadScreen(), GF_MEDAL);
    EXPECT_EQ(CurrentSlot, 5);
    EXPECT_EQ(LoadedGame.resumeHole, 12);
    EXPECT_EQ(file("SAVE03.GAM"), cut);
    EXPECT_EQ(file("PLAY03.GAM"), play3);
    EXPECT_EQ(lineUpOf(GF_MEDAL)->count, 3);
}

// After "Spielstand N ist defekt" the load button stands up again, as it looked before.
TEST_F(Screens, RefusedLoadLeavesTheButtonUp) {
    saveMedal(3, 7);
    // the button's caption in the lettering colours of the backdrops
    std::vector<uint8_t> pic(256000, 70);
    for (int i = 0; i < LoadSlotScreen.count; i++) {
        const MenuArea& a = LoadSlotScreen.areas[i];
        for (int y = a.y; y < a.y + a.height; y++)
            for (int x = a.x; x < a.x + a.width; x++)
                pic[size_t(y * 640 + x)] = i == 1 && y % 8 < 2 ? uint8_t(8 + x % 6) : 41;
    }
    put("golf/data/menus/" + std::string(LoadSlotScreen.backdrop),
        cmpEncode(pic.data(), pic.size()));
    auto button = [&] {
        const MenuArea& a = SaveSlotAreas[1];
        std::vector<uint8_t> look;
        for (int y = a.y; y < a.y + a.height; y++)
            for (int x = a.x; x < a.x + a.width; x++) look.push_back(at(x, y));
        return look;
    };
    clicks({centre(SaveSlotAreas[0])});
    ASSERT_EQ(runLoadScreen(), MENU_TITLE);
    const std::vector<uint8_t> up = button();
    put("PLAY03.GAM", std::vector<uint8_t>(100, 0));
    clicks({centre(SaveSlotAreas[1]), centre(SaveSlotAreas[0])});
    ASSERT_EQ(runLoadScreen(), MENU_TITLE);
    EXPECT_EQ(button(), up);
}

TEST_F(Screens, SlotChecks) {
    saveMedal(1, 7);
    EXPECT_EQ(checkSlot(1), SlotFine);
    std::vector<uint8_t> save = file("SAVE01.GAM");
    struct Case {
        int offset, value, expected;
    } cases[] = {{0, 2, SlotForeign},  // a practice format
                 {0, 27, SlotForeign}, // no such format
                 {1, 0, SlotForeign},  // no hole
                 {7, 11, SlotForeign}, // a line-up of 11
                 {0, 3, SlotFine}};
    for (const Case& c : cases) {
        std::vector<uint8_t> b = save;
        b[size_t(c.offset)] = uint8_t(c.value);
        put("SAVE01.GAM", b);
        EXPECT_EQ(checkSlot(1), c.expected) << c.offset << " " << c.value;
    }
    put("PLAY01.GAM", std::vector<uint8_t>(100, 0));
    EXPECT_EQ(checkSlot(1), SlotDamaged);
}

TEST_F(Screens, LoadScreenWithoutGamesGoesToTheTitle) {
    clicks({}, 0);
    EXPECT_EQ(runLoadScreen(), MENU_TITLE);
}

TEST_F(Screens, ContinueSavedGameSetsUpTheFormat) {
    saveMedal(2, 11);
    clicks({centre(SaveSlotAreas[1])});
    EXPECT_EQ(continueSavedGame(), 20); // the medal's start screen
    EXPECT_EQ(FormatState.startHole, 11);
    EXPECT_EQ(FormatState.continuingGame, 1);
}

TEST_F(Screens, PauseMenuAnswersTheButton) {
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        clicks({centre(PauseAreas[k])});
        EXPECT_EQ(runPauseMenu(), k);
    }
}

TEST_F(Screens, BoardsGoOnOrStop) {
    *lineUpOf(GF_MEDAL) = {2, {0, 20}};
    clicks({centre(BoardManAreas[6])});
    EXPECT_EQ(showLeaderboard(LB_MEDAL), BoardGoOn);
    clicks({centre(BoardManAreas[0])});
    EXPECT_EQ(showLeaderboard(LB_MEDAL), MENU_TITLE);
    *lineUpOf(GF_FOURBALL_MATCH) = {4, {0, 1, 20, 21}};
    clicks({centre(BoardMatAreas[3]), centre(BoardMatAreas[6])}); // a column does nothing
    EXPECT_EQ(showLeaderboard(LB_FOURBALL_MATCH), BoardGoOn);
}

TEST_F(Screens, CupBoardsSwitchScrollAndGoOn) {
    defaultTeamTable();
    TeamTable.cupRound = 2;
    scoreHole(LB_CUP_GOLFERS);
    // to the countries, down twice, back to the golfers, go on
    clicks({centre(BoardGolferAreas[7]), centre(BoardCountryAreas[9]), centre(BoardCountryAreas[9]),
            centre(BoardCountryAreas[7]), centre(BoardGolferAreas[0])});
    EXPECT_EQ(showLeaderboard(LB_CUP_GOLFERS), BoardGoOn);
}

TEST_F(Screens, CupWinnerShowsThePictureWithItsColoursForFiveSeconds) {
    const uint64_t before = pcMicros();
    showCupWinner(); // no sound card: the pause instead of the sample
    EXPECT_GE(pcMicros() - before, 5000000u);
    EXPECT_EQ(at(10, 10), 90);
    EXPECT_EQ(at(639, 399), 90);
    for (int i = 0; i < 576; i++) ASSERT_EQ(MenuPalette[64 * 3 + i], i % 64) << i;
}

TEST(BoardRows, TextsOfEachKind) {
    initRoster();
    resetFormatState();
    resetSideScores();
    golfer(0).setName("A. Alpha");
    golfer(0).setEventScore(3);
    golfer(0).hole() = 5;
    golfer(0).round() = 2;
    *lineUpOf(GF_MATCH) = {2, {0, 20}};
    *lineUpOf(GF_TOURNAMENT) = {2, {0, 20}};
    *lineUpOf(GF_SKINS) = {2, {0, 20}};
    *lineUpOf(GF_FOURBALL_MEDAL) = {4, {0, 1, 20, 21}};
    SideScores[1].score = 30;
    golfer(20).hole() = 9;
    struct Case {
        int board;
        uint8_t entry;
        const char *name, *round, *hole, *score;
        int scoreX;
    } cases[] = {
        {LB_MATCH, 0, "A. Alpha", "", "5", "1.5", 5},
        {LB_TOURNAMENT, 0, "A. Alpha", "2", "5", "3", 10},
        {LB_SKINS, 0, "A. Alpha", "", "5", "3", BoardCellMargin},
        {LB_FOURBALL_MEDAL, 1, "Team 02", "", "9", "-6", 10}, // 30 - par through 9 (36)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        BoardRowText t;
        boardRowText(c.board, c.entry, 4, t);
        EXPECT_STREQ(t.position, "4");
        EXPECT_STREQ(t.name, c.name);
        EXPECT_STREQ(t.round, c.round);
        EXPECT_STREQ(t.hole, c.hole);
        EXPECT_STREQ(t.score, c.score);
        EXPECT_EQ(t.scoreX, c.scoreX);
    }
}

} // namespace

namespace {

// Every board's widest texts keep a margin inside their columns; the numbers are never cut.
TEST(BoardRows, WidestTextsStayInsideTheirColumns) {
    struct Board {
        const MenuScreen& screen;
        const char* score;
    } boards[] = {{BoardManScreen, "-12"},    {BoardMedScreen, "+99"},
                  {BoardMatScreen, "18.0"},   {BoardSkinsScreen, "18000"},
                  {BoardGolferScreen, "+99"}, {BoardCountryScreen, "-99"}};
    for (const Board& b : boards) {
        SCOPED_TRACE(b.screen.backdrop);
        const struct {
            int column, x;
            const char* text;
            bool whole;
        } cells[] = {{1, 5, "10", true},     {2, BoardCellMargin, "M. Wwwwwwwwwww", false},
                     {3, 5, "4", true},      {4, 5, "18", true},
                     {5, 10, b.score, true}, {5, 2, b.score, true}};
        for (const auto& c : cells) {
            SCOPED_TRACE(c.text);
            const MenuArea& column = b.screen.areas[c.column];
            BoardCellFit fit = fitBoardCell(column.width, c.x, c.text);
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.*s", fit.chars, c.text);
            EXPECT_GE(fit.x, BoardCellMargin);
            EXPECT_LE(fit.x + smallTextWidth(shown) - 1, column.width - BoardCellMargin);
            if (c.whole) {
                EXPECT_EQ(fit.chars, int(std::strlen(c.text)));
            }
            EXPECT_GT(fit.chars, 0);
        }
    }
}

// Every country of either edition fits its name field and shows whole on the country board.
TEST(BoardRows, EveryCountryShowsWholeInBothEditions) {
    const MenuArea& column = BoardCountryScreen.areas[2];
    for (int l = 0; l < LANGUAGE_COUNT; l++) {
        for (int k = 0; k < CountryCount; k++) {
            const char* name = countryNameIn(l, k);
            SCOPED_TRACE(name);
            ASSERT_GT(std::strlen(name), 0u);
            EXPECT_LT(std::strlen(name), size_t(CountryNameSize));
            EXPECT_EQ(fitBoardCell(column.width, BoardCellMargin, name).chars,
                      int(std::strlen(name)));
        }
    }
}

} // namespace
