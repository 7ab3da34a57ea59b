#include <gtest/gtest.h>

#include "game/course/ground.h"
#include "game/flight/clubs.h"

TEST(Clubs, LaunchFactorsOfTheWorkedExamples) {
    struct Case {
        int club;
        int32_t lie;
        int swing;
        int32_t loft, powerFactor;
    } cases[] = {
        {0, GT_TEE1, FullSwing, 18, 1112},          // the driver from the tee
        {0, GT_TEE1, ThreeQuarterSwing, 17, 825},   // 89 * 75 / 100 = 66, * 100 / 8
        {0, GT_PATH, FullSwing, 18, 89 * 8 / 8},    // the driver keeps 8 % from path
        {15, GT_PATH, FullSwing, 148, 48 * 35 / 8}, // a sand wedge 35 %
        {16, GT_TEE1, Putt, 5, 50 * 50 / 8},        // the putter from the tee 50 %
        {16, GT_GREEN, Putt, 5, 50 * 100 / 8},      // from the green 100 %
        {3, GT_WATER, FullSwing, 32, 76 * 40 / 8},  // water uses the woods column
        {3, GT_OFF_MAP, FullSwing, 32, 76 * 40 / 8},
        {-1, GT_TEE1, FullSwing, 20, 6},
        {17, GT_TEE1, FullSwing, 20, 6},
        {14, GT_BUNKER3, ShortChip, 115 * 50 / 100, (72 * 35 / 100) * 30 / 8},
        {0, GT_TEE1, 9, 18, 1112}, // an unknown swing type reads as a full swing
    };
    for (const Case& c : cases) {
        LaunchFactors f = clubLieFactors(c.club, c.lie, c.swing);
        EXPECT_EQ(f.loft, c.loft) << c.club << "/" << c.lie;
        EXPECT_EQ(f.powerFactor, c.powerFactor) << c.club << "/" << c.lie;
    }
}

TEST(Clubs, NamesAndLieColumns) {
    EXPECT_STREQ(ClubName(0), "DR");
    EXPECT_STREQ(ClubName(15), "SW");
    EXPECT_STREQ(ClubName(16), "PT");
    EXPECT_STREQ(ClubName(40), "PT");
    EXPECT_STREQ(ClubName(-2), "PT");
    const int32_t lies[] = {1, 2, 3, 4, 5, 14, 0, 15, 255};
    const int columns[] = {0, 1, 2, 2, 3, 12, 2, 2, 2};
    for (int i = 0; i < 9; i++) EXPECT_EQ(clubLieColumn(lies[i]), columns[i]) << lies[i];
}
