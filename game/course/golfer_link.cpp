#include "game/course/golfer_link.h"

#include <cstring>

static uint8_t OwnRecord[PlayerRecordBytes];
uint8_t* CurrentGolfer = OwnRecord;

void resetCurrentGolfer() {
    std::memset(OwnRecord, 0, sizeof OwnRecord);
    OwnRecord[PR_LIE_OVERRIDE] = NoLieOverride;
    CurrentGolfer = OwnRecord;
}

static int32_t get32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}
static void put32(uint8_t* p, int32_t v) {
    for (int i = 0; i < 4; i++) p[i] = uint8_t(uint32_t(v) >> (8 * i));
}

WorldPoint recordPoint(const uint8_t* record, int offset) {
    return {get32(record + offset), get32(record + offset + 4), get32(record + offset + 8)};
}
void setRecordPoint(uint8_t* record, int offset, const WorldPoint& p) {
    put32(record + offset, p.x);
    put32(record + offset + 4, p.height);
    put32(record + offset + 8, p.y);
}
