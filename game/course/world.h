// World coordinates and the fixed-point vector arithmetic of the 3-D code.
#pragma once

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
// Truncating division; the one overflowing case (INT32_MIN / -1) wraps as well.
inline int32_t wrapDiv(int32_t a, int32_t b) {
    if (b == -1) return wrapSub(0, a);
    return a / b;
}
// Floating value to integer, truncating toward zero (saturated outside int32).
int32_t chop(double v);

int32_t isqrt16(uint32_t n);
int32_t dot16(const FixedVec& a, const FixedVec& b);
FixedVec cross16(const FixedVec& a, const FixedVec& b);
FixedVec dirTo(const WorldPoint& from, const WorldPoint& to);
FixedVec normalize(const FixedVec& v);

// Distances, truncating as the game does.
int32_t eyeDistance(const WorldPoint& a, const WorldPoint& b); // DepthUnits
int32_t yardsBetween(const WorldPoint& a, const WorldPoint& b);
int32_t feetBetween(const WorldPoint& a, const WorldPoint& b);
int32_t inchesBetween(const WorldPoint& a, const WorldPoint& b);
int32_t yardsDelta(int32_t p, int32_t q);
int32_t feetDelta(int32_t p, int32_t q);
int32_t inchesDelta(int32_t p, int32_t q);
