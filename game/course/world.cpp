/*
 * Does the integer arithmetic behind distances, cross products and repeated division. The distance
 * functions take differences along the three axes, scale them, add their squares and pass the sum
 * to isqrt16, whose answers are odd. Differences, products and sums wrap at 32 bits, so the order
 * of scaling and dividing is part of the result.
 */
#include "game/course/world.h"

#include <cmath>

int32_t chop(double v) {
    // Only NaN differs from itself. It and values beyond the range must be caught first, as
    // converting them to int32_t is undefined.
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

// The least magic number and shift that make the product's high half, rounded toward zero,
// the quotient for every 32-bit n (for 2 <= |divisor| <= 2^31).
FixedDivisor fixedDivisor(int32_t divisor) {
    FixedDivisor f = {divisor, 0, 0, 0};
    if (divisor == 1 || divisor == -1 || divisor == 0) return f;
    const uint32_t two31 = 0x80000000u;
    const uint32_t ad = divisor < 0 ? 0u - uint32_t(divisor) : uint32_t(divisor);
    const uint32_t t = two31 + (uint32_t(divisor) >> 31);
    const uint32_t anc = t - 1 - t % ad;
    int p = 31;
    uint32_t q1 = two31 / anc, r1 = two31 - q1 * anc;
    uint32_t q2 = two31 / ad, r2 = two31 - q2 * ad;
    uint32_t delta;
    // q1, r1 and q2, r2 follow 2^p divided by anc and by ad without 64-bit arithmetic, until p is
    // large enough for an exact quotient. Divisor 7 gives magic 0x92492493, addN 1 and shift 2;
    // for n = 100 the high half is -43, plus 100 is 57, and 57 >> 2 = 14.
    do {
        p++;
        q1 *= 2, r1 *= 2;
        if (r1 >= anc) q1++, r1 -= anc;
        q2 *= 2, r2 *= 2;
        if (r2 >= ad) q2++, r2 -= ad;
        delta = ad - r2;
    } while (q1 < delta || (q1 == delta && r1 == 0));
    uint32_t magic = q2 + 1;
    if (divisor < 0) magic = 0u - magic;
    f.magic = int32_t(magic);
    f.addN = divisor > 0 && f.magic < 0 ? 1 : divisor < 0 && f.magic > 0 ? -1 : 0;
    f.shift = p - 32;
    return f;
}

FixedVec cross16(const FixedVec& a, const FixedVec& b) {
    // Dropping 8 bits from each factor keeps the products in 16.16: one is 256 here, and 256 * 256
    // = 65,536.
    const int32_t a0 = a.x >> 8, a1 = a.height >> 8, a2 = a.y >> 8, a3 = a.w >> 8;
    const int32_t b0 = b.x >> 8, b1 = b.height >> 8, b2 = b.y >> 8, b3 = b.w >> 8;
    FixedVec c;
    c.x = wrapSub(wrapMul(a1, b2), wrapMul(a2, b1));
    c.height = wrapSub(wrapMul(a2, b0), wrapMul(a0, b2));
    c.y = wrapSub(wrapMul(a0, b1), wrapMul(a1, b0));
    c.w = wrapMul(a3, b3);
    return c;
}

int32_t eyeDistance(const WorldPoint& a, const WorldPoint& b) {
    uint32_t s = wrapSquare(wrapSub(a.x, b.x) >> 16) +
                 wrapSquare(wrapSub(a.height, b.height) >> 16) +
                 wrapSquare(wrapSub(a.y, b.y) >> 16);
    // The root is in steps of 65,536 world units, each 64 DepthUnits. Ten steps along one axis
    // give root 11, with the low bit set, and so 704.
    return isqrt16(s) << 6;
}

static int32_t scaledTerm(int32_t d, int32_t mul, int32_t div) {
    // Multiplies before dividing to keep the fraction, so the product can wrap when d is large.
    return wrapMul(d, mul) / div;
}

static uint32_t unitsSquared(const WorldPoint& a, const WorldPoint& b, int32_t mul, int32_t div) {
    return wrapSquare(scaledTerm(wrapSub(a.x, b.x), mul, div)) +
           wrapSquare(scaledTerm(wrapSub(a.height, b.height), mul, div)) +
           wrapSquare(scaledTerm(wrapSub(a.y, b.y), mul, div));
}

static int32_t unitsBetween(const WorldPoint& a, const WorldPoint& b, int32_t mul, int32_t div) {
    return isqrt16(unitsSquared(a, b, mul, div));
}

int32_t yardsBetween(const WorldPoint& a, const WorldPoint& b) {
    // The root's low bit is set, so points two yards apart along one axis answer 3.
    return unitsBetween(a, b, 1, 189410);
}
int32_t feetBetween(const WorldPoint& a, const WorldPoint& b) {
    return unitsBetween(a, b, 3, 189410);
}
int32_t inchesBetween(const WorldPoint& a, const WorldPoint& b) {
    return isqrt16(inchesSquared(a, b));
}
uint32_t inchesSquared(const WorldPoint& a, const WorldPoint& b) {
    // One yard, 189,410 units, gives 1,704,690 / 47,353, which truncates to 35 and not 36.
    return unitsSquared(a, b, 9, 47353);
}
int32_t yardsDelta(int32_t p, int32_t q) {
    return scaledTerm(wrapSub(p, q), 1, 189410);
}
int32_t feetDelta(int32_t p, int32_t q) {
    return scaledTerm(wrapSub(p, q), 3, 189410);
}
int32_t inchesDelta(int32_t p, int32_t q) {
    return scaledTerm(wrapSub(p, q), 9, 47353);
}
