// The golfer animations and size classes, shared by the game and the disc builder (data only).
#pragma once

#include <cstdint>

// One animation: 0..11 male, 12..23 female; within a half 0..2 swing, 3..5 chip, 6..8 putt
// away from the viewer, 9..11 putt towards the viewer, each (straight, direction 2, direction 3).
struct GolferAnimation {
    int32_t frameCount;  // frames in the set
    int32_t impactFrame; // the frame at which the club meets the ball
    int32_t anchorX;     // point of the full-size frame that stands on the ball
    int32_t anchorY;
    int32_t shadowDropBase; // vertical offset of the shadow at full size
};

constexpr int GolferAnimationCount = 24;
extern const GolferAnimation GolferAnimations[GolferAnimationCount];

constexpr int GolferSizeCount = 10; // size classes 1..10
// Scale in percent of size class k + 1.
extern const int32_t GolferSizeScale[GolferSizeCount];
// Eye distance (DepthUnits) above which size class k + 1 applies (k >= 1; entry 0 unused).
extern const int32_t GolferSwingSizeThreshold[GolferSizeCount];
extern const int32_t GolferPuttSizeThreshold[GolferSizeCount];

// Mirror width of the frames: a left-handed frame's anchor x is this minus anchorX.
constexpr int32_t GolferMirrorWidth = 150;
// The shadow offsets at full size (scaled by the size's percentage).
constexpr int32_t GolferShadowShiftX = 150;
constexpr int32_t GolferShadowShiftY = 195;

// Decoded size limits of the golfer set and the shadow set.
constexpr uint32_t GolferFramesBytes = 220000;
constexpr uint32_t GolferShadowFramesBytes = 110000;

// Size class 1..10 for an eye distance d.
int golferSizeClass(int32_t d, bool putt);
