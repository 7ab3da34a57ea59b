/*
 * Checks the table of game formats and the questions asked about it. One test goes through the
 * rows from GF_TEAM_CUP to FormatCount and looks each one up again by its start screen and board;
 * the others compare the yes-or-no questions with a table of expected answers and draw random
 * chipping formats.
 */
#include "game/base/game_formats.h"
#include "game/base/menu_ids.h"
#include "pc/crand.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(GameFormats, ScreensBoardsAndSlotsLeadBackToTheirFormat) {
    std::set<int> slots;
    for (int f = GF_TEAM_CUP; f <= FormatCount; f++) {
        const FormatRow& row = formatRow(f);
        EXPECT_EQ(formatOfScreen(row.startScreen), f) << f;
        // A board of 0 means the format has none, and formatForBoard(0) answers GF_NONE.
        if (row.board) {
            EXPECT_EQ(formatForBoard(row.board), f) << f;
        }
        if (row.practice) {
            EXPECT_EQ(row.lineUpSlot, 0) << f; // the practice modes share one line-up
        } else if (row.lineUpSlot != NoLineUpSlot) {
            // insert reports false for a slot already taken, so two formats outside practice
            // cannot share a line-up.
            EXPECT_TRUE(slots.insert(row.lineUpSlot).second) << f;
        }
    }
    EXPECT_EQ(slots.size(), 15u);
    EXPECT_EQ(formatForBoard(LB_CUP_COUNTRIES), GF_TEAM_CUP);
    EXPECT_EQ(formatForBoard(0), GF_NONE);
    EXPECT_EQ(formatOfScreen(MENU_MAIN), GF_NONE);
}

TEST(GameFormats, QuestionsAboutAFormat) {
    // GF_NONE and FormatCount + 1 are no formats, and the answer to each question is false for
    // them.
    struct Case {
        int format;
        bool practice, pairs, saved, singles, lineUp;
    };
    const Case cases[] = {
        {GF_NONE, false, false, false, false, false},
        {GF_TEAM_CUP, false, false, true, true, false},
        {GF_PRACTICE_HOLE, true, false, false, false, false},
        {GF_MEDAL, false, false, true, true, true},
        {GF_FOURSOMES_MEDAL, false, true, true, false, true},
        {GF_FOURBALL_STABLEFORD, false, true, true, false, true},
        {GF_GREENSOME_MATCH, false, true, true, false, true},
        {GF_MATCH, false, false, true, true, true},
        {GF_APPROACH, true, false, false, false, false},
        {GF_CHIP_RANDOM, true, false, false, false, false},
        {GF_DRIVING_RANGE, true, false, false, false, false},
        {GF_SKINS, false, false, true, true, true},
        {FormatCount + 1, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isPracticeFormat(c.format), c.practice) << c.format;
        EXPECT_EQ(isPairsFormat(c.format), c.pairs) << c.format;
        EXPECT_EQ(isSavedFormat(c.format), c.saved) << c.format;
        EXPECT_EQ(isSinglesFormat(c.format), c.singles) << c.format;
        EXPECT_EQ(hasFormatLineUp(c.format), c.lineUp) << c.format;
    }
}

TEST(GameFormats, RandomChippingCoversTheSixDistances) {
    // The fixed seed makes the 600 draws the same in each run, so the count of six cannot fail by
    // chance.
    crtSrand(1);
    std::set<int> seen;
    for (int i = 0; i < 600; i++) {
        const int f = randomChipFormat();
        ASSERT_TRUE(isChippingFormat(f)) << f;
        seen.insert(f);
    }
    EXPECT_EQ(seen.size(), 6u);
}

} // namespace
