// Frame sets: drawing, erasing and wiping every frame of a golfer set and its shadow set at
// positions near and beyond the screen's edges.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/display_fuzz.h"
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/composite.h"
#include "game/graphics/display.h"
#include "game/shot/golfer_frames.h"

// Uses eight header bytes for the split, position and shadow values, and divides the rest between
// the golfer set and its shadow set. Both parts are cut to their buffers before copying. The
// frames are then drawn, wiped and erased in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    static bool started = false;
    if (!started) {
        ensureWorkBuffers();
        startFuzzDisplay();
        started = true;
    }
    resetComposite();
    // size - 7 is at least 1, so the modulus is never zero and split can reach the whole body.
    const size_t split = (data[0] | data[1] << 8) % (size - 7);
    // x runs from -130 to 769, y from -150 to 549.
    const int32_t x = int32_t(data[2] | data[3] << 8) % 900 - 130;
    const int32_t y = int32_t(data[4] | data[5] << 8) % 700 - 150;
    GolferShown.animationNumber = data[6] % 24;
    GolferShown.shadowDrop = data[7];
    GolferShown.shadowShiftX = data[7] * 3;
    GolferShown.shadowShiftY = data[7] * 4;
    const uint8_t* body = data + 8;
    const size_t n = size - 8;
    const size_t g = split < GolferFramesBytes ? split : GolferFramesBytes;
    const size_t s = n - split < GolferShadowFramesBytes ? n - split : GolferShadowFramesBytes;
    std::memcpy(GolferFrames, body, g);
    std::memcpy(GolferShadowFrames, body + split, s);
    GolferSet.size = g;
    GolferShadowSet.size = s;
    const int frames = frameCount(GolferSet);
    // Starts one below the first frame and ends one past the last, with 63 as the limit.
    for (int f = -1; f <= frames && f < 64; f++) {
        drawGolfer(GolferSet, f, x, y, 1000);
        wipeGolfer(GolferSet, f, x, y);
        eraseGolfer(GolferSet, f, x, y);
    }
    return 0;
}
