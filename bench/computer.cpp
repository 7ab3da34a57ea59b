// One computer golfer's decision (a tee shot, an approach, a putt) in trial strokes per second
// and wall time per decision: on a hole written by code with no view, and on hole 1 of the
// built course on its views (the play folder's discs, or TARNEK_BENCH_DISCS=DIR/discs). A
// whole demo against its flights is bench_demo.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/computer/computer_shot.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/sound/disc.h"
#include "pc/crand.h"
#include "pc/dosfile.h"
#include "tests/game/course/course_fixture.h"

namespace {

// World units in a yard along x and y. shortOf multiplies a distance in yards by it, so 135 yards
// is 25,570,350 units.
constexpr int32_t Yard = 189410;

// Where one decision starts. The lie goes to computerShot as the ground under the ball, and
// fromTee makes the decision stroke 1 of the hole instead of stroke 2.
struct Spot {
    WorldPoint ball;
    int32_t lie;
    bool putting;
    bool fromTee;
};

// Holds a usable camera only while HaveView is true; decide passes a null camera otherwise.
ViewCamera View;
bool HaveView = false;

// Marks 14 clubs as carried and clears none, so club numbers 1, 3 and 5 keep whatever they held.
// builtHole calls it after resetCurrentGolfer for that reason.
void carryDefaultBag() {
    static const uint8_t bag[] = {0, 2, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (uint8_t c : bag) CurrentGolfer[PR_CLUBS_CARRIED + c] = 1;
}

// The last target point is the pin itself, with one point between it and the tee. HaveView is
// cleared so that a view chosen for the built course cannot reach a decision on this hole.
void fixtureHole() {
    fixture::resetCourse();
    fixture::loadHoleMap();
    resetBallFlight();
    resetConditions();
    Hole.windX = 3, Hole.windY = -2;
    Hole.pinPosition = fixture::at(-1000, 21000);
    Hole.targetPointCount = 2;
    Hole.TargetPoints[0] = fixture::at(-1000, 10000);
    Hole.TargetPoints[1] = Hole.pinPosition;
    Hole.teePositions[0] = fixture::at(-1000, -500);
    carryDefaultBag();
    HaveView = false;
}

// Hole 1 of the built course, its tee view.
bool builtHole() {
    const char* env = std::getenv("TARNEK_BENCH_DISCS");
    const std::string discs = env ? env : BENCH_PLAY_DISCS;
    struct stat st;
    // Tested before any game state changes, so a missing course only makes decide skip the
    // benchmark.
    if (stat((discs + "/disc1/golf/data/mapfiles/map1").c_str(), &st) != 0) return false;
    ensureWorkBuffers();
    resetHole();
    resetCurrentGolfer();
    resetComposite();
    resetConditions();
    resetBallFlight();
    const std::string d = discs + "/disc1";
    // loadHole is given no folder, so the drive is mapped to the disc's folder and made current
    // before the call.
    dosMapDrive(2, d.c_str());
    dosSetDrive(2);
    DriveString[0] = 0;
    CurrentDisc = 1;
    loadHole(1, 3);
    // queryGround works in units of 1024 world units: positions are shifted down by 10 bits on the
    // way in and the height is multiplied by 1024 on the way out. The hole must be loaded first,
    // because the height comes from its ground map.
    Hole.pinPosition.height =
        queryGround(Hole.pinPosition.x >> 10, Hole.pinPosition.y >> 10).height * 1024;
    carryDefaultBag();
    return true;
}

// HaveView goes false first and turns true only at the end, so a hole without cameras or a camera
// number out of range leaves the decision without a view.
void useView(const WorldPoint& ball, bool putting) {
    HaveView = false;
    if (Hole.cameraCount <= 0) return;
    setGolferBall(ball);
    const int cam = chooseCamera(ball, putting ? 1 : 0, MaxCameras);
    if (cam < 0 || cam >= Hole.cameraCount) return;
    loadView(cam, Hole.hole);
    View = buildCamera(cam);
    HaveView = true;
}

// A point `yards` short of `to` on the line from `from`.
WorldPoint shortOf(const WorldPoint& from, const WorldPoint& to, double yards) {
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    // The fraction of the line to travel. On a 400 yard line, 135 yards short gives 1 - 135 / 400
    // = 0.6625. The two points must differ, since len is the divisor, and a distance longer than
    // the line puts the point behind the start.
    const double k = 1 - yards * Yard / len;
    WorldPoint p = {int32_t(from.x + dx * k), 0, int32_t(from.y + dy * k)};
    p.height = queryGround(p.x >> 10, p.y >> 10).height * 1024;
    return p;
}

Spot spotFor(int kind) {
    const WorldPoint tee = Hole.teePositions[0], pin = Hole.pinPosition;
    WorldPoint p = tee;
    bool putting = false;
    if (kind == 1) p = shortOf(tee, pin, 135);
    if (kind == 2) p = shortOf(tee, pin, 20.0 / 3), putting = true; // 20 feet
    // Only the approach keeps the ground type found under the ball. The tee shot and the putt get
    // theirs set below, whatever the map holds at that point.
    int32_t lie = queryGround(p.x >> 10, p.y >> 10).groundType;
    if (kind == 0) lie = GT_TEE1;
    if (putting) lie = GT_GREEN;
    return {p, lie, putting, kind == 0};
}

void decide(benchmark::State& state, bool built) {
    // The comma expression runs fixtureHole and yields false, so only a failed builtHole leads to
    // the skip.
    if (built ? !builtHole() : (fixtureHole(), false)) {
        state.SkipWithError("no built course (run discbuild into the build folder's play)");
        return;
    }
    const Spot s = spotFor(int(state.range(0)));
    if (built) useView(s.ball, s.putting);
    int64_t trials = 0;
    double seconds = 0;
    // Seeded once per run and not per iteration, so each run starts from the same random state
    // while its decisions may draw different numbers.
    crtSrand(1);
    for (auto _ : state) {
        // Ball, stroke count, turn and stroke are set afresh for each decision, before the clock
        // is read, so the trial and decision counters below leave this work out.
        setGolferBall(s.ball);
        CurrentGolfer[PR_STROKES_ON_HOLE] = s.fromTee ? 1 : 2;
        ComputerTurn turn = {Hole.teePositions[0], 0, 3, s.putting, s.putting ? 4 : 0, 0};
        StrokeInputs shot = defaultStroke();
        const auto t0 = std::chrono::steady_clock::now();
        computerShot(shot, 1, s.lie, HaveView ? &View : nullptr, turn);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        trials += Search.trialFlights;
        benchmark::DoNotOptimize(shot);
    }
    state.SetItemsProcessed(trials);
    state.counters["trials"] = double(trials) / double(state.iterations());
    // Already divided by the time spent inside computerShot, so it is a plain counter; the
    // library's own items per second covers the whole loop body.
    state.counters["trials/s"] = benchmark::Counter(double(trials) / seconds);
    state.counters["ms/decision"] = 1000 * seconds / double(state.iterations());
}

void BM_DecisionFixture(benchmark::State& state) {
    decide(state, false);
}
void BM_DecisionBuiltCourse(benchmark::State& state) {
    decide(state, true);
}
// 0 tee shot, 1 approach of 135 yards, 2 putt of 20 feet.
BENCHMARK(BM_DecisionFixture)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecisionBuiltCourse)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
