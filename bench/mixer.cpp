// The mixer: one second of output (22,050 stereo frames) with an effect, the CD music, both.
#include "pc/mixer.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

// Times pcMixRender on sound built in memory. setUp fills the shared Mixer with a sine effect and
// a sine music track, and the benchmark argument decides which of them is on. Each iteration then
// renders the next second into the same buffer.
static PcMixer Mixer;

static void setUp(bool effect, bool music) {
    Mixer.effect.on = effect;
    Mixer.effect.rate = 11025;
    Mixer.effect.length = 65000;
    for (uint32_t i = 0; i < Mixer.effect.length; i++)
        Mixer.effect.samples[i] = uint8_t(128 + 100 * std::sin(i * 0.25));
    Mixer.music.on = music;
    Mixer.music.rate = 22050;
    Mixer.music.frames.resize(2 * 22050 * 10);
    for (size_t i = 0; i < Mixer.music.frames.size(); i++)
        Mixer.music.frames[i] = int16_t(8000 * std::sin(double(i) * 0.01));
    Mixer.effectVolume = 80;
    Mixer.musicVolume = 70;
}

static void BM_MixOneSecond(benchmark::State& state) {
    // The argument is a bit mask, 1 for the effect and 2 for the music, so 3 turns on both.
    setUp(state.range(0) & 1, state.range(0) & 2);
    std::vector<int16_t> out(2 * PcMixRate);
    uint64_t frame = 0;
    for (auto _ : state) {
        // The start alternates between 0 and PcMixRate, inside the ten seconds of music.
        pcMixRender(Mixer, frame % (uint64_t(PcMixRate) * 2), out.data(), PcMixRate);
        frame += PcMixRate;
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * PcMixRate);
    state.SetLabel(state.range(0) == 1 ? "effect" : state.range(0) == 2 ? "music" : "both");
}
BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
