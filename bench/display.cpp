// The full-screen copy through the banks and one step of a fade.
#include "game/graphics/display.h"
#include "game/base/config.h"
#include "game/graphics/palette.h"
#include "pc/machine.h"

#include <benchmark/benchmark.h>
#include <vector>

// The library may call a benchmark function several times while it settles the iteration count,
// and three benchmarks share this machine, so the flag keeps the start to a single one. The flag
// is set last, after the video mode.
static void startMachine() {
    static bool started = false;
    if (started) return;
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    pcStart(argc, argv, nullptr);
    WriteWindow = ReadWindow = 0xA0000;
    BankFactor = 1;
    setVideoMode(0x100);
    started = true;
}

static void BM_ShowScreen(benchmark::State& state) {
    startMachine();
    std::vector<uint8_t> picture(ScreenBytes);
    // Neighbouring rows differ by 31 and values wrap at 256: pixel 640 gets 31, and pixel 6400
    // gets 310 - 256 = 54.
    for (size_t i = 0; i < picture.size(); i++) picture[i] = uint8_t(i * 31 / 640);
    for (auto _ : state) {
        showScreen(picture.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * ScreenBytes);
}
BENCHMARK(BM_ShowScreen);

static void BM_FadeStep(benchmark::State& state) {
    startMachine();
    uint8_t palette[PaletteBytes];
    // Keeps every component within 0 to 63, the range of a VGA palette.
    for (int i = 0; i < PaletteBytes; i++) palette[i] = uint8_t(i % 64);
    int level = 0;
    for (auto _ : state) {
        writePaletteScaled(palette, level);
        // Runs through the 33 even levels from 0 to 64, then 66 % 66 starts again at 0.
        level = (level + 2) % 66;
    }
}
BENCHMARK(BM_FadeStep);

static void BM_MenuFadeStep(benchmark::State& state) {
    startMachine();
    uint8_t palette[PaletteBytes];
    for (int i = 0; i < PaletteBytes; i++) palette[i] = uint8_t(i % 64);
    int level = 0;
    for (auto _ : state) {
        writeMenuPaletteScaled(palette, level);
        level = (level + 2) % 66;
    }
}
BENCHMARK(BM_MenuFadeStep);

BENCHMARK_MAIN();
