/*
 * Checks the rules for a line-up, the ordered list of golfers entered for a game: how many may
 * start from a screen, adding, removing, and who plays on the course. Pairs go by position, 0 with
 * 1 and 2 with 3, and an odd last member stands alone; removal in pair mode and applyPairRule both
 * rely on that order.
 */
#include "game/results/lineup_screen.h"
#include "game/roster/roster.h"

#include <gtest/gtest.h>

namespace {

// Builds a line-up in the given order. Unlike addToLineUp it checks neither length nor repeats, so
// the list must fit into members.
LineUp field(std::initializer_list<int> members) {
    LineUp g{};
    for (int m : members) g.members[g.count++] = uint8_t(m);
    return g;
}

TEST(LineUpRules, WhoMayStart) {
    struct Case {
        int screen, count;
        bool may;
    } cases[] = {{19, 1, true},  {19, 0, false}, {19, 10, true}, {19, 11, false},
                 {35, 1, false}, {35, 2, true},  {56, 1, false}, {56, 3, true},
                 {22, 1, true},  {24, 1, true},  {41, 2, true},  {41, 3, false},
                 {25, 5, false}, {33, 10, true}, {39, 1, false}, {5, 4, false}};
    for (const Case& c : cases)
        EXPECT_EQ(lineUpMayStart(c.screen, c.count), c.may) << c.screen << " " << c.count;
    EXPECT_EQ(lineUpStartScreen(22), 21);
    EXPECT_EQ(lineUpFormat(56), 26);
    EXPECT_FALSE(isLineUpScreen(20));
}

TEST(LineUpRules, AddingIgnoresTwiceAndTheEleventh) {
    LineUp g{};
    EXPECT_TRUE(addToLineUp(g, 12));
    EXPECT_FALSE(addToLineUp(g, 12));
    // Nine more, 20 to 28, bring the field with golfer 12 to its limit of ten.
    for (int p = 20; p < 29; p++) EXPECT_TRUE(addToLineUp(g, p));
    EXPECT_EQ(g.count, 10);
    EXPECT_FALSE(addToLineUp(g, 40));
    EXPECT_FALSE(addToLineUp(g, 74));
}

TEST(LineUpRules, RemovingSinglesAndPairs) {
    struct Case {
        std::initializer_list<int> before;
        int at;
        bool pairs;
        std::initializer_list<int> after;
    } cases[] = {
        {{10, 11, 12}, 1, false, {10, 12}},
        {{10, 11, 12, 13, 14}, 3, true, {10, 11, 14}},     // the pair of member 3
        {{10, 11, 12, 13, 14}, 4, true, {10, 11, 12, 13}}, // the unpaired fifth alone
        {{10}, 0, true, {}},
        {{10, 11}, 5, false, {10, 11}}, // outside the field
    };
    // In pair mode position 3 takes its partner at position 2 along, so 12 and 13 go together. A
    // position past the end changes nothing.
    for (const Case& c : cases) {
        LineUp g = field(c.before);
        removeFromLineUp(g, c.at, c.pairs);
        LineUp want = field(c.after);
        ASSERT_EQ(g.count, want.count);
        for (int i = 0; i < want.count; i++) EXPECT_EQ(g.members[i], want.members[i]);
    }
}

TEST(LineUpRules, PairsWithAHumanPlayAndTheSecondFollowsTheFirst) {
    initRoster();
    controlDefaults();
    // The pairs are 10 with 11, 0 with 12 and 13 with 14, and 15 is left over. Golfer 0's flag is
    // switched off below, so that only the rule for humans can switch it on again.
    LineUp g = field({10, 11, 0, 12, 13, 14, 15});
    golfer(10).setFlag(PF_PLAYS_ON_COURSE, true); // computer pair: the second follows
    golfer(14).setFlag(PF_PLAYS_ON_COURSE, true); // follows 13, which does not play
    golfer(15).setFlag(PF_PLAYS_ON_COURSE, true);
    golfer(0).setFlag(PF_PLAYS_ON_COURSE, false);
    applyPairRule(g);
    EXPECT_TRUE(golfer(11).has(PF_PLAYS_ON_COURSE));
    EXPECT_TRUE(golfer(0).has(PF_PLAYS_ON_COURSE)); // a human's pair plays on the course
    EXPECT_TRUE(golfer(12).has(PF_PLAYS_ON_COURSE));
    EXPECT_TRUE(golfer(15).has(PF_PLAYS_ON_COURSE)); // no partner: left alone
    EXPECT_FALSE(golfer(14).has(PF_PLAYS_ON_COURSE));
}

} // namespace
