// Sound effects made in code: every one from a fixed seed, so builds repeat.
#pragma once

#include <cstdint>
#include <vector>

using Wave = std::vector<float>; // mono, -1..1

// Effects at `rate` Hz, each exactly `samples` long.
Wave synthBirds(int variant, int rate, int samples);
Wave synthWaves(int rate, int samples); // loops: its end runs into its start
Wave synthClubHit(int kind, int rate,
                  int samples); // 0 wood, 1 iron, 2 long chip, 3 short chip, 4 putt
Wave synthTreeHit(int rate, int samples);
Wave synthSplash(int rate, int samples);
Wave synthCupDrop(int rate, int samples);
Wave synthApplause(bool cheering, int rate, int samples);

// Deterministic noise source (the builder's own, not the game's generator).
struct SynthNoise {
    uint32_t state;
    float next();    // -1..1
    float uniform(); // 0..1
};
