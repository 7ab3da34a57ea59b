// The window's present paths on the processor: the renderer path expands the frame into its
// texture (the renderer scales it), the surface path expands and scales in one pass. Prints
// the ratios between them after the runs.
#include "pc/internal.h"
#include "pc/sdl/sdl_layout.h"
#include "pc/sdl/sdl_scaler.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Compares the cost of expanding a 256-colour frame with that of expanding and scaling it. The
// runs share one synthetic frame, and surface() is the common loop of the two scaling runs.
// RatioReporter stores the time of each finished run by name, and main divides those times once
// all runs are over.
constexpr int FrameW = 640, FrameH = 400;
constexpr int TextureW = 640, TextureH = 480;
constexpr int ScreenW = 1920, ScreenH = 1080;
constexpr int Scale = 2;

struct Frame {
    std::vector<uint8_t> pixels;
    uint32_t colours[256];
    Frame() : pixels(size_t(FrameW) * FrameH) {
        for (size_t i = 0; i < pixels.size(); i++) pixels[i] = uint8_t(i * 31 / 640 + i % 7);
        // The top byte stays full, c goes into two of the others and 255 - c between them: c = 1
        // gives 0xFF01FE01.
        for (uint32_t c = 0; c < 256; c++) colours[c] = 0xFF000000u | c << 16 | (255 - c) << 8 | c;
    }
};
const Frame& frame() {
    static const Frame f;
    return f;
}

void BM_RendererExpand(benchmark::State& state) {
    std::vector<uint32_t> texture(size_t(TextureW) * TextureH);
    for (auto _ : state) {
        pcSdlExpandFrame(frame().pixels.data(), FrameW, FrameH, frame().colours, texture.data(),
                         TextureW);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RendererExpand);

void surface(benchmark::State& state, int outW, int outH, PcSdlRect shown) {
    std::vector<uint32_t> out(size_t(outW) * outH);
    for (auto _ : state) {
        pcSdlScaleFrame(frame().pixels.data(), FrameW, FrameH, frame().colours, out.data(), outW,
                        shown);
        benchmark::ClobberMemory();
    }
    // Counts only the shown rectangle, not the whole surface: 1280 x 800 gives 1,024,000.
    state.counters["pixels"] = double(shown.w) * shown.h;
}

void BM_SurfaceScale2(benchmark::State& state) {
    surface(state, FrameW * Scale, FrameH * Scale, PcSdlRect{0, 0, FrameW * Scale, FrameH * Scale});
}
BENCHMARK(BM_SurfaceScale2);

// 640 x 400 shown at 4:3, the largest that fits the screen.
void BM_SurfaceFit1080(benchmark::State& state) {
    int pw, ph;
    pcSdlPresentSize(FrameW, FrameH, true, &pw, &ph);
    surface(state, ScreenW, ScreenH, pcSdlPlace(ScreenW, ScreenH, pw, ph, PC_SCALE_FIT));
}
BENCHMARK(BM_SurfaceFit1080);

// Keeps each run's time for the ratios.
struct RatioReporter : benchmark::ConsoleReporter {
    // CPU time per iteration, keyed by benchmark name. The values come in the run's own time unit,
    // so ratios hold only while the compared runs use the same one.
    std::map<std::string, double> nanos;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Aggregate rows such as means are left out; with repetitions the last one overwrites the
        // earlier ones.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) nanos[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* a, const char* b) {
        // A run left out by a filter has no entry, so its ratio is not printed. The counts are
        // tested first because operator[] would insert a zero.
        if (!reporter.nanos.count(a) || !reporter.nanos.count(b) || reporter.nanos[b] <= 0) return;
        std::printf("%-20s / %-20s %6.2f\n", a, b, reporter.nanos[a] / reporter.nanos[b]);
    };
    ratio("BM_SurfaceScale2", "BM_RendererExpand");
    ratio("BM_SurfaceFit1080", "BM_RendererExpand");
    ratio("BM_SurfaceFit1080", "BM_SurfaceScale2");
    benchmark::Shutdown();
    return 0;
}
