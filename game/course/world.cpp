#include "game/course/world.h"

#include <cmath>

int32_t chop(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

// The game's 16-round bisection over [0, 65536] ends with lo the largest even root not
// above sqrt(n) and answers its midpoint lo + 1: floor(sqrt(n)) with the low bit set. A
// double's square root of a 32-bit integer is exact enough to floor.
int32_t isqrt16(uint32_t n) {
    return int32_t(uint32_t(std::sqrt(double(n))) | 1u);
}

// High and low bytes: hi*hi + (hi*lo >> 8) + (lo*hi >> 8); lo*lo is left out.
int32_t dot16(const FixedVec& a, const FixedVec& b) {
    auto hi = [](int32_t v) { return v >> 8; };
    auto lo = [](int32_t v) { return v & 255; };
    const int32_t hh =
        wrapAdd(wrapAdd(wrapMul(hi(a.x), hi(b.x)), wrapMul(hi(a.height), hi(b.height))),
                wrapMul(hi(a.y), hi(b.y)));
    const int32_t hl =
        wrapAdd(wrapAdd(wrapMul(hi(a.x), lo(b.x)), wrapMul(hi(a.height), lo(b.height))),
                wrapMul(hi(a.y), lo(b.y)));
    const int32_t lh =
        wrapAdd(wrapAdd(wrapMul(lo(a.x), hi(b.x)), wrapMul(lo(a.height), hi(b.height))),
                wrapMul(lo(a.y), hi(b.y)));
    const int32_t r = wrapAdd(wrapAdd(hh, hl >> 8), lh >> 8);
    return r == 0 ? 1 : r;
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

static uint32_t sq(int32_t v) {
    return uint32_t(v) * uint32_t(v);
}

FixedVec dirTo(const WorldPoint& from, const WorldPoint& to) {
    int32_t dx = wrapSub(to.x, from.x), dh = wrapSub(to.height, from.height),
            dy = wrapSub(to.y, from.y);
    int32_t len = isqrt16(sq(dx >> 16) + sq(dh >> 16) + sq(dy >> 16));
    if (len == 0) len = 1;
    FixedVec r;
    r.x = dx / len; // as the double quotient truncated: len is at least 1, below 65,536
    r.height = dh / len;
    r.y = dy / len;
    r.w = 0;
    return r;
}

FixedVec normalize(const FixedVec& v) {
    int32_t len = isqrt16(sq(v.x >> 4) + sq(v.height >> 4) + sq(v.y >> 4));
    if (len == 0) len = 1;
    FixedVec r;
    r.x = int32_t(uint32_t(v.x) << 12) / len; // as dirTo's quotients
    r.height = int32_t(uint32_t(v.height) << 12) / len;
    r.y = int32_t(uint32_t(v.y) << 12) / len;
    r.w = FixedOne;
    return r;
}

int32_t eyeDistance(const WorldPoint& a, const WorldPoint& b) {
    uint32_t s = sq(wrapSub(a.x, b.x) >> 16) + sq(wrapSub(a.height, b.height) >> 16) +
                 sq(wrapSub(a.y, b.y) >> 16);
    return isqrt16(s) << 6;
}

static int32_t scaledTerm(int32_t d, int32_t mul, int32_t div) {
    return wrapMul(d, mul) / div;
}

static int32_t unitsBetween(const WorldPoint& a, const WorldPoint& b, int32_t mul, int32_t div) {
    uint32_t s = sq(scaledTerm(wrapSub(a.x, b.x), mul, div)) +
                 sq(scaledTerm(wrapSub(a.height, b.height), mul, div)) +
                 sq(scaledTerm(wrapSub(a.y, b.y), mul, div));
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
