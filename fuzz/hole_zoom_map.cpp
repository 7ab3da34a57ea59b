// A hole loaded from hole.dat text and zoom map bytes, then its zoom map opened and drawn
// with the ball anywhere on the hole.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/display_fuzz.h"
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/disc_layout.h"
#include "game/course/golfer_link.h"
#include "game/course/hole.h"
#include "game/graphics/display.h"
#include "game/shot/zoom_map.h"

// Eleven header bytes choose the hole, split, ball, clouds and number of moves; the body is
// hole.dat text followed by zoom map bytes. The text must parse before the map is copied and the
// window opened. It is then redrawn at shifted positions.
constexpr size_t HeaderBytes = 11;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < HeaderBytes) return 0;
    static bool started = false;
    if (!started) {
        ensureWorkBuffers();
        startFuzzDisplay();
        started = true;
    }
    resetHole();
    resetCurrentGolfer();
    const int hole = 1 + data[0] % PracticeHoleNumber;
    const size_t split = (data[1] | data[2] << 8) % (size - HeaderBytes + 1);
    // Three bytes fill the top 24 bits, so the ball can lie on either side of zero.
    const WorldPoint ball = {int32_t(uint32_t(data[3] | data[4] << 8 | data[5] << 16) << 8), 0,
                             int32_t(uint32_t(data[6] | data[7] << 8 | data[8] << 16) << 8)};
    setGolferBall(ball);
    ZoomMap.cloudsOn = data[9] & 1;
    const uint8_t* body = data + HeaderBytes;
    const size_t n = size - HeaderBytes;
    if (parseHoleDat(reinterpret_cast<const char*>(body), split, hole) != HOLE_OK) return 0;
    // Cut to the buffer's size; zoomMapBytes then tells how much was copied.
    const size_t zoom = n - split < size_t(ZoomMapBytes) ? n - split : size_t(ZoomMapBytes);
    std::memcpy(ZoomMapData, body + split, zoom);
    Hole.zoomMapBytes = zoom;
    openZoomWindow();
    drawZoomWindow();
    // Up to seven moves: left swings by 37 and back while top grows by 53 each time.
    for (int k = 0; k < data[10] % 8; k++) {
        ZoomMap.left += 37 * (k & 1 ? -1 : 1);
        ZoomMap.top += 53;
        drawZoomWindow();
    }
    return 0;
}
