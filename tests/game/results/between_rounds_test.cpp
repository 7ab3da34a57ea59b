/*
 * Checks the pause between rounds: when askContinue stops play without asking, and what
 * answerPause returns and does to the roster.
 */
#include "game/results/between_rounds.h"
#include "game/results/format_state.h"
#include "game/roster/roster.h"

#include <gtest/gtest.h>

class BetweenRounds : public ::testing::Test {
  protected:
    void SetUp() override {
        initRoster();
        resetFormatState();
    }
};

TEST_F(BetweenRounds, PracticeAndQuickPracticeStopAtOnce) {
    for (int format : {2, 17, 20, 24, 25}) EXPECT_EQ(askContinue(format), 1) << format;
    FormatState.quickPractice = 1;
    // Format 3 is not in the list above, so the quick practice flag alone gives the 1.
    EXPECT_EQ(askContinue(3), 1); // nothing shown: no screen could run here
}

TEST_F(BetweenRounds, GoOnKeepsTheHoleStopPutsTheSnapshotBack) {
    struct Case {
        int answer, result;
        bool restored;
    } cases[] = {{0, 0, false}, {3, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetUp();
        golfer(0).handicap() = 10;
        // The snapshot holds handicap 10 and the roster then moves on to 11: answer 0 must leave
        // 11, answer 3 must bring back 10.
        takeRoundSnapshot(); // the hole's start
        golfer(0).handicap() = 11;
        EXPECT_EQ(answerPause(c.answer, 26), c.result);
        EXPECT_EQ(golfer(0).handicap(), c.restored ? 10 : 11);
    }
}
