// Flights through the game's flight code, in steps per second and nanoseconds per step:
//   BM_FullPowerDrive           a full-power drive down a level field of four triangles
//   BM_TeeShotBuiltCourse/N     hole N of the built course: the driver from the first tee at
//                               the pin, seen from the view the game picks there (the play
//                               folder's discs, or TARNEK_BENCH_DISCS=DIR/discs)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/course_write.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/flight.h"
#include "pc/dosfile.h"

namespace {

// The highest hole number the built course benchmark is registered for.
constexpr int CourseHoles = 18;
constexpr int DiscCount = 2;
constexpr int TeeFormat = 2; // stroke play

// A tee strip and a long fairway, each a flat rectangle of two triangles, loaded as the current
// hole with fresh golfer and conditions.
void levelFairway() {
    std::vector<MapTriangle> t;
    auto rect = [&](int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t type) {
        t.push_back({{x0, x1, x1}, {0, 0, 0}, {y0, y0, y1}, type});
        t.push_back({{x0, x1, x0}, {0, 0, 0}, {y0, y1, y1}, type});
    };
    rect(-2000, -1000, 2000, 0, GT_TEE1);
    rect(-2000, 0, 2000, 32000, GT_FAIRWAY1);
    // Extents count 16 corner units each and must enclose the rectangles: -125 to 125 is -2000 to
    // 2000 across, and -63 to 2000 is -1008 to 32000 along, rounded outwards from -1000.
    std::vector<uint8_t> m = writeGroundMap(-125, 125, -63, 2000, 100, t.data(), t.size());
    ensureWorkBuffers();
    resetHole();
    resetCurrentGolfer();
    resetConditions();
    loadMapBytes(m.data(), m.size());
    // A corner unit is 4096 world units, so the pin stands 2000 corner units before the fairway's
    // far end.
    Hole.pinPosition = {0, 0, 30000 * 4096};
}

// Runs one flight from `start` with `s`; returns its steps.
int fly(const WorldPoint& start, const StrokeInputs& s, const ViewCamera* cam) {
    // Clears what the previous flight left, so that each flight in the loop begins alike.
    resetBallFlight();
    setGolferBall(start);
    FixedVec v = launchBall(s);
    WorldPoint ball = start, safe;
    int n = 0;
    // The safe point has no value until this call is given its address, so it must come before
    // flyBall.
    beginFlight(start, &safe);
    flyBall(&v, MaxFlightSteps, cam, &ball, &safe, &n, true);
    return n;
}

// Takes totals over all iterations. Two million steps in half a second give 250 ns per step; with
// no steps the divisor becomes 1 to avoid dividing by zero.
void report(benchmark::State& state, int64_t steps, double seconds) {
    state.SetItemsProcessed(steps);
    state.counters["steps"] = double(steps) / double(state.iterations());
    state.counters["ns/step"] = 1e9 * seconds / double(steps ? steps : 1);
}

void BM_FullPowerDrive(benchmark::State& state) {
    levelFairway();
    // 500 corner units behind the line where the fairway begins, in the middle of the tee strip.
    const WorldPoint start = {0, 0, -500 * 4096};
    const StrokeInputs s = defaultStroke();
    int64_t steps = 0;
    // The clock spans the whole loop, so ns/step also carries each flight's reset and launch,
    // spread over its steps.
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) steps += fly(start, s, nullptr);
    report(state, steps,
           std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}
BENCHMARK(BM_FullPowerDrive);

std::string discsDir() {
    const char* env = std::getenv("TARNEK_BENCH_DISCS");
    return env ? env : BENCH_PLAY_DISCS;
}

// Loads hole `hole` from whichever disc holds it; false when no disc does.
bool loadBuiltHole(int hole) {
    // Discs are tried in order, so the lower number wins if both hold the hole. A disc without the
    // map file is passed over before any state is touched.
    for (int disc = 1; disc <= DiscCount; disc++) {
        const std::string d = discsDir() + "/disc" + std::to_string(disc);
        const std::string map = d + "/golf/data/mapfiles/map" + std::to_string(hole);
        struct stat st;
        if (stat(map.c_str(), &st) != 0) continue;
        ensureWorkBuffers();
        resetHole();
        resetCurrentGolfer();
        resetComposite();
        resetConditions();
        resetBallFlight();
        // loadHole is told the hole but not the folder, so the drive must already lead to the disc
        // that was found.
        dosMapDrive(2, d.c_str());
        dosSetDrive(2);
        DriveString[0] = 0;
        loadHole(hole, TeeFormat);
        return true;
    }
    return false;
}

void BM_TeeShotBuiltCourse(benchmark::State& state) {
    const int hole = int(state.range(0));
    if (!loadBuiltHole(hole)) {
        state.SkipWithError("no built course (run discbuild into the build folder's play)");
        return;
    }
    WorldPoint from = Hole.teePositions[0];
    const GroundResult g = queryGround(from.x / 1024, from.y / 1024);
    // Puts the ball on the ground, since the query's height is in units of 1024 world units.
    from.height = g.height * 1024;
    setGolferLieOverride(NoLieOverride);
    setGolferBall(from);
    StrokeInputs s = defaultStroke();
    s.lie = g.groundType;
    s.club = 0;
    // The aim is the offset from ball to pin in query units, 1024 world units each.
    s.aimX = (Hole.pinPosition.x - from.x) / 1024, s.aimY = (Hole.pinPosition.y - from.y) / 1024;
    ViewCamera cam;
    // A hole without cameras gives -1. The camera then stays unset, and the loop passes a null
    // pointer in its place.
    const int view = Hole.cameraCount > 0 ? chooseCamera(from, 0, 0) : -1;
    if (view >= 0) {
        // The view is loaded once, before the clock starts, so reading it from disc is not
        // counted.
        loadView(view, hole);
        cam = buildCamera(view);
    }
    int64_t steps = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) steps += fly(from, s, view >= 0 ? &cam : nullptr);
    report(state, steps,
           std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}
// One benchmark for each of the holes 1 to 18; a hole found on neither disc is skipped with an
// error and the others still run.
BENCHMARK(BM_TeeShotBuiltCourse)->DenseRange(1, CourseHoles);

} // namespace

BENCHMARK_MAIN();
