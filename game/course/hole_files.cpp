// The hole's files from bytes in memory: hole.dat, map, cameras, fly-over record.
#include <cstring>

#include "game/base/bytes.h"
#include "game/base/disc_layout.h"

#include "game/base/buffers.h"
#include "game/base/game_formats.h"
#include "game/course/ground.h"
#include "game/course/ground_index.h"
#include "game/course/hole.h"

HoleData Hole;
int16_t FlyoverTable[FlyoverValues];
uint8_t ZoomMapData[ZoomMapBytes];
WorldPoint CameraEyes[MaxCameras];
WorldPoint CameraTargets[MaxCameras];
int CurrentView = -1;

// Clearing groundMapBytes also retires the ground index, whose stored size no longer matches, and
// makes each query answer off the map.
void resetHole() {
    std::memset(&Hole, 0, sizeof Hole);
    std::memset(FlyoverTable, 0, sizeof FlyoverTable);
    std::memset(CameraEyes, 0, sizeof CameraEyes);
    std::memset(CameraTargets, 0, sizeof CameraTargets);
    CurrentView = -1;
    resetGroundQuery();
}

void holeWind(uint8_t b, int32_t* windX, int32_t* windY) {
    *windX = chop(((b & 15) - 8) / 0.61);
    *windY = chop(((b & 0xF0) - 128) / 9.7656);
    // Byte 0x88 comes to 0 on both axes (8 - 8 and 128 - 128), so it gets windX 1; 0x00 gives -13,
    // -13 and 0xFF gives 11, 11.
    if (*windX == 0 && *windY == 0) *windX = 1;
}

int discNeededFor(int hole, int discInDrive) {
    // A hole present on the disc in the drive needs no change, even if the other disc has it too.
    if (discInDrive == 1 && !holeOnDisc(1, hole)) return 2;
    if (discInDrive == 2 && !holeOnDisc(2, hole)) return 1;
    return 0;
}

bool holeShowsIntroduction(int hole, int format) {
    return hole != DrivingRangeHole && !isPracticeFormat(format);
}

int teeFor(uint8_t flags, uint8_t handicap) {
    // The female bit decides before the handicap; otherwise only handicap 0 plays from the back
    // tee.
    if (flags & 2) return 2;
    return handicap > 0 ? 1 : 0;
}

