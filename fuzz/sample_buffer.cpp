// A sample buffer as the sound driver reads and plays it: a header whose length points past
// the buffer must not take the driver past it.
#include "pc/mixer.h"
#include "pc/sound_format.h"

#include <cstdlib>
#include <cstring>

static PcMixer Mixer;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PcSampleView view;
    if (!pcReadSampleBuffer(data, size, &view)) return 0;
    if (view.samples < data || view.samples + view.length > data + size) std::abort();
    if (view.rate < PcSampleMinRate || view.length > sizeof Mixer.effect.samples) std::abort();
    std::memcpy(Mixer.effect.samples, view.samples, view.length);
    Mixer.effect.length = view.length;
    Mixer.effect.rate = view.rate;
    Mixer.effect.startFrame = 0;
    Mixer.effect.on = true;
    int16_t out[2 * 512];
    for (uint64_t frame = 0; frame < 4096; frame += 512) pcMixRender(Mixer, frame, out, 512);
    // and its end, wherever that lands
    uint64_t last = uint64_t(view.length) * PcMixRate / view.rate;
    pcMixRender(Mixer, last > 256 ? last - 256 : 0, out, 512);
    return 0;
}
