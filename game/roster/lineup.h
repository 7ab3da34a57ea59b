// A group of golfers: a count and up to ten PlayerIndexes (11 bytes in the files).
#pragma once

#include "game/base/bytes.h"

#include <cstdint>

constexpr int LineUpMax = 10;
constexpr int LineUpBytes = 11;

// Offsets of the fields in the files.
enum LineUpField : int { LU_COUNT = 0, LU_MEMBERS = 1 };

struct LineUp {
    uint8_t count;
    uint8_t members[LineUpMax];
};

// The count bounded to 10 (a damaged save may hold more).
inline int lineUpCount(const LineUp& group) {
    return group.count > LineUpMax ? LineUpMax : group.count;
}
bool lineUpHas(const LineUp& group, uint8_t player);
// The 11-byte layout, read into `group` or written from it.
void syncLineUp(SyncDirection d, uint8_t* image, LineUp& group);
// Count at most 10 and every member below 74.
bool lineUpValid(const LineUp& group);
