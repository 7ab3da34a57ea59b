// Linear interpolation of each voice to the output rate, summed with the volumes, clipped.
#include "pc/mixer.h"

#include <algorithm>
#include <cstring>

// Mixes one 8-bit effect and one looping 16-bit stereo track into 16-bit stereo at PcMixRate. A
// voice's position is worked out from the absolute output frame and the voice's start frame, so
// nothing is kept between calls, and pcMixSamplesAt can tell from the same count how far a voice
// has got. pcMixRender adds both voices into 32-bit sums and clips once at the end.
uint64_t pcMixSamplesAt(uint64_t frame, uint64_t startFrame, uint32_t rate) {
    if (frame <= startFrame) return 0;
    return (frame - startFrame) * rate / PcMixRate;
}

// 16.16 fixed-point position of a voice at output frame `frame`.
static uint64_t position(uint64_t frame, uint64_t startFrame, uint32_t rate) {
    if (frame <= startFrame) return 0;
    // The product must stay below 2^48 before the shift: at a rate of 44100, about 6.3 billion
    // frames.
    return ((frame - startFrame) * rate << 16) / PcMixRate;
}

static void addEffect(const PcEffectVoice& v, int volume, uint64_t first, int32_t* acc, int count) {
    if (!v.on || v.length == 0 || volume <= 0) return;
    const uint64_t step = (uint64_t(v.rate) << 16) / PcMixRate;
    const uint64_t end = uint64_t(v.length) << 16;
    int i = 0;
    // Skips the frames before the start; if the voice starts after this chunk, i equals count and
    // the loop doesn't run.
    if (first < v.startFrame) i = int(std::min<uint64_t>(v.startFrame - first, uint64_t(count)));
    uint64_t pos = position(first + uint64_t(i), v.startFrame, v.rate);
    const int32_t gain = volume * 256 / 100; // 8.8 fixed point, samples become 16 bits
    for (; i < count && pos < end; i++, pos += step) {
        uint32_t at = uint32_t(pos >> 16), frac = uint32_t(pos & 0xFFFF);
        int32_t a = int32_t(v.samples[at]) - 128;
        int32_t b = at + 1 < v.length ? int32_t(v.samples[at + 1]) - 128 : a;
        // Halfway between 10 and 20 this gives 3840, which is 15 x 256.
        int32_t s = (a * 65536 + (b - a) * int32_t(frac)) >> 8; // 16-bit range
        int32_t out = s * gain >> 8;
        acc[2 * i] += out;
        acc[2 * i + 1] += out;
    }
}

static void addMusic(const PcMusicVoice& v, int volume, uint64_t first, int32_t* acc, int count) {
    const uint64_t frames = v.frames.size() / 2;
    if (!v.on || frames == 0 || volume <= 0) return;
    const uint64_t step = (uint64_t(v.rate) << 16) / PcMixRate;
    const uint64_t loop = frames << 16;
    int i = 0;
    if (first < v.startFrame) i = int(std::min<uint64_t>(v.startFrame - first, uint64_t(count)));
    uint64_t pos = position(first + uint64_t(i), v.startFrame, v.rate) % loop;
    const int32_t gain = volume * 256 / 100;
    const int16_t* f = v.frames.data();
    for (; i < count; i++) {
        // The last frame is interpolated towards the first, as the track loops.
        uint64_t at = pos >> 16, next = at + 1 < frames ? at + 1 : 0;
        int32_t frac = int32_t(pos & 0xFFFF);
        for (int c = 0; c < 2; c++) {
            int32_t a = f[2 * at + uint64_t(c)], b = f[2 * next + uint64_t(c)];
            // 64 bits, since a difference of 65535 times the fraction can overflow 32.
            int32_t s = a + int32_t((int64_t(b - a) * frac) >> 16);
            acc[2 * i + c] += s * gain >> 8;
        }
        pos += step;
        if (pos >= loop) pos %= loop; // a track shorter than one step wraps more than once
    }
}

void pcMixRender(const PcMixer& m, uint64_t first, int16_t* out, int count) {
    constexpr int Chunk = 1024;
    int32_t acc[2 * Chunk];
    for (int done = 0; done < count; done += Chunk) {
        // 2500 frames are done as 1024, 1024 and 452. Positions are worked out anew for each
        // chunk, so the rounding of step doesn't build up.
        int n = std::min(Chunk, count - done);
        std::memset(acc, 0, sizeof(int32_t) * size_t(2 * n));
        addEffect(m.effect, m.effectVolume, first + uint64_t(done), acc, n);
        addMusic(m.music, m.musicVolume, first + uint64_t(done), acc, n);
        for (int i = 0; i < 2 * n; i++)
            out[2 * done + i] = int16_t(std::clamp(acc[i], int32_t(-32768), int32_t(32767)));
    }
}
