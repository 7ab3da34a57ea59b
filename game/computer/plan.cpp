// The plan of a computer golfer's stroke: club range, target point, club, power, aim.
#include "game/computer/computer_shot.h"

#include "game/computer/trig_tables.h"

#include "game/base/bytes.h"
#include "game/base/game_formats.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"

// Sum of two squares for isqrt16, without overflowing the signed range.
static uint32_t squares(int32_t a, int32_t b) {
    // The sum must stay below 2^32, since the cast drops higher bits.
    return uint32_t(int64_t(a) * a + int64_t(b) * b);
}

void clubRangeForLie(int32_t lie) {
    struct Range {
        int lo, hi;
    };
    static const Range byColumn[13] = {
        {3, 14}, {7, 14}, {9, 14}, {16, 16}, {16, 16}, {1, 14},  {1, 14},
        {1, 14}, {0, 14}, {0, 14}, {2, 15},  {13, 15}, {15, 15},
    };
    // Lies 3 and 4 and those above 50 share column 2, and lie 14 reaches column 12. Any other lie
    // outside 1..14 keeps -1 and gets clubs 12 to 14.
    int column = -1;
    if (lie >= 1 && lie <= 3) column = lie - 1;
    if (lie >= 4 && lie <= 14) column = lie - 2;
    if (lie > 50) column = 2;
    const Range r = column >= 0 ? byColumn[column] : Range{12, 14};
    Plan.lowestClub = r.lo;
    Plan.highestClub = r.hi;
    // One carried club inside the range is enough to keep it; otherwise the range shrinks to a
    // single club below, the putter if the bag is empty.
    for (int c = r.lo; c <= r.hi; c++)
        if (golferCarries(c)) return;
    int first = ClubPutter;
    for (int c = 0; c < ClubCount; c++)
        if (golferCarries(c)) {
            first = c;
            break;
        }
    if (column == 4 || column == 5) first = ClubPutter;
    Plan.lowestClub = Plan.highestClub = first;
}

// Works through the cases in order: near the tee the first point, on or near the green the last,
// beside a target point the one after it. Failing these, the stroke count picks the point.
int chooseTargetPoint() {
    const WorldPoint ball = golferBall();
    const int last = Hole.targetPointCount - 1;
    if (yardsBetween(Turn.activeTee, ball) < 20) return 0;
    if (Turn.puttingMode) return last;
    if (yardsBetween(Hole.pinPosition, ball) < 30) return last;
    for (int k = 0; k < Hole.targetPointCount && k < MaxTargetPoints; k++)
        if (yardsBetween(Hole.TargetPoints[k], ball) < 20) return k + 1 < last ? k + 1 : last;
    // A stroke count of 0 gives -1 here, which planTarget turns into the first point.
    const int n = golferHoleStrokes() - 1;
    return last < n ? last : n;
}

// The putting meter's factor for a meter value.
static int32_t puttFactor(int32_t v) {
    static const struct {
        int32_t below, factor;
    } rows[] = {{40, 1000}, {77, 600},   {155, 409},  {230, 345},  {310, 300}, {480, 250},
                {650, 218}, {1300, 200}, {1900, 182}, {2500, 168}, {3700, 150}};
    // Bounds are exclusive: 39 gives 1000, 40 already gives 600, and 3700 or more falls through to
    // 136.
    for (const auto& r : rows)
        if (v < r.below) return r.factor;
    return 136;
}

void planPutt() {
    const WorldPoint ball = golferBall(), pin = Hole.pinPosition;
    ShotCandidate& c0 = Search.candidates[0];
    // Dividing both axes by the same number keeps the direction.
    c0.aimX = wrapSub(pin.x, ball.x) / 2960;
    c0.aimY = wrapSub(pin.y, ball.y) / 2960;
    Turn.swingType = Putt;
    Plan.planClub = ClubPutter;
    int32_t w = inchesBetween(ball, pin);
    if (w < 1) w = 1;
    const int32_t atPin = queryGround(pin.x >> 10, pin.y >> 10).height;
    const int32_t atBall = queryGround(ball.x >> 10, ball.y >> 10).height;
    w += inchesDelta(atPin, atBall);
    // Longer putts use coarser meter steps of 1 << s. For w = 100, s is 3, k = 108 * 75 / 192 = 42
    // and v = 336; the factor 250 then makes planPower 84000.
    int s = 6;
    if (w < 576) s = 5;
    if (w < 288) s = 4;
    if (w < 144) s = 3;
    if (w < 72) s = 2;
    if (w < 36) s = 1;
    if (w < 24) s = 0;
    const int32_t k = (w + 8) * 75 / (24 << s);
    const int32_t v = k << s;
    Plan.planPower = v * puttFactor(v);
    const int n = Turn.lostStreak;
    if (n > 0) {
        const int32_t q = Plan.planPower / 5;
        // Streaks of 1, 2 and 3 leave 4/5, 3/5 and 2/5 of the power, and longer ones 1/5.
        Plan.planPower = q * (n >= 4 ? 1 : 5 - n);
    }
    Plan.planDistance = w;
}

