#include "game/results/between_rounds.h"
#include "game/results/format_state.h"
#include "game/roster/roster.h"

#include <gtest/gtest.h>

static int PauseAnswer, PauseShown, SaveScreens, SavedFormat, HandicapAtSave;

class BetweenRounds : public ::testing::Test {
  protected:
    void SetUp() override {
        initRoster();
        resetFormatState();
        PauseShown = SaveScreens = 0;
        ResultsScreens.runPauseMenu = [] {
            PauseShown++;
            return PauseAnswer;
        };
        ResultsScreens.runSaveScreen = [](int format) {
            SaveScreens++;
            SavedFormat = format;
            HandicapAtSave = golfer(0).handicap();
        };
    }
    void TearDown() override { resetResultsScreens(); }
};

TEST_F(BetweenRounds, PracticeAndQuickPracticeStopAtOnce) {
    for (int format : {2, 17, 20, 24, 25}) EXPECT_EQ(askContinue(format), 1) << format;
    FormatState.quickPractice = 1;
    EXPECT_EQ(askContinue(3), 1);
    EXPECT_EQ(PauseShown, 0);
}

TEST_F(BetweenRounds, Answers) {
    struct Case {
        int answer, result, saveScreens;
        bool restored;
    } cases[] = {{0, 0, 0, false}, {1, 0, 1, false}, {2, 1, 1, true}, {3, 1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetUp();
        golfer(0).handicap() = 10;
        takeRoundSnapshot(); // the hole's start
        golfer(0).handicap() = 11;
        PauseAnswer = c.answer;
        EXPECT_EQ(askContinue(26), c.result);
        EXPECT_EQ(PauseShown, 1);
        EXPECT_EQ(SaveScreens, c.saveScreens);
        if (c.saveScreens) {
            EXPECT_EQ(SavedFormat, 26);
            EXPECT_EQ(HandicapAtSave, c.restored ? 10 : 11); // restored before the save
        }
        EXPECT_EQ(golfer(0).handicap(), c.restored ? 10 : 11);
    }
}
