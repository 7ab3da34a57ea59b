// Ground queries, camera choice and one replay frame of the compositing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/course_write.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/graphics/display.h"

namespace {

// 50 x 50 cells of two triangles (5,000), gently rolling, in 25 bands: a full map file.
constexpr int Cells = 50, Bands = 25, Cell = 64; // corner units per cell

// Builds the rolling map and makes it the current hole's ground, replacing what an earlier
// benchmark left.
void gridMap() {
    std::vector<MapTriangle> t;
    // Heights run from 0 to at most 55 (49 + 6). They depend only on the corner's indices, so
    // neighbouring cells agree at shared corners and the surface has no gaps: corner (1, 1) is 48
    // + 1 = 49 for all four cells around it.
    auto h = [](int i, int j) { return int16_t((i * 37 + j * 11) % 50 + (i * j) % 7); };
    for (int j = 0; j < Cells; j++)
        for (int i = 0; i < Cells; i++) {
            // The last corner is 50 * 64 = 3200, well inside int16_t.
            int16_t x0 = int16_t(i * Cell), x1 = int16_t(x0 + Cell);
            int16_t y0 = int16_t(j * Cell), y1 = int16_t(y0 + Cell);
            // Types run from 1 to 14, and both triangles of a cell share one.
            uint8_t type = uint8_t(1 + (i + j) % 14);
            t.push_back(
                {{x0, x1, x1}, {h(i, j), h(i + 1, j), h(i + 1, j + 1)}, {y0, y0, y1}, type});
            t.push_back(
                {{x0, x1, x0}, {h(i, j), h(i + 1, j + 1), h(i, j + 1)}, {y0, y1, y1}, type});
        }
    // The map's extents count 16 corner units each, so 3200 becomes 200.
    const int16_t extent = int16_t(Cells * Cell / 16);
    const std::vector<uint8_t> m = writeGroundMap(0, extent, 0, extent, Bands, t.data(), t.size());
    ensureWorkBuffers();
    resetHole();
    resetCurrentGolfer();
    // Without a map the queries would time something else, so a failed load ends the program.
    if (loadMapBytes(m.data(), m.size()) != HOLE_OK) std::abort();
}

void BM_QueryGroundCachedTriangle(benchmark::State& state) {
    gridMap();
    // A corner unit is 4 query units, so a cell is 256 wide. The point (6440, 6600) lies 40 and
    // 200 into cell (25, 25), in the cell's second triangle.
    const int32_t x = 25 * Cell * 4 + 40, y = 25 * Cell * 4 + 200;
    // Asked once before the timing, so that each timed query repeats the previous point.
    queryGround(x, y);
    for (auto _ : state) benchmark::DoNotOptimize(queryGround(x, y));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueryGroundCachedTriangle);

void BM_QueryGroundMisses(benchmark::State& state) {
    gridMap();
    uint32_t seed = 1;
    const uint32_t span = Cells * Cell * 4;
    for (auto _ : state) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short periods, so four are dropped. The
        // fixed seed gives every run the same points, from 0 to 12,799 on each axis.
        const int32_t x = int32_t((seed >> 4) % span);
        seed = seed * 1103515245u + 12345u;
        const int32_t y = int32_t((seed >> 4) % span);
        benchmark::DoNotOptimize(queryGround(x, y));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueryGroundMisses);

void cameras250() {
    resetHole();
    resetCurrentGolfer();
    Hole.hole = 3;
    Hole.cameraCount = 250;
    Hole.firstGreenCamera = 200;
    Hole.pinPosition = {0, 0, 400 * WORLD_UNITS_PER_YARD};
    // Five rows of 50 cameras, 8 yards apart along the hole and 15 yards apart sideways. Camera
    // 127 is in the middle row at 216 yards, with its eye at 196 and its target at 276.
    for (int i = 0; i < 250; i++) {
        const int32_t along = (i % 50) * 8 * WORLD_UNITS_PER_YARD;
        const int32_t side = (i / 50 - 2) * 15 * WORLD_UNITS_PER_YARD;
        CameraEyes[i] = {side, 6 * 65536, along - 20 * WORLD_UNITS_PER_YARD};
        CameraTargets[i] = {0, 0, along + 60 * WORLD_UNITS_PER_YARD};
    }
    setGolferBall({0, 0, 150 * WORLD_UNITS_PER_YARD});
}

void BM_ChooseCamera250(benchmark::State& state) {
    cameras250();
    const WorldPoint ball = golferBall();
    for (auto _ : state) benchmark::DoNotOptimize(chooseCamera(ball, 0, 1000));
    // Items are cameras in the list, 250 per choice.
    state.SetItemsProcessed(state.iterations() * 250);
}
BENCHMARK(BM_ChooseCamera250);

void BM_ShowBallStep(benchmark::State& state) {
    gridMap();
    // Static because BallSheet and BallShadowSheet still point here after the function returns.
    static uint8_t ball[3000], shadow[1000];
    std::memset(ball, 40, sizeof ball);
    std::memset(shadow, 50, sizeof shadow);
    BallSheet = ball;
    BallShadowSheet = shadow;
    ReadWindow = WriteWindow = 0xA0000;
    BankFactor = 1;
    setVideoMode(0x100);
    std::memset(ScreenArray, 100, ScreenArraySize);
    showScreen(ScreenArray);
    resetComposite();
    // One corner unit is 4096 world units. Eye, target and ball share the same x, so the ball
    // moves straight along the line of sight.
    CameraEyes[0] = {50 * Cell * 4096, 20 * 65536, -20 * 65536};
    CameraTargets[0] = {50 * Cell * 4096, 0, 60 * Cell * 4096};
    const ViewCamera cam = buildCamera(0);
    int k = 0;
    for (auto _ : state) {
        // The ball steps through 16 places, 30 to 45 cells out, then jumps back to the first.
        const WorldPoint p = {50 * Cell * 4096, 4 * 65536, (30 + (k++ & 15)) * Cell * 4096};
        benchmark::DoNotOptimize(showBallStep(p, cam));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShowBallStep);

} // namespace

BENCHMARK_MAIN();
