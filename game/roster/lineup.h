// A group of golfers: a count and up to ten PlayerIndexes (11 bytes in the files).
#pragma once

#include <cstdint>

constexpr int LineUpMax = 10;
constexpr int LineUpBytes = 11;

struct LineUp {
    uint8_t count;
    uint8_t members[LineUpMax];
};

// The count bounded to 10 (a damaged save may hold more).
inline int lineUpCount(const LineUp& group) {
    return group.count > LineUpMax ? LineUpMax : group.count;
}
bool lineUpHas(const LineUp& group, uint8_t player);
void encodeLineUp(const LineUp& group, uint8_t* out);
void decodeLineUp(const uint8_t* in, LineUp& group);
// Count at most 10 and every member below 74.
bool lineUpValid(const LineUp& group);
