/*
 * Checks how a demo round picks its computer golfers, how it words its leaderboard and which
 * command-line arguments it takes. The golfer and leaderboard tests write to the shared roster
 * through golfer(), so each calls initRoster first. The argument test sets the global Demo by
 * hand, because takeDemoArguments stores its results there while it edits argc and argv in place.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/roster/roster.h"
#include "game/startup/demo_entry.h"

TEST(Demo, GolfersSpreadOverHandicaps) {
    initRoster();
    uint8_t g[10];
    // The built-in computer golfers share one handicap: the demo's get 0 to 27.
    ASSERT_EQ(chooseDemoGolfers(4, g), 4);
    // Four golfers leave three equal steps: 27 / 3 = 9.
    const int want[] = {0, 9, 18, 27};
    for (int i = 0; i < 4; i++) {
        EXPECT_TRUE(isComputer(g[i]));
        EXPECT_EQ(golfer(g[i]).handicap(), want[i]);
        for (int j = 0; j < i; j++) EXPECT_NE(g[i], g[j]);
    }
    // A roster with its own spread: its lowest and highest are taken, nothing changed.
    initRoster();
    // The remainder keeps handicaps within 0 to 36: slot 36 gets 0 and slot 37 gets 36.
    for (int p = HumanSlots; p < GolferCount; p++) golfer(p).handicap() = uint8_t(36 - p % 37);
    ASSERT_EQ(chooseDemoGolfers(3, g), 3);
    EXPECT_EQ(golfer(g[0]).handicap(), 0);
    EXPECT_EQ(golfer(g[2]).handicap(), 36);
    // One golfer has no span to divide and gets the lowest handicap.
    EXPECT_EQ(chooseDemoGolfers(1, g), 1);
    EXPECT_EQ(golfer(g[0]).handicap(), 0);
}

TEST(Demo, LeaderboardRanksByStrokesWithTies) {
    initRoster();
    const uint8_t g[3] = {10, 11, 12};
    // The handicaps differ between the tied golfers to show that ranking goes by strokes alone.
    const int strokes[3] = {40, 36, 40}, handicaps[3] = {5, 0, 20};
    for (int i = 0; i < 3; i++) {
        golfer(g[i]).roundStrokes(1) = uint8_t(strokes[i]);
        golfer(g[i]).handicap() = uint8_t(handicaps[i]);
    }
    char text[512];
    demoLeaderboardText(g, 3, 9, text, sizeof text); // par 36 through hole 9
    const std::string s = text;
    const std::string n0 = golfer(10).name(), n1 = golfer(11).name(), n2 = golfer(12).name();
    EXPECT_NE(s.find("Demo round of 9 holes, par 36\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" 1  " + n1), std::string::npos) << s;
    EXPECT_NE(s.find(" 2  " + n0), std::string::npos) << s;
    EXPECT_NE(s.find(" 2  " + n2), std::string::npos) << s;
    EXPECT_LT(s.find(n0), s.find(n2)); // a tie keeps the line-up's order
    EXPECT_NE(s.find("  36  E\n"), std::string::npos) << s;
    EXPECT_NE(s.find("  40  +4\n"), std::string::npos) << s;
}

TEST(Demo, ArgumentsOnlyWithDemo) {
    char a0[] = "tarnek", a1[] = "--golfers", a2[] = "1,2", a3[] = "--hole", a4[] = "3";
    char* argv[] = {a0, a1, a2, a3, a4, nullptr};
    int argc = 5;
    Demo = {false, 18, 4, false, 0};
    EXPECT_TRUE(takeDemoArguments(&argc, argv));
    // Without --demo even --golfers is left alone, its value here being a list and not a count.
    EXPECT_EQ(argc, 5); // the hole entry's golfers stay
    EXPECT_FALSE(Demo.asked);
    char b1[] = "--demo", b2[] = "--holes", b3[] = "3", b4[] = "--golfers", b5[] = "6",
         b6[] = "--seed", b7[] = "99", b8[] = "--headless";
    char* bv[] = {a0, b1, b2, b3, b4, b5, b6, b7, b8, nullptr};
    argc = 9;
    EXPECT_TRUE(takeDemoArguments(&argc, bv));
    EXPECT_TRUE(Demo.asked);
    EXPECT_EQ(Demo.holes, 3);
    EXPECT_EQ(Demo.golfers, 6);
    EXPECT_TRUE(Demo.seeded);
    EXPECT_EQ(Demo.seed, 99u);
    // --demo and three options with their values take 7 of the 9 entries; --headless moves down
    // behind the program name.
    ASSERT_EQ(argc, 2);
    EXPECT_STREQ(bv[1], "--headless");
}
