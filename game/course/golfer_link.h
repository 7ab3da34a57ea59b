// The golfer whose ball the course and flight code work on: his PlayerRecord image.
#pragma once

#include <cstdint>

#include "game/course/world.h"

constexpr int PlayerRecordBytes = 124;
constexpr int PR_FLAGS = 15; // bit 0 left-handed, bit 1 female
constexpr int PR_STROKES_ON_HOLE = 17;
constexpr int PR_BALL = 18;      // ballX, ballHeight, ballY
constexpr int PR_LAST_SHOT = 30; // lastShotX, lastShotHeight, lastShotY
constexpr int PR_HANDICAP = 43;
constexpr int PR_CLUBS_CARRIED = 44; // one byte per club index, non-zero = in the bag
constexpr int PR_LIE_OVERRIDE = 73;  // 0xFF = none
constexpr uint8_t NoLieOverride = 0xFF;

// Points at the current golfer's 124-byte record (the round driver sets it); by default a
// record of its own with no lie override.
extern uint8_t* CurrentGolfer;
void resetCurrentGolfer();

WorldPoint recordPoint(const uint8_t* record, int offset);
void setRecordPoint(uint8_t* record, int offset, const WorldPoint& p);

inline WorldPoint golferBall() {
    return recordPoint(CurrentGolfer, PR_BALL);
}
inline void setGolferBall(const WorldPoint& p) {
    setRecordPoint(CurrentGolfer, PR_BALL, p);
}
inline uint8_t golferLieOverride() {
    return CurrentGolfer[PR_LIE_OVERRIDE];
}
inline void setGolferLieOverride(uint8_t lie) {
    CurrentGolfer[PR_LIE_OVERRIDE] = lie;
}
inline int golferHandicap() {
    return CurrentGolfer[PR_HANDICAP];
}
inline bool golferFemale() {
    return (CurrentGolfer[PR_FLAGS] & 2) != 0;
}
inline int golferHoleStrokes() {
    return CurrentGolfer[PR_STROKES_ON_HOLE];
}
inline bool golferCarries(int club) {
    return club >= 0 && club < 17 && CurrentGolfer[PR_CLUBS_CARRIED + club] != 0;
}
