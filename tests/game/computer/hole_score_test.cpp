/*
 * Checks how a hole score is drawn for a golfer whose play is not simulated stroke by stroke. One
 * random number picks a row of the normal table, the row gives a deviation, and holeScoreFor turns
 * that with handicap and hole into a score from 1 to 10. The table is tested first, then scores by
 * row, the number of draws and the course's pars.
 */
#include "game/computer/hole_score.h"
#include "game/computer/normal_table.h"
#include "game/course/course_table.h"
#include "game/roster/roster.h"
#include "pc/crand.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NormalTable, TellingRowsAndShape) {
    const int rows[][2] = {{0, 0},      {10, 43},    {20, 744},   {30, 5199}, {40, 16383},
                           {50, 27568}, {60, 32023}, {70, 32724}, {80, 32767}};
    for (auto& r : rows) EXPECT_EQ(NormalTable[r[0]].count, r[1]) << r[0];
    for (int k = 0; k < NormalTableSize; k++) {
        EXPECT_EQ(NormalTable[k].x, int32_t(65536.0 * (k - 40) / 40)) << k;
        if (k > 0) {
            EXPECT_LE(NormalTable[k - 1].count, NormalTable[k].count);
        }
        // The 81 rows cover four standard deviations each way, ten rows to one. Row 50 lies at +1,
        // where 32767 * 0.8413 gives 27568.
        double phi = 0.5 * std::erfc(-(4.0 * (k - 40) / 40) / std::sqrt(2.0));
        EXPECT_NEAR(NormalTable[k].count, 32767 * phi, 2.0) << k;
    }
    EXPECT_EQ(normalFromRand(0), -65536);
    // The first row whose count reaches the draw is taken: 16383 still fits row 40, while 16384
    // moves on to row 41, at 65536 / 40 = 1638 after truncation.
    EXPECT_EQ(normalFromRand(16383), 0);
    EXPECT_EQ(normalFromRand(16384), 1638);
    EXPECT_EQ(normalFromRand(32767), 65536);
}

// The score for a handicap on a hole when the draw is row k.
static int scoreAtRow(int handicap, int hole, int k) {
    return holeScoreFor(handicap, hole, NormalTable[k].x);
}

TEST(HoleScore, ScoresByDrawnRow) {
    struct Range {
        int handicap, hole, first, last, score;
    } ranges[] = {
        {0, 1, 28, 52, 4}, {0, 1, 12, 27, 3},  {0, 1, 53, 68, 5}, {0, 1, 0, 0, 1},
        {0, 1, 1, 11, 2},  {36, 4, 31, 46, 5}, {36, 4, 7, 30, 4},
    };
    for (const Range& r : ranges)
        for (int k = r.first; k <= r.last; k++)
            EXPECT_EQ(scoreAtRow(r.handicap, r.hole, k), r.score)
                << "handicap " << r.handicap << " row " << k;
    for (int hole = 1; hole <= 18; hole++)
        for (int k = 0; k < NormalTableSize; k++) {
            int s = scoreAtRow(255, hole, k); // even an impossible handicap stays in 1..10
            EXPECT_GE(s, 1);
            EXPECT_LE(s, 10);
        }
    EXPECT_EQ(scoreAtRow(0, 3, 40), 3); // par 3: s = 200 is a par
    EXPECT_EQ(scoreAtRow(0, 2, 40), 5); // par 5
}

TEST(HoleScore, OneDrawPerHole) {
    initRoster();
    golfer(30).handicap() = 18;
    // The seed is set twice: once to learn the first two numbers, once to let the score consume
    // the first.
    crtSrand(99);
    int first = crtRand(), second = crtRand();
    crtSrand(99);
    EXPECT_EQ(statisticalHoleScore(30, 9), holeScoreFor(18, 9, normalFromRand(first)));
    EXPECT_EQ(crtRand(), second); // exactly one draw was taken
}

TEST(CourseTable, ParRows) {
    int through = 0;
    for (int h = 1; h <= 18; h++) {
        through += holePar(h);
        EXPECT_EQ(parThrough(h), through);
        EXPECT_EQ(CourseTable[h - 1].scoreThresholds[9], 4000);
    }
    EXPECT_EQ(through, 72);
    // Numbers outside 1 to 18 are answered too: 0 has no par behind it, and 19 adds nothing to the
    // full 72.
    EXPECT_EQ(parThrough(0), 0);
    EXPECT_EQ(parThrough(19), 72);
    EXPECT_EQ(holePar(19), 0);
}
