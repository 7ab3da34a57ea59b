/*
 * Checks how golfers are ranked, pair by pair through the comparison functions and as whole lists
 * through the sorts. A negative result puts the first golfer higher. The comparisons take player
 * numbers and look the records up in the global roster, so the tests that use it call initRoster
 * first and fill in the records before they compare.
 */
#include "game/roster/player_order.h"
#include "game/roster/roster.h"

#include <gtest/gtest.h>

static int sign(int v) {
    return (v > 0) - (v < 0);
}

// '[' lies between 'Z' and 'a' in ASCII, so its row holds only if letters are folded to lower
// case: 91 - 97 is negative, while against 'A' (65) it would be positive.
TEST(PlayerOrder, NameComparison) {
    struct Case {
        const char *a, *b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0}, {"ab", "abc", -1}, {"abc", "ab", 1},   {"B. X", "a. y", 1},
        {"", "", 0},       {"[", "a", -1},    {"Zed", "zee", -1}, {"a", "", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sign(compareNames(c.a, c.b)), c.sign) << c.a << " / " << c.b;
    // The difference of the folded bytes.
    EXPECT_EQ(compareNames("ab", "abc"), -'c');
}

TEST(PlayerOrder, FreeSlotsGoLast) {
    initRoster();
    golfer(1).setName("b");
    golfer(4).setName("A");
    // With two free slots the answer keeps its sign when the arguments are swapped, so this is no
    // strict ordering and std::sort must not be used with it.
    EXPECT_EQ(compareByName(0, 2), 1); // both free: +1 either way
    EXPECT_EQ(compareByName(2, 0), 1);
    EXPECT_EQ(compareByName(0, 1), 1);
    EXPECT_EQ(compareByName(1, 0), -1);
    sortHumans();
    EXPECT_EQ(SortedHumans[0], 4);
    EXPECT_EQ(SortedHumans[1], 1);
    for (int i = 2; i < 10; i++) EXPECT_TRUE(golfer(SortedHumans[i]).isFree());
}

TEST(PlayerOrder, AllSlotsFree) {
    initRoster();
    for (int p = 0; p < 10; p++) clearRecord(golfer(p));
    EXPECT_EQ(countHumans(), 0);
    sortHumans();
    for (int i = 0; i < 10; i++) EXPECT_EQ(SortedHumans[i], i);
}

struct Standing {
    int hole, round, score;
    const char* name;
};

static void place(int p, const Standing& s) {
    PlayerRecord& r = golfer(p);
    r.hole() = uint8_t(s.hole);
    r.round() = uint8_t(s.round);
    r.setEventScore(s.score);
    r.setName(s.name);
}

TEST(PlayerOrder, StrokeBoard) {
    initRoster();
    struct Case {
        Standing a, b;
        int sign;
    } cases[] = {
        {{0, 1, 0, "b"}, {0, 1, 0, "a"}, 1},   // neither started: by name
        {{0, 1, -9, "a"}, {5, 1, 10, "b"}, 1}, // not started round 1: below, whatever the scores
        {{5, 1, 10, "a"}, {0, 1, -9, "b"}, -1},
        {{0, 2, 3, "a"}, {5, 2, 1, "b"}, 1}, // round 2 at hole 0: ranked by score
        {{0, 2, -1, "a"}, {5, 2, 1, "b"}, -1},
        {{0, 2, 3, "a"}, {0, 2, 1, "b"}, 1},  // both at hole 0 of round 2: still by score
        {{0, 1, 3, "a"}, {0, 2, 9, "b"}, 1},  // round 1 not started: below a later round
        {{4, 1, 2, "a"}, {5, 1, 2, "b"}, -1}, // equal: fewer holes first
        {{5, 1, 2, "B"}, {5, 1, 2, "a"}, 1},  // then the name
    };
    for (const Case& c : cases) {
        place(20, c.a);
        place(21, c.b);
        EXPECT_EQ(sign(compareByScoreAscending(20, 21)), c.sign) << c.a.name << " " << c.b.name;
    }
}

// Hole 0 ranks as not started in later rounds too, unlike on the stroke board, where it does so
// only in round 1: 99 points at hole 0 of round 2 stay below 0 points at hole 1.
TEST(PlayerOrder, PointsBoard) {
    initRoster();
    struct Case {
        Standing a, b;
        int sign;
    } cases[] = {
        {{0, 1, 0, "b"}, {0, 1, 0, "a"}, 1},
        {{0, 2, 99, "a"}, {1, 1, 0, "b"}, 1}, // hole 0 always below
        {{1, 1, 0, "a"}, {0, 3, 99, "b"}, -1},
        {{3, 1, 5, "b"}, {3, 1, 4, "a"}, -1}, // more is better
        {{3, 1, 4, "a"}, {2, 1, 4, "b"}, 1},  // equal: fewer holes first
        {{3, 1, 4, "a"}, {3, 1, 4, "B"}, -1},
    };
    for (const Case& c : cases) {
        place(20, c.a);
        place(21, c.b);
        EXPECT_EQ(sign(compareByScoreDescending(20, 21)), c.sign) << c.a.name << " " << c.b.name;
    }
}

// Hole, round and name are the same for all six, so equal scores must keep their starting order:
// 31 and 33 (score 1), 34 (score 2), then 30, 32 and 35 (score 3).
TEST(PlayerOrder, SortIsStable) {
    initRoster();
    uint8_t list[6] = {30, 31, 32, 33, 34, 35};
    const int scores[6] = {3, 1, 3, 1, 2, 3};
    for (int i = 0; i < 6; i++) {
        place(list[i], {5, 1, scores[i], "same"});
    }
    sortPlayers(list, 6, compareByScoreAscending);
    const uint8_t want[6] = {31, 33, 34, 30, 32, 35};
    for (int i = 0; i < 6; i++) EXPECT_EQ(list[i], want[i]);
}
