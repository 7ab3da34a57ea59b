// WAV files: CD audio tracks in (PCM, 8 or 16 bits, mono or stereo), the machine's output out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

// Reads a WAV image as interleaved 16-bit stereo frames; false when it is not PCM audio.
bool pcParseWav(const uint8_t* data, size_t size, std::vector<int16_t>* stereo, uint32_t* rate);
bool pcReadWavFile(const char* hostPath, std::vector<int16_t>* stereo, uint32_t* rate);

// A 16-bit stereo WAV being written; the sizes in its header are kept up to date.
struct PcWavWriter {
    FILE* file = nullptr;
    uint64_t frames = 0;
    uint32_t rate = 0;
};
bool pcWavOpen(PcWavWriter& w, const char* hostPath, uint32_t rate);
void pcWavAppend(PcWavWriter& w, const int16_t* stereo, int frames);
void pcWavClose(PcWavWriter& w);