// Reach of club i from lie column c with the current swing type, yards x 100.
static int32_t reach(int club, int column) {
    // A swing type outside the table's range counts as a full swing.
    const int swing =
        Turn.swingType >= FullSwing && Turn.swingType <= Putt ? Turn.swingType : FullSwing;
    return ClubTable[club][column] * ClubYards[club] * SwingTable[swing].powerPercent / 100;
}

void planFullShot(int32_t lie) {
    const WorldPoint ball = golferBall();
    const int32_t y = yardsBetween(Hole.pinPosition, ball);
    if (y >= 90)
        Turn.swingType = FullSwing;
    else if (y > 50)
        Turn.swingType = ThreeQuarterSwing;
    else if (y > 25)
        Turn.swingType = LongChip;
    else if (y < 25)
        Turn.swingType = ShortChip;
    const int column = clubLieColumn(lie);
    const WorldPoint t = planTarget();
    const int32_t tx = wrapSub(t.x, ball.x) / 2960, ty = wrapSub(t.y, ball.y) / 2960;
    int32_t bx = tx / 64, by = ty / 64;
    const int32_t d0 = isqrt16(squares(bx, by));
    if (Hole.targetPointCount >= 6) {
        const int32_t x6 = Hole.TargetPoints[5].x, y6 = Hole.TargetPoints[5].y;
        // The zero checks guard both divisions on each axis.
        if (x6 != 0 && bx != 0) bx -= 2 * ((d0 / bx) / x6);
        if (y6 != 0 && by != 0) by -= 2 * ((d0 / by) / y6);
    }
    Search.candidates[0].aimX = 64 * bx;
    Search.candidates[0].aimY = 64 * by;
    // Measured after the adjustment above, in the reduced units: bx = 200 and by = 0 give 20000,
    // which compares directly with reach().
    Plan.planDistance = isqrt16(squares(bx, by)) * 100;
    const int32_t d = Plan.planDistance;
    if (Turn.format == GF_ONE_CLUB) {
        for (int c = 0; c < ClubPutter; c++)
            if (golferCarries(c)) {
                Plan.planClub = c;
                break;
            }
    } else {
        int chosen = -1, longest = -1;
        int32_t longestReach = -1;
        // Runs from the shortest club to the longest, so the first one whose reach exceeds the
        // distance is the shortest that will do.
        for (int c = Plan.highestClub; c >= Plan.lowestClub; c--) {
            if (!golferCarries(c)) continue;
            const int32_t r = reach(c, column);
            if (r > d) {
                chosen = c;
                break;
            }
            if (r > longestReach) longestReach = r, longest = c;
        }
        // Nothing reaches: take the longest club allowed if it is carried, else the carried one
        // with the greatest reach.
        if (chosen < 0) chosen = golferCarries(Plan.lowestClub) ? Plan.lowestClub : longest;
        if (chosen < 0) chosen = Plan.lowestClub;
        Plan.planClub = chosen;
    }
    Plan.planReach = reach(Plan.planClub, column);
    // planPower reads planReach, planDistance and planClub, so it comes last.
    planPower(column);
}

void planPower(int column) {
    int32_t r = Plan.planReach;
    if (r < 1) r = 1;
    const int32_t d = Plan.planDistance;
    // Power moves in half steps of 16.16. Reach 20000 and distance 15000 give (30 + 1) * 32768, or
    // 15.5. A club that reaches gets at most 20.0, and one that falls short gets 21.0.
    Plan.planPower = r > d ? ((d * 40) / r + 1) * 32768 : 21 * 65536;
    // Bunker3 lies beyond the control table's columns; its nearest column serves.
    int c = column < 0 ? 0 : column > 11 ? 11 : column;
    int club = Plan.planClub >= 0 && Plan.planClub < ClubCount ? Plan.planClub : 0;
    Plan.controlWidth = ClubControlTable[club][c] * 38 / 100;
}

int32_t aimDirectionOf(int32_t aimX, int32_t aimY, int32_t length) {
    if (length < 1) length = 1;
    // The sine of the angle, scaled to 16384. The product is taken in 64 bits because an aimY of
    // 131072 would already overflow 32.
    const int32_t r = int32_t(int64_t(iabs(aimY)) * 16384 / length);
    int i = 0;
    while (i < 128 && SineTable[i] < r) i++;
    // i is the angle within a quarter turn of 128 steps, and the signs place it in the circle,
    // where negative aimY is the first half. The final mask turns 512 into 0 when i is 0.
    if (aimX >= 0 && aimY < 0) return i;
    if (aimX < 0 && aimY < 0) return 256 - i;
    if (aimX < 0) return 256 + i;
    return (512 - i) & 511;
}
