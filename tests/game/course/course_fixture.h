// Course fixtures written by code: a small hole with every ground type, cameras, views.
#pragma once

#include <cstring>
#include <vector>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/course_write.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/graphics/display.h"
#include "pc/internal.h"
#include "pc/memory.h"
#include "pc/regs.h"

namespace fixture {

// Corner units (4,096 world units) to world units.
constexpr int32_t C = 4096;

inline void rect(std::vector<MapTriangle>& t, int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                 uint8_t type, int16_t h00 = 0, int16_t h10 = 0, int16_t h01 = 0, int16_t h11 = 0) {
    t.push_back({{x0, x1, x1}, {h00, h10, h11}, {y0, y0, y1}, type});
    t.push_back({{x0, x1, x0}, {h00, h11, h01}, {y0, y1, y1}, type});
}

// x -4000..2000, y -1000..30000 (corner units). Column x -2000..0: tee, a long level
// fairway, green, outergreen, rough. Column 0..2000: every other type, a gap at y
// 18000..19000, a fairway sloping up towards +x. Column -4000..-2000: rough sloping up
// towards +y.
inline std::vector<MapTriangle> holeTriangles() {
    std::vector<MapTriangle> t;
    rect(t, -2000, -1000, 0, 0, GT_TEE1);
    rect(t, -2000, 0, 0, 20000, GT_FAIRWAY1);
    rect(t, -2000, 20000, 0, 22000, GT_GREEN);
    rect(t, -2000, 22000, 0, 23000, GT_OUTERGREEN);
    rect(t, -2000, 23000, 0, 30000, GT_ROUGH);
    const uint8_t side[] = {GT_TEE2,  GT_BUNKER1,  GT_WATER,   GT_WATERSIDE, GT_PATH,
                            GT_WOODS, GT_FAIRWAY2, GT_BUNKER2, GT_BUNKER3,   GT_OUT_OF_BOUNDS};
    for (int i = 0; i < 10; i++) {
        int16_t y0 = int16_t(i * 2000 - 2000), y1 = int16_t(y0 + 2000);
        if (side[i] == GT_FAIRWAY2)
            rect(t, 0, y0, 2000, y1, GT_FAIRWAY2, 0, 200, 0, 200);
        else
            rect(t, 0, y0, 2000, y1, side[i]);
    }
    rect(t, 0, 19000, 2000, 30000, GT_ROUGH);
    rect(t, -4000, -1000, -2000, 30000, GT_ROUGH, 0, 0, 600, 600);
    return t;
}

inline std::vector<uint8_t> holeMapFile(int bands = 40) {
    std::vector<MapTriangle> t = holeTriangles();
    return writeGroundMap(-250, 125, -63, 1875, bands, t.data(), t.size());
}

// World point at corner units (x, y), height in world units.
inline WorldPoint at(int32_t x, int32_t y, int32_t height = 0) {
    return {x * C, height, y * C};
}

inline void loadHoleMap() {
    ensureWorkBuffers();
    std::vector<uint8_t> m = holeMapFile();
    loadMapBytes(m.data(), m.size());
}

// The shared state every course test starts from.
inline void resetCourse() {
    ensureWorkBuffers();
    resetHole();
    resetGroundQuery();
    resetCurrentGolfer();
    resetComposite();
    FlybyAvailable = false;
    Hole.hole = 3; // a hole without excluded cameras
}

// The headless display in mode 100h with both windows at A0000h.
inline void startDisplay() {
    ReadWindow = WriteWindow = 0xA0000;
    BankFactor = 1;
    setVideoMode(0x100);
}

// Every pixel of the view's depth image at distance d.
inline void fillDepth(int32_t d) {
    uint16_t v = depthCodeFor(d);
    std::memset(ScreenArray + DepthPlaneHigh, v >> 8, 64000);
    std::memset(ScreenArray + DepthPlaneLow, v & 255, 64000);
}
// The depth cell that holds view pixel (x, y).
inline void setDepth(int x, int y, int32_t d) {
    if (x < 0 || x > 639 || y < 2 || y > 400) return;
    uint16_t v = depthCodeFor(d);
    int at = (200 - (y >> 1)) * 320 + (x >> 1);
    ScreenArray[DepthPlaneHigh + at] = uint8_t(v >> 8);
    ScreenArray[DepthPlaneLow + at] = uint8_t(v);
}

// The window settings the video BIOS was asked for, in order (window << 16 | position).
inline std::vector<uint32_t>& bankCalls() {
    static std::vector<uint32_t> calls;
    return calls;
}
inline void recordingVideoBios(PcRegs& r) {
    if (r.ax == 0x4F05) bankCalls().push_back(uint32_t(r.bx) << 16 | r.dx);
    pcVideoBiosInt(r);
}

// Window placements a drawing must give the same result in: both at the video segment, or
// one of them in conventional memory (reached byte by byte).
struct WindowPlacement {
    uint32_t read, write;
};
constexpr WindowPlacement WindowPlacements[] = {
    {0xA0000, 0xA0000}, {0x90000, 0xA0000}, {0xA0000, 0x90000}};
constexpr uint32_t SpareWindow = 0x90000;

// What a drawing changed: the display, the spare window's memory and the bank calls.
struct Drawn {
    std::vector<uint8_t> display, spare;
    std::vector<uint32_t> banks;
    bool operator==(const Drawn&) const = default;
};
// Runs draw() on a display showing `picture`, the spare window's memory filled from
// `picture`'s last 64 KB and bank 2 mapped.
template <typename Draw>
inline Drawn drawnFrom(const std::vector<uint8_t>& picture, WindowPlacement w, Draw draw) {
    ReadWindow = WriteWindow = 0xA0000;
    showScreen(picture.data());
    std::memcpy(pcLinear(SpareWindow), picture.data() + picture.size() - 65536, 65536);
    setBank(2);
    ReadWindow = w.read, WriteWindow = w.write;
    bankCalls().clear();
    pcSetVector(0x10, recordingVideoBios);
    draw();
    pcSetVector(0x10, nullptr);
    Drawn d;
    d.display.assign(pcVram(), pcVram() + ScreenBytes);
    d.spare.assign(pcLinear(SpareWindow), pcLinear(SpareWindow) + 65536);
    d.banks = bankCalls();
    ReadWindow = WriteWindow = 0xA0000;
    return d;
}
// A picture with colours of every class (golfer 0..31, markers 32..63, scenery above).
inline std::vector<uint8_t> mixedPicture() {
    std::vector<uint8_t> p(ScreenBytes);
    for (size_t i = 0; i < p.size(); i++) p[i] = uint8_t((i * 37 + i / 640 * 11) % 256);
    return p;
}

} // namespace fixture
