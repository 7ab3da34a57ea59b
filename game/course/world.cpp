#include "game/course/world.h"

#include <cmath>

int32_t chop(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

FixedVec cross16(const FixedVec& a, const FixedVec& b) {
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
    return isqrt16(s) << 6;
}

static int32_t scaledTerm(int32_t d, int32_t mul, int32_t div) {
    return wrapMul(d, mul) / div;
}

static int32_t unitsBetween(const WorldPoint& a, const WorldPoint& b, int32_t mul, int32_t div) {
    uint32_t s = wrapSquare(scaledTerm(wrapSub(a.x, b.x), mul, div)) +
                 wrapSquare(scaledTerm(wrapSub(a.height, b.height), mul, div)) +
                 wrapSquare(scaledTerm(wrapSub(a.y, b.y), mul, div));
    return isqrt16(s);
}

int32_t yardsBetween(const WorldPoint& a, const WorldPoint& b) {
    return unitsBetween(a, b, 1, 189410);
}
int32_t feetBetween(const WorldPoint& a, const WorldPoint& b) {
    return unitsBetween(a, b, 3, 189410);
}
int32_t inchesBetween(const WorldPoint& a, const WorldPoint& b) {
    return unitsBetween(a, b, 9, 47353);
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
