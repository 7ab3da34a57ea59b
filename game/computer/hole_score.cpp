/*
 * Generates a score from a normal draw, the handicap and the hole's thresholds.
 */
#include "game/computer/hole_score.h"

#include "game/computer/normal_table.h"
#include "game/course/course_table.h"
#include "game/roster/roster.h"

int holeScoreFor(int handicap, int hole, int32_t x) {
    if (hole < 1 || hole > CourseHoles) hole = 1;
    // Handicap 10 and x = 16384 give 200 + 30 + 50 = 280; the first threshold not below it
    // decides.
    int s = 200 + 3 * handicap + (x * 50) / 16384;
    const int16_t* t = CourseTable[hole - 1].scoreThresholds;
    for (int n = 1; n < 10; n++)
        if (s <= t[n - 1]) return n;
    return 10;
}

int statisticalHoleScore(int player, int hole) {
    return holeScoreFor(golfer(player).handicap(), hole, normalDraw());
}
