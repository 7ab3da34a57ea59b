/*
 * Checks the rules behind the player menus by calling them directly, without running a screen: the
 * handicap limit, the size of a bag, the search for a free player slot and the format that belongs
 * to a screen number.
 */
#include "game/menus/menus.h"
#include "game/menus/player_screens.h"
#include "game/roster/roster.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerRules, HandicapsAreLoweredToTheLimitOfTheSex) {
    struct Case {
        int typed;
        bool female;
        int want;
    } cases[] = {{0, false, 0},  {28, false, 28}, {29, false, 28}, {99, false, 28},
                 {33, true, 33}, {36, true, 36},  {37, true, 36},  {99, true, 36}};
    for (const Case& c : cases) EXPECT_EQ(limitHandicap(c.typed, c.female), c.want) << c.typed;
}

TEST(PlayerRules, BagsKeepTwoToFourteenClubs) {
    PlayerRecord r{};
    giveDefaultBag(r); // 14 with the putter
    EXPECT_EQ(clubsCarriedCount(r), 14);
    EXPECT_FALSE(flipClub(r, 1)); // no fifteenth
    EXPECT_TRUE(flipClub(r, 0));
    // Dropping club 0 took the count from 14 to 13, so club 1 now fits.
    EXPECT_TRUE(flipClub(r, 1));
    EXPECT_EQ(clubsCarriedCount(r), 14);
    EXPECT_FALSE(flipClub(r, 16)); // the putter is no club button
    for (int c = 0; c < 16; c++) r.clubsCarried()[c] = 0;
    r.clubsCarried()[5] = 1; // one club and the putter
    // With the putter this is the lower limit of two, so club 5 cannot go until club 6 is in.
    EXPECT_FALSE(flipClub(r, 5));
    EXPECT_TRUE(flipClub(r, 6));
    EXPECT_TRUE(flipClub(r, 5));
    EXPECT_EQ(clubsCarriedCount(r), 2);
}

TEST(PlayerRules, TheFirstFreeSlotAndTheFormatsOfScreenNumbers) {
    initRoster();
    defaultRoster();
    EXPECT_EQ(firstFreeHuman(), 4);
    for (int p = 0; p < 10; p++) golfer(p).setName("X");
    // Slots 0 to 9 all have a name now, so none is free and the answer is -1.
    EXPECT_EQ(firstFreeHuman(), -1);
    struct Case {
        int screen, format;
    } cases[] = {{5, 1},   {16, 2},  {20, 3}, {21, 4}, {23, 5}, {46, 16}, {47, 17},
                 {55, 25}, {57, 26}, {0, 0},  {19, 0}, {58, 0}, {17, 0}};
    for (const Case& c : cases) EXPECT_EQ(formatOfScreen(c.screen), c.format) << c.screen;
}

} // namespace
