/*
 * Packs camera positions, fly-over frames and a hole's values into buffers in the layouts of the
 * game's data, and leaves storing them to the caller. Binary values go out low byte first whatever
 * the host's order, and the hole's values become one decimal number a line.
 */
#include <cstdio>

#include "game/course/course_write.h"

static void put32(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; i++) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}
static void put16(std::vector<uint8_t>& out, int32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(uint32_t(v) >> 8));
}

std::vector<uint8_t> writeCameraFile(const WorldPoint* eyes, const WorldPoint* targets, int count) {
    std::vector<uint8_t> out;
    // All eyes come before all targets, 12 bytes a point: with 2 cameras the first target starts
    // at byte 24.
    for (int part = 0; part < 2; part++) {
        const WorldPoint* p = part == 0 ? eyes : targets;
        for (int i = 0; i < count; i++) {
            put32(out, p[i].x);
            put32(out, p[i].height);
            put32(out, p[i].y);
        }
    }
    return out;
}

std::vector<uint8_t> writeFlyoverRecord(const WorldPoint* eyes, const WorldPoint* targets) {
    std::vector<uint8_t> out;
    for (int t = 0; t < 128; t++) {
        const WorldPoint& e = eyes[t];
        const WorldPoint& g = targets[t];
        const int32_t v[6] = {e.x, e.height, e.y, g.x, g.height, g.y};
        // The reverse of the shift in flybyCamera. The low 11 bits are lost, so 5,000 is stored as
        // 2 and read back as 4,096; the shifted value has to fit 16 bits.
        for (int32_t value : v) put16(out, value >> 11);
    }
    return out;
}

std::string writeHoleDat(const HoleDatValues& v) {
    std::string s;
    char line[32];
    auto add = [&](int32_t n) {
        std::snprintf(line, sizeof line, "%d\n", int(n));
        s += line;
    };
    auto addPoint = [&](const WorldPoint& p) {
        add(p.x);
        add(p.height);
        add(p.y);
    };
    // The order of the lines is the format, as no names are written.
    addPoint(v.pin);
    for (const WorldPoint& t : v.tees) addPoint(t);
    add(v.zoomMapHeight);
    add(v.zoomMapWidth);
    add(0);
    add(0);
    add(v.cameraCount);
    add(v.firstGreenCamera);
    add(v.targetPointCount);
    for (int i = 0; i < v.targetPointCount && i < 6; i++) addPoint(v.targets[i]);
    return s;
}
