/*
 * Checks the fixed-point helpers for roots, vectors, distances and division, where 65536 stands
 * for one. The expected numbers include the helpers' own rounding: isqrt16 gives odd roots, which
 * show again in the distances, and dot16 turns zero into 1. Faster forms are compared with plain
 * references, bisectRoot, quotient and wrapDiv, above all at the ends of their ranges.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/course/world.h"

TEST(World, Isqrt16ReturnsTheLastMidpoint) {
    struct Case {
        uint32_t n;
        int32_t root;
    } cases[] = {
        {0, 1}, {3, 1}, {4, 3}, {99, 9}, {100, 11}, {10000, 101}, {65535u * 65535u, 65535}};
    for (const Case& c : cases) EXPECT_EQ(isqrt16(c.n), c.root) << c.n;
}

namespace {
int32_t bisectRoot(uint32_t n) {
    uint32_t lo = 0, hi = 65536, mid = 0;
    for (int i = 0; i < 16; i++) {
        // Sixteen halvings of 0..65536 end on a midpoint between two even bounds, so the answer is
        // odd: for 100 the last bounds are 10 and 12, giving 11. mid stays at or below 65535,
        // whose square still fits in 32 bits.
        mid = (lo + hi) >> 1;
        if (n < mid * mid)
            hi = mid;
        else
            lo = mid;
    }
    return int32_t(mid);
}
double quotient(int32_t a, int32_t b) {
    return double(a) / b;
}
} // namespace

TEST(World, Isqrt16AgreesWithTheBisectionAtEverySquareEdge) {
    int wrong = 0;
    // k * k + 2 * k is the last number before the next square. At k = 65535 it is exactly
    // UINT32_MAX, so nothing overflows.
    for (uint32_t k = 1; k <= 65535; k++)
        for (uint32_t n : {k * k - 1, k * k, k * k + k, k * k + 2 * k})
            wrong += isqrt16(n) != bisectRoot(n);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(isqrt16(UINT32_MAX), bisectRoot(UINT32_MAX));
}

TEST(World, NormalizeAndDirToTruncateAsTheDoubleQuotient) {
    // Integer quotients stand for the truncated double ones; check where they are closest.
    const int32_t values[] = {INT32_MIN, INT32_MIN + 1, -65535 * 32767, -1,       0,
                              1,         65535 * 32767, INT32_MAX - 1,  INT32_MAX};
    // The lengths are odd, as isqrt16 gives them, and not zero. A quotient that is not whole
    // misses the nearest integer by at least 1/65535, far more than the rounding of a double.
    for (int32_t len : {1, 3, 255, 32767, 65533, 65535})
        for (int32_t a : values) EXPECT_EQ(a / len, chop(quotient(a, len))) << a << "/" << len;
}

TEST(World, Dot16DropsLowByLowAndNeverAnswersZero) {
    EXPECT_EQ(dot16({65536, 0, 0, 0}, {65536, 0, 0, 0}), 65536);
    EXPECT_EQ(dot16({65536, 0, 0, 0}, {0, 65536, 0, 0}), 1);
    // 255 * 255 falls entirely in the low-by-low product.
    EXPECT_EQ(dot16({255, 255, 255, 0}, {255, 255, 255, 0}), 1);
    // hi*hi + (hi*lo >> 8) + (lo*hi >> 8): 1*1 + (1*128 >> 8) + (128*1 >> 8) over x only.
    EXPECT_EQ(dot16({384, 0, 0, 0}, {384, 0, 0, 0}), 1);
    EXPECT_EQ(dot16({-65536, 0, 0, 0}, {32768, 0, 0, 0}), -32768);
}

TEST(World, Cross16OfTheAxes) {
    FixedVec x = {65536, 0, 0, 65536}, h = {0, 65536, 0, 65536}, y = {0, 0, 65536, 65536};
    FixedVec c = cross16(x, h);
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.height, 0);
    EXPECT_EQ(c.y, 65536);
    EXPECT_EQ(c.w, 65536);
    c = cross16(h, y);
    EXPECT_EQ(c.x, 65536);
}

TEST(World, NormalizeAndDirToGiveUnitLengthAndNeverDivideByZero) {
    FixedVec n = normalize({3 * 65536, 0, 4 * 65536, 0});
    EXPECT_NEAR(n.x, 39322, 20);
    EXPECT_NEAR(n.y, 52429, 20);
    EXPECT_EQ(n.w, 65536);
    FixedVec z = normalize({0, 0, 0, 0});
    EXPECT_EQ(z.x, 0);
    EXPECT_EQ(z.w, 65536);
    FixedVec d = dirTo({0, 0, 0}, {100 * 65536, 0, 0});
    // A root of 101 for a length of 100 would give 65536 * 100 / 101 = 64887, which is 649 short
    // and within the 700.
    EXPECT_NEAR(d.x, 65536, 700);
    FixedVec same = dirTo({5, 5, 5}, {5, 5, 5});
    EXPECT_EQ(same.x, 0);
}

TEST(World, YardsFeetInchesTruncateEachTerm) {
    const WorldPoint o = {0, 0, 0};
    struct Case {
        int32_t dx;
        int32_t yards;
    } cases[] = {{0, 1}, {189409, 1}, {2 * 189410, 3}, {10 * 189410, 11}};
    // About 189410 units make a yard. The answers are odd roots again: 0 yards give 1, 2 give 3
    // and 10 give 11.
    for (const Case& c : cases) EXPECT_EQ(yardsBetween(o, {c.dx, 0, 0}), c.yards) << c.dx;
    EXPECT_EQ(feetBetween(o, {189410, 0, 0}), 3);
    EXPECT_EQ(inchesBetween(o, {47353, 0, 0}), 9);
    EXPECT_EQ(yardsDelta(189410 * 3 + 5, 0), 3);
    EXPECT_EQ(feetDelta(-189410, 0), -3);
    EXPECT_EQ(inchesDelta(47353 * 2, 0), 18);
    EXPECT_EQ(eyeDistance(o, {65536 * 10, 0, 0}), 11 * 64);
}

// Every divisor's quotients against wrapDiv: small and large divisors of both signs, powers of
// two and their neighbours, the ends of the range; dividends at the ends, around multiples of
// the divisor and spread over the range.
TEST(World, FixedDivisorDividesAsWrapDiv) {
    std::vector<int32_t> divisors = {
        1,    -1,    2,     -2,        3,         -3,           5, 7, -7, 10, 641,
        -641, 16384, 65536, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    for (int k = 2; k < 31; k++)
        for (int32_t d : {int32_t(1) << k, (int32_t(1) << k) - 1, (int32_t(1) << k) + 1})
            divisors.insert(divisors.end(), {d, -d});
    uint32_t seed = 99;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    // Shifting by 0 to 30 bits spreads the sizes from a bit or two to the full range. A zero that
    // comes of it is skipped below.
    for (int i = 0; i < 300; i++) divisors.push_back(int32_t(next()) >> (next() % 31));
    for (int32_t d : divisors) {
        if (d == 0) continue;
        const FixedDivisor f = fixedDivisor(d);
        std::vector<int32_t> dividends = {0, 1, -1, INT32_MAX, INT32_MIN, INT32_MIN + 1, d};
        for (int32_t m : {1, 2, 3, 1000, 65535})
            for (int32_t e : {-1, 0, 1}) {
                const int64_t n = int64_t(d) * m + e;
                if (n >= INT32_MIN && n <= INT32_MAX)
                    dividends.insert(dividends.end(), {int32_t(n), int32_t(-n)});
            }
        for (int i = 0; i < 200; i++) dividends.push_back(int32_t(next()) >> (next() % 31));
        // The reference is wrapDiv and not the / operator because INT32_MIN / -1 is among the
        // pairs and overflows in C++.
        for (int32_t n : dividends) ASSERT_EQ(divideBy(f, n), wrapDiv(n, d)) << n << " / " << d;
    }
}
