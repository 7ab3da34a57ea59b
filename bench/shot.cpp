// The shot screen's frames: one replay frame (ball, shadow, fly-over window), one swing frame
// of the golfer, and a redraw of the zoom map window.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/golfer_link.h"
#include "game/course/hole.h"
#include "game/flight/flight.h"
#include "game/graphics/display.h"
#include "game/graphics/flyby.h"
#include "game/shot/golfer_frames.h"
#include "game/shot/shot_state.h"
#include "game/shot/zoom_map.h"

namespace {

// Times a replay step, a fly-over decode, a golfer frame and a zoom map redraw on made-up data.
// The runs that draw first call display(), which works once per process: it gets the work buffers
// before ScreenArray is filled and sets the bank values before the video mode. Each run then fills
// the game globals its draw calls use, and only the loop is timed. Two of the runs decode into the
// same FlybyFrame.
void display() {
    static bool done = false;
    if (done) return;
    done = true;
    ensureWorkBuffers();
    ReadWindow = WriteWindow = 0xA0000;
    BankFactor = 1;
    setVideoMode(0x100);
    std::memset(ScreenArray, 100, ScreenArraySize);
    showScreen(ScreenArray);
}

// A frame set of `frames` frames of a 60 x 150 figure, each with a full wipe mask.
size_t buildFrameSet(uint8_t* out, int frames) {
    // The set is an 8-byte header, 8 bytes for each frame, then each frame's mask and pixels. With
    // 8 frames the first mask starts at 8 + 64 = 72. The caller's buffer must have room for the
    // whole set, as no size is passed in.
    std::vector<uint8_t> b(8 + 8 * size_t(frames), 0);
    b[0] = uint8_t(frames);
    for (int f = 0; f < frames; f++) {
        const size_t mask = b.size();
        for (int r = 0; r < 150; r++) {
            b.push_back(r == 0 ? 0 : 0);
            b.push_back(uint8_t(10 + f % 5));
            b.push_back(50);
            b.push_back(254);
        }
        b.push_back(200);
        const size_t pixels = b.size();
        b.push_back(0);
        for (int r = 0; r < 150; r++) {
            b.push_back(uint8_t(10 + (r + f) % 7));
            // The 44 must match the number of pixel bytes pushed after it.
            b.push_back(44);
            for (int i = 0; i < 44; i++) b.push_back(uint8_t(1 + (i + r) % 30));
        }
        b.push_back(0);
        b.push_back(0);
        // Taken after the frame's last push_back, because growing the vector can move its storage.
        uint8_t* e = b.data() + 8 + 8 * size_t(f);
        // Only two bytes hold the mask offset. A frame takes 601 mask bytes and 6903 pixel bytes,
        // so the ninth mask starts at 60,104 and a tenth would no longer fit.
        e[0] = uint8_t(mask), e[1] = uint8_t(mask >> 8);
        e[2] = 150;
        e[4] = uint8_t(pixels), e[5] = uint8_t(pixels >> 8), e[6] = uint8_t(pixels >> 16);
    }
    std::memcpy(out, b.data(), b.size());
    return b.size();
}

void BM_ReplayFrame(benchmark::State& state) {
    display();
    // Static because BallSheet and BallShadowSheet keep pointing here after the run returns.
    static uint8_t ball[3000], shadow[1000];
    std::memset(ball, 40, sizeof ball);
    std::memset(shadow, 39, sizeof shadow);
    BallSheet = ball;
    BallShadowSheet = shadow;
    resetComposite();
    resetHole();
    CameraEyes[0] = {0, 20 * 65536, -20 * 65536};
    CameraTargets[0] = {0, 0, 60 * 65536 * 64};
    const ViewCamera cam = buildCamera(0);
    // The window's step: a record of a few hundred changed groups decoded, the frame copied.
    std::vector<uint8_t> rec;
    // Sized by the same arithmetic as BM_FlyoverRecordDecode, 63 groups of four pixels for each
    // 0xFF: six make 378 groups or 1512 pixels, which the twelve runs of 127 (1524) cover.
    for (int i = 0; i < 6; i++) rec.push_back(0xFF);
    rec.push_back(0);
    for (int i = 0; i < 12; i++) rec.push_back(0xFF), rec.push_back(uint8_t(64 + i));
    rec.push_back(0);
    static uint8_t skip[40000];
    int k = 0;
    for (auto _ : state) {
        // The depth factor goes from 30 to 45 and starts again, so the ball moves each frame but
        // stays in a fixed range.
        const WorldPoint p = {0, 4 * 65536, (30 + (k++ & 15)) * 65536 * 16};
        benchmark::DoNotOptimize(showBallStep(p, cam));
        decodeFlyoverRecord(rec.data(), rec.size(), FlybyFrame, FlybyFrameW * FlybyFrameH, skip,
                            sizeof skip);
        for (int r = 0; r < FlybyFrameH; r++)
            writeRun(uint32_t((FlybyFrameY + r) * 640 + FlybyFrameX), FlybyFrame + r * FlybyFrameW,
                     FlybyFrameW);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplayFrame);

void BM_FlyoverRecordDecode(benchmark::State& state) {
    // A record changing every group of the frame: a run of ones and pixel runs.
    std::vector<uint8_t> rec;
    for (int i = 0; i < FlybyFrameW * FlybyFrameH / 4 / 63; i++) rec.push_back(0xFF);
    rec.push_back(0);
    for (int i = 0; i < FlybyFrameW * FlybyFrameH / 127; i++)
        rec.push_back(0xFF), rec.push_back(uint8_t(64 + i));
    rec.push_back(0);
    static uint8_t skip[40000];
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeFlyoverRecord(rec.data(), rec.size(), FlybyFrame,
                                                     FlybyFrameW * FlybyFrameH, skip, sizeof skip));
    // Counts the bytes of the decoded frame, not those of the record.
    state.SetBytesProcessed(int64_t(state.iterations()) * FlybyFrameW * FlybyFrameH);
}
BENCHMARK(BM_FlyoverRecordDecode);

void BM_GolferSwingFrame(benchmark::State& state) {
    display();
    resetComposite();
    const size_t g = buildFrameSet(GolferFrames, 8);
    const size_t s = buildFrameSet(GolferShadowFrames, 8);
    GolferSet = {GolferFrames, g};
    GolferShadowSet = {GolferShadowFrames, s};
    GolferShown.animationNumber = 0;
    GolferShown.shadowShiftX = 150, GolferShown.shadowShiftY = 195, GolferShown.shadowDrop = 182;
    int f = 1;
    for (auto _ : state) {
        wipeGolfer(GolferSet, f, 250, 120);
        drawGolfer(GolferSet, f, 250, 120, 2000);
        // Goes through frames 1 to 7: after 7, 7 % 7 + 1 is 1 again, so frame 0 is not drawn.
        f = f % 7 + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GolferSwingFrame);

void BM_ZoomWindowRedraw(benchmark::State& state) {
    display();
    resetHole();
    resetCurrentGolfer();
    Hole.zoomMapWidth = 200, Hole.zoomMapHeight = 320;
    Hole.zoomSpanX = 400, Hole.zoomOriginX = 200, Hole.zoomSpanY = 640, Hole.zoomOriginY = 40;
    // The map's 64,000 pixels start at offset 100000, so WorkBuffer must hold at least 164,000
    // bytes.
    for (int i = 0; i < 200 * 320; i++) WorkBuffer[100000 + i] = uint8_t(64 + i % 150);
    ZoomMap.left = 30, ZoomMap.top = 60, ZoomMap.cloudsOn = 1;
    // Spreads the six clouds from (40, 80) to (140, 130).
    for (int k = 0; k < 6; k++) ZoomMap.cloudX[k] = 40 + 20 * k, ZoomMap.cloudY[k] = 80 + 10 * k;
    for (auto _ : state) drawZoomWindow();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ZoomWindowRedraw);

} // namespace

BENCHMARK_MAIN();
