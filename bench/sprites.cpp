// Text and sprite drawing on the banked display.
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/graphics/display.h"
#include "game/graphics/menu_area.h"
#include "game/graphics/sprite.h"
#include "game/graphics/text.h"
#include "pc/machine.h"

#include <benchmark/benchmark.h>

#include <vector>

// Times one text line and two ways of drawing a 64 x 64 sprite, all placed across a bank edge.
// Every run calls startDisplay first; it starts the machine only once but sets the bank values,
// the video mode and a synthetic font each time. The bank values are set before the mode.
static void startDisplay() {
    static bool started = false;
    if (!started) {
        int argc = 1;
        char* argv[] = {(char*)"bench", nullptr};
        pcStart(argc, argv, nullptr);
        started = true;
    }
    WriteWindow = ReadWindow = 0xA0000;
    BankFactor = 1;
    setVideoMode(0x100);
    ensureWorkBuffers();
    for (int i = 0; i < FontImageBytes; i++) FontImage[i] = uint8_t(i % 7 == 0 ? 0 : 100 + i % 50);
}

static void BM_DrawTextLine(benchmark::State& state) {
    startDisplay();
    MenuArea area{20, 95, 600, 20}; // lines 95..109: across the first bank edge
    const char* line = "Hole 12  Par 4  305 Yds to the pin, wind 12 mph";
    int pixels = 0;
    for (auto _ : state) {
        int end = drawText(area, 9, 0, 0, line);
        pixels = end * 15;
        benchmark::DoNotOptimize(end);
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_DrawTextLine);

static void BM_DrawSprite64(benchmark::State& state) {
    startDisplay();
    std::vector<uint8_t> frames(64 * 64);
    // Zeros fall on every ninth byte; as 64 % 9 is 1, they move one column left per row.
    for (size_t i = 0; i < frames.size(); i++) frames[i] = uint8_t(i % 9 == 0 ? 0 : 64 + i % 190);
    SpriteDesc d{};
    d.frames = frames.data();
    d.originX = 230;
    d.originY = 80; // lines 80..143 cross into bank 1
    d.width = 64;
    d.height = 64;
    for (auto _ : state) drawSprite(d);
    state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_DrawSprite64);

// Same pixels and position as BM_DrawSprite64, so the two times can be compared.
static void BM_DrawSpriteBehind64(benchmark::State& state) {
    startDisplay();
    std::vector<uint8_t> frames(64 * 64);
    for (size_t i = 0; i < frames.size(); i++) frames[i] = uint8_t(i % 9 == 0 ? 0 : 64 + i % 190);
    SpriteDesc d{};
    d.frames = frames.data();
    d.originX = 230;
    d.originY = 80;
    d.width = 64;
    d.height = 64;
    for (auto _ : state) drawSpriteBehind(d);
    state.SetItemsProcessed(state.iterations() * 64 * 64);
}
BENCHMARK(BM_DrawSpriteBehind64);

BENCHMARK_MAIN();
