// A full-power drive through the flight code, in steps per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/base/buffers.h"
#include "game/course/course_write.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/flight.h"

namespace {

void levelFairway() {
    std::vector<MapTriangle> t;
    auto rect = [&](int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t type) {
        t.push_back({{x0, x1, x1}, {0, 0, 0}, {y0, y0, y1}, type});
        t.push_back({{x0, x1, x0}, {0, 0, 0}, {y0, y1, y1}, type});
    };
    rect(-2000, -1000, 2000, 0, GT_TEE1);
    rect(-2000, 0, 2000, 32000, GT_FAIRWAY1);
    std::vector<uint8_t> m = writeGroundMap(-125, 125, -63, 2000, 100, t.data(), t.size());
    ensureWorkBuffers();
    resetHole();
    resetCurrentGolfer();
    resetConditions();
    loadMapBytes(m.data(), m.size());
    Hole.pinPosition = {0, 0, 30000 * 4096};
}

void BM_FullPowerDrive(benchmark::State& state) {
    levelFairway();
    int64_t steps = 0;
    for (auto _ : state) {
        resetBallFlight();
        const WorldPoint start = {0, 0, -500 * 4096};
        setGolferBall(start);
        StrokeInputs s = defaultStroke();
        FixedVec v = launchBall(s);
        WorldPoint ball = start, safe;
        int n = 0;
        beginFlight(start, &safe);
        flyBall(&v, MaxFlightSteps, nullptr, &ball, &safe, &n, true);
        steps += n;
    }
    state.SetItemsProcessed(steps);
    state.counters["steps"] = double(steps) / double(state.iterations());
}
BENCHMARK(BM_FullPowerDrive);

} // namespace

BENCHMARK_MAIN();