int32_t holeDatNumber(const char* line, int maxChars) {
    int i = 0;
    while (i < maxChars && (line[i] == ' ' || line[i] == '\t')) i++;
    bool negative = false;
    if (i < maxChars && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
    // Unsigned arithmetic lets too many digits wrap instead of overflowing; a line without digits
    // gives 0.
    uint32_t value = 0;
    while (i < maxChars && line[i] >= '0' && line[i] <= '9') value = value * 10 + (line[i++] - '0');
    return int32_t(negative ? 0u - value : value);
}

// Splits text the way dosGets reads it: lines of at most 127 characters.
struct LineReader {
    const char* text;
    size_t size, pos;
    char line[128];
    bool next() {
        if (pos >= size) {
            line[0] = 0;
            return false;
        }
        int n = 0;
        // A longer line is cut here and its rest comes back as the next line, which shifts the
        // values after it.
        while (pos < size && n < 127) {
            char c = text[pos++];
            line[n++] = c;
            if (c == '\n') break;
        }
        line[n] = 0;
        return true;
    }
};

int parseHoleDat(const char* text, size_t size, int hole) {
    LineReader r{text, size, 0, {}};
    // In file order: pin at 0, tees at 3, 6 and 9, zoom map height and width at 12 and 13, spans
    // at 14 and 15, then camera count, first green camera and target count.
    int32_t v[19];
    // Values past the end of the file read as 0.
    for (int i = 0; i < 19; i++) {
        r.next();
        // The first 18 lines count 10 characters, so -1234567890 reads as -123456789.
        v[i] = holeDatNumber(r.line, i < 18 ? 10 : 127);
    }
    Hole.pinPosition = {v[0], v[1], v[2]};
    for (int t = 0; t < 3; t++) Hole.teePositions[t] = {v[3 + 3 * t], v[4 + 3 * t], v[5 + 3 * t]};
    Hole.zoomMapHeight = v[12];
    Hole.zoomMapWidth = v[13];
    Hole.zoomSpanX = v[14];
    Hole.zoomSpanY = v[15];
    applyZoomExtents(hole);
    // The fields above are already overwritten when a count is refused, so a failed parse leaves
    // Hole partly changed.
    if (v[16] < 0 || v[16] > MaxCameras) return HOLE_BAD_COUNT;
    Hole.cameraCount = v[16];
    Hole.firstGreenCamera = v[17];
    if (v[18] > MaxTargetPoints) return HOLE_BAD_COUNT;
    Hole.targetPointCount = v[18] < 0 ? 0 : v[18];
    for (int t = 0; t < Hole.targetPointCount; t++) {
        int32_t p[3];
        for (int k = 0; k < 3; k++) {
            r.next();
            p[k] = holeDatNumber(r.line, 127);
        }
        Hole.TargetPoints[t] = {p[0], p[1], p[2]};
    }
    return HOLE_OK;
}

int checkGroundMap(const uint8_t* body, size_t size) {
    if (size < 2) return HOLE_SHORT;
    int32_t bands = readI16(body);
    if (bands < 0) return HOLE_BAD_COUNT;
    // 8 bands need 9 offsets: 2 + 36 = 38 bytes. The last offset is the end of the last band,
    // hence the inclusive loop.
    size_t table = 2 + 4 * size_t(bands + 1);
    if (table > size) return HOLE_SHORT;
    for (int32_t k = 0; k <= bands; k++) {
        int32_t start = readI32(body + 2 + 4 * k);
        if (start < 0 || size_t(start) > size) return HOLE_BAD_TABLE;
    }
    return HOLE_OK;
}

int loadMapBytes(const uint8_t* data, size_t size) {
    if (size < 8) return HOLE_SHORT;
    size_t body = size - 8;
    if (body > size_t(GroundMapSize)) return HOLE_TOO_LARGE;
    // Checked before anything is written, so a rejected file leaves the previous map in place.
    int result = checkGroundMap(data + 8, body);
    if (result != HOLE_OK) return result;
    ensureWorkBuffers();
    Hole.mapMinX = int16_t(readI16(data));
    Hole.mapMaxX = int16_t(readI16(data + 2));
    Hole.mapMinY = int16_t(readI16(data + 4));
    Hole.mapMaxY = int16_t(readI16(data + 6));
    std::memcpy(GroundMap, data + 8, body);
    Hole.groundMapBytes = body;
    // The old offset would point at an unrelated place in the new map. The index is built last
    // because it reads the new bytes, size and bounds.
    GroundQuery.lastTriangle = -1;
    buildGroundIndex();
    return HOLE_OK;
}

int loadCameraBytes(const uint8_t* data, size_t size, int count) {
    if (count < 0 || count > MaxCameras) return HOLE_BAD_COUNT;
    if (size < size_t(count) * 24) return HOLE_SHORT;
    for (int i = 0; i < count; i++) {
        const uint8_t* e = data + 12 * i;
        // The eyes all come before the targets: with 2 cameras the targets start at byte 24.
        const uint8_t* t = data + 12 * (count + i);
        CameraEyes[i] = {readI32(e), readI32(e + 4), readI32(e + 8)};
        CameraTargets[i] = {readI32(t), readI32(t + 4), readI32(t + 8)};
    }
    return HOLE_OK;
}

int loadFlyoverBytes(const uint8_t* data, size_t size, int hole) {
    if (hole < 1) return HOLE_BAD_COUNT;
    // Hole 3 takes bytes 3,072 to 4,607.
    size_t at = size_t(hole - 1) * FlyoverRecordBytes;
    if (size < at + FlyoverRecordBytes) return HOLE_SHORT;
    for (int i = 0; i < FlyoverValues; i++) FlyoverTable[i] = int16_t(readI16(data + at + 2 * i));
    return HOLE_OK;
}
