/*
 * Holds the pointer to the current golfer's record and moves points in and out of records as x,
 * height, y.
 */
#include "game/course/golfer_link.h"

#include "game/base/bytes.h"

#include <cstring>

static uint8_t OwnRecord[PlayerRecordBytes];
uint8_t* CurrentGolfer = OwnRecord;

void resetCurrentGolfer() {
    std::memset(OwnRecord, 0, sizeof OwnRecord);
    // A zero here would be an override to type 0, out of bounds.
    OwnRecord[PR_LIE_OVERRIDE] = NoLieOverride;
    CurrentGolfer = OwnRecord;
}

WorldPoint recordPoint(const uint8_t* record, int offset) {
    return {readI32(record + offset), readI32(record + offset + 4), readI32(record + offset + 8)};
}
void setRecordPoint(uint8_t* record, int offset, const WorldPoint& p) {
    writeU32(record + offset, uint32_t(p.x));
    writeU32(record + offset + 4, uint32_t(p.height));
    writeU32(record + offset + 8, uint32_t(p.y));
}
