#include "game/roster/lineup.h"

#include "game/roster/roster.h"

#include <cstring>

bool lineUpHas(const LineUp& group, uint8_t player) {
    for (int i = 0; i < lineUpCount(group); i++)
        if (group.members[i] == player) return true;
    return false;
}

void encodeLineUp(const LineUp& group, uint8_t* out) {
    out[0] = group.count;
    std::memcpy(out + 1, group.members, LineUpMax);
}

void decodeLineUp(const uint8_t* in, LineUp& group) {
    group.count = in[0];
    std::memcpy(group.members, in + 1, LineUpMax);
}

bool lineUpValid(const LineUp& group) {
    if (group.count > LineUpMax) return false;
    for (int i = 0; i < group.count; i++)
        if (group.members[i] >= GolferCount) return false;
    return true;
}
