// The sound card's and the CD drive's output mixed into one 16-bit stereo stream.
#pragma once

#include <cstdint>
#include <vector>

constexpr int PcMixRate = 22050; // output frames a second

// An effect voice: one buffer of unsigned 8-bit mono samples (the sound card plays one at a
// time). Copied in when it starts, so the program may refill its buffer meanwhile.
struct PcEffectVoice {
    uint8_t samples[65536];
    uint32_t length = 0;
    uint32_t rate = 0;
    uint64_t startFrame = 0; // output frame of sample 0
    bool on = false;
};

// The CD audio voice: a track as interleaved 16-bit stereo frames at its own rate, looping.
struct PcMusicVoice {
    std::vector<int16_t> frames; // left, right, left, right, ...
    uint32_t rate = 0;
    uint64_t startFrame = 0;
    bool on = false;
};

struct PcMixer {
    PcEffectVoice effect;
    PcMusicVoice music;
    int effectVolume = 100; // 0..100
    int musicVolume = 100;
};

// Input samples reached by output frame `frame` of a voice started at `startFrame` with
// `rate` samples a second (0 before it starts).
uint64_t pcMixSamplesAt(uint64_t frame, uint64_t startFrame, uint32_t rate);

// Renders output frames first .. first + count - 1 into out (2 x count values).
void pcMixRender(const PcMixer& mixer, uint64_t first, int16_t* out, int count);
