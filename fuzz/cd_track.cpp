// A CD audio track (a WAV file on the disc) as the CD service loads it, then played.
#include "pc/mixer.h"
#include "pc/wav.h"

#include <cstdlib>

static PcMixer Mixer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<int16_t> frames;
    uint32_t rate = 0;
    if (!pcParseWav(data, size, &frames, &rate)) return 0;
    if (frames.size() % 2 || frames.size() > 2 * size || rate < 1000) std::abort();
    Mixer.music.frames.swap(frames);
    Mixer.music.rate = rate;
    Mixer.music.startFrame = 0;
    Mixer.music.on = true;
    int16_t out[2 * 512];
    pcMixRender(Mixer, 0, out, 512);
    pcMixRender(Mixer, 1000003, out, 512); // many loops on
    return 0;
}
