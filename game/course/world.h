// World coordinates and the fixed-point vector arithmetic of the 3-D code.
#pragma once

#include <cmath>
#include <cstdint>

constexpr int32_t WORLD_UNITS_PER_YARD = 189410;
constexpr int32_t DepthUnit = 1024;
constexpr int32_t FixedOne = 65536;

// x, height, y in world units.
struct WorldPoint {
    int32_t x, height, y;
};
// x, height, y, w in 16.16 fixed point.
struct FixedVec {
    int32_t x, height, y, w;
};

// 32-bit two's complement arithmetic, wrapping as the game's integer code does.
inline int32_t wrapAdd(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) + uint32_t(b));
}
inline int32_t wrapSub(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) - uint32_t(b));
}
inline int32_t wrapMul(int32_t a, int32_t b) {
    return int32_t(uint32_t(a) * uint32_t(b));
}
inline uint32_t wrapSquare(int32_t v) {
    return uint32_t(v) * uint32_t(v);
}
// Truncating division; the one overflowing case (INT32_MIN / -1) wraps as well.
inline int32_t wrapDiv(int32_t a, int32_t b) {
    if (b == -1) return wrapSub(0, a);
    return a / b;
}
// A divisor fixed before many divisions: wrapDiv(n, divisor) as a multiply and shifts.
struct FixedDivisor {
    int32_t divisor;
    int32_t magic;
    int32_t addN; // -1, 0 or 1: n added to the product's high half
    int32_t shift;
};
FixedDivisor fixedDivisor(int32_t divisor); // divisor != 0
inline int32_t divideBy(const FixedDivisor& f, int32_t n) {
    if (f.divisor == 1) return n;
    if (f.divisor == -1) return wrapSub(0, n);
    int32_t q = int32_t((int64_t(f.magic) * n) >> 32);
    q = wrapAdd(q, wrapMul(n, f.addN));
    q >>= f.shift;
    return q + int32_t(uint32_t(q) >> 31);
}
// Floating value to integer, truncating toward zero (saturated outside int32).
int32_t chop(double v);

// The game's 16-round bisection over [0, 65536] ends with lo the largest even root not
// above sqrt(n) and answers its midpoint lo + 1: floor(sqrt(n)) with the low bit set. A
// double's square root of a 32-bit integer is exact enough to floor.
inline int32_t isqrt16(uint32_t n) {
    return int32_t(uint32_t(std::sqrt(double(n))) | 1u);
}

// High and low bytes: hi*hi + (hi*lo >> 8) + (lo*hi >> 8); lo*lo is left out.
inline int32_t dot16(const FixedVec& a, const FixedVec& b) {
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

FixedVec cross16(const FixedVec& a, const FixedVec& b);
// The direction from one point to another, and a vector scaled to unit length (w one).
inline FixedVec dirTo(const WorldPoint& from, const WorldPoint& to) {
    int32_t dx = wrapSub(to.x, from.x), dh = wrapSub(to.height, from.height),
            dy = wrapSub(to.y, from.y);
    int32_t len = isqrt16(wrapSquare(dx >> 16) + wrapSquare(dh >> 16) + wrapSquare(dy >> 16));
    if (len == 0) len = 1;
    FixedVec r;
    r.x = dx / len; // as the double quotient truncated: len is at least 1, below 65,536
    r.height = dh / len;
    r.y = dy / len;
    r.w = 0;
    return r;
}

inline FixedVec normalize(const FixedVec& v) {
    int32_t len = isqrt16(wrapSquare(v.x >> 4) + wrapSquare(v.height >> 4) + wrapSquare(v.y >> 4));
    if (len == 0) len = 1;
    FixedVec r;
    r.x = int32_t(uint32_t(v.x) << 12) / len; // as dirTo's quotients
    r.height = int32_t(uint32_t(v.height) << 12) / len;
    r.y = int32_t(uint32_t(v.y) << 12) / len;
    r.w = FixedOne;
    return r;
}

// Distances, truncating as the game does.
int32_t eyeDistance(const WorldPoint& a, const WorldPoint& b); // DepthUnits
int32_t yardsBetween(const WorldPoint& a, const WorldPoint& b);
int32_t feetBetween(const WorldPoint& a, const WorldPoint& b);
int32_t inchesBetween(const WorldPoint& a, const WorldPoint& b);
// What inchesBetween takes the root of: isqrt16 of it is at most 3 below 16, at least 2 from 4.
uint32_t inchesSquared(const WorldPoint& a, const WorldPoint& b);
int32_t yardsDelta(int32_t p, int32_t q);
int32_t feetDelta(int32_t p, int32_t q);
int32_t inchesDelta(int32_t p, int32_t q);
