// The disc builder's course stages: terrain, ground map, one view rendered, quantised and
// encoded, one fly-over frame; views per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/graphics/cmp_encode.h"
#include "tools/discbuild/course_build.h"
#include "tools/discbuild/flyby_film.h"
#include "tools/discbuild/render_quant.h"
#include "tools/discbuild/render_view.h"
#include "tools/discbuild/ui_palette.h"

namespace {

// Hole 3 prepared as the stages need it: bounds, then terrain, then cameras, then trees cleared at
// those cameras, then one rendered view. Each step reads what the one before it made, so the order
// must stay. hole.text points into the object's own course, so a copy would still refer to the
// original's text.
struct Fixture {
    Course course;
    HoleBuild hole;
    RenderOutput view;
    Fixture() {
        readCourse(TARNEK_SOURCE_DIR "/course", &course);
        hole.number = 3;
        // The list counts from zero, so hole 3 is entry 2.
        hole.text = &course.holes[2];
        hole.extents = holeExtents(3);
        // The extents count steps of 65536 world units; the terrain's bounds are these divided by
        // YardUnits, in floating point so that fractions survive.
        hole.terrain.minX = hole.extents.minX * 65536.0 / YardUnits;
        hole.terrain.maxX = hole.extents.maxX * 65536.0 / YardUnits;
        hole.terrain.minY = hole.extents.minY * 65536.0 / YardUnits;
        hole.terrain.maxY = hole.extents.maxY * 65536.0 / YardUnits;
        buildTerrain(*hole.text, course, &hole.terrain);
        placeCameras(hole.terrain, false, &hole.cams);
        clearTreesAtCameras(&hole.terrain, hole.cams);
        renderView(hole.terrain, camera(1), RenderOptions{}, &view);
    }
    // The index is not checked; it must be below the number of eyes and targets.
    ViewCamera camera(int i) const {
        return cameraFromPoints(hole.cams.eyes[size_t(i)], hole.cams.targets[size_t(i)]);
    }
};

// Built on the first call and shared after that. Benchmarks call it before their timed loop, so
// the set-up is left out of the figures, and they must leave the shared data unchanged.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_TerrainOfAHole(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        HoleTerrain t;
        // buildTerrain needs the bounds beforehand; everything else starts from a new HoleTerrain,
        // so no pass gains from the last one's result.
        t.minX = f.hole.terrain.minX, t.maxX = f.hole.terrain.maxX, t.minY = f.hole.terrain.minY,
        t.maxY = f.hole.terrain.maxY;
        buildTerrain(*f.hole.text, f.course, &t);
        benchmark::DoNotOptimize(t.heights.data());
    }
}
BENCHMARK(BM_TerrainOfAHole)->Unit(benchmark::kMillisecond);

void BM_GroundMap(benchmark::State& state) {
    Fixture& f = fixture();
    int triangles = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(buildGroundMap(f.hole.terrain, f.hole.extents, &triangles));
    // Each pass overwrites the count, so this is the triangles of one map and not a sum.
    state.counters["triangles"] = triangles;
}
BENCHMARK(BM_GroundMap)->Unit(benchmark::kMillisecond);

// The render stage: views per second (items), over the hole's cameras in turn.
void BM_RenderView(benchmark::State& state) {
    Fixture& f = fixture();
    RenderOptions o;
    o.samples = int(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        RenderOutput r;
        // Starts at camera 0 and wraps at the end of the list. A run with fewer passes than
        // cameras averages only the first ones, so runs of different length may cover different
        // views.
        renderView(f.hole.terrain, f.camera(int(i++ % f.hole.cams.eyes.size())), o, &r);
        benchmark::DoNotOptimize(r.rgb.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_RenderView)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Works on the view rendered once in the fixture, so no rendering is counted.
void BM_QuantiseView(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        ViewBytes vb;
        viewBytes(f.view, &vb);
        benchmark::DoNotOptimize(vb.picture.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_QuantiseView)->Unit(benchmark::kMillisecond);

void BM_EncodeView(benchmark::State& state) {
    Fixture& f = fixture();
    ViewBytes vb;
    // Quantised once outside the loop, leaving only the two encodings in the timing.
    viewBytes(f.view, &vb);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<uint8_t> p = cmpEncode(vb.picture.data(), vb.picture.size());
        const std::vector<uint8_t> z = cmpEncode(vb.depth.data(), vb.depth.size());
        // Picture and depth image together. The input never changes, so the last pass stands for
        // them all.
        bytes = p.size() + z.size();
    }
    state.counters["file_bytes"] = double(bytes);
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_EncodeView)->Unit(benchmark::kMillisecond);

// A frame is counted as the render plus the mapping of its colours to the game palette, both
// inside the loop; the palette and the output buffer are made once before it.
void BM_FlyoverFrame(benchmark::State& state) {
    Fixture& f = fixture();
    RenderOptions o;
    // A smaller picture at scale 0.35 with one sample per pixel.
    o.width = FlybyFrameW, o.height = FlybyFrameH, o.scale = 7.0 / 20.0, o.samples = 1;
    const Palette game = gamePalette();
    std::vector<uint8_t> frame(FlybyFilmFrameBytes);
    for (auto _ : state) {
        RenderOutput r;
        renderView(f.hole.terrain, f.camera(0), o, &r);
        mapToFixed(r.rgb.data(), FlybyFrameW, FlybyFrameH, game.data(), 33, 63, frame.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_FlyoverFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
