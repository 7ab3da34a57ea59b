// The sound card's and the CD drive's output: mixed in machine time, into a window backend's
// device, a WAV file, or nowhere (the voices still run at their rate).
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/mixer.h"
#include "pc/wav.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

enum Sink { SINK_NONE, SINK_DEVICE, SINK_WAV };

// Device output runs this far ahead of the machine, so a late frame does not starve it.
constexpr int DeviceLead = PcMixRate * 80 / 1000;
// A gap longer than this (the program did not run the machine) is not caught up on a device.
constexpr uint64_t DeviceCatchUpLimit = PcMixRate / 2;
constexpr int ChunkFrames = 2048;

struct AudioState {
    PcMixer mixer;
    uint64_t rendered = 0; // output frames done
    Sink sink = SINK_NONE;
    const PcAudioDevice* device = nullptr;
    PcWavWriter wav;
    int16_t chunk[2 * ChunkFrames];
};
AudioState Audio;

uint64_t frameNow() {
    return pcMicros() * PcMixRate / 1000000;
}

void toDevice(const int16_t* frames, int count) {
    int queued = Audio.device->queuedFrames();
    if (queued == 0) { // starting, or the device ran dry: give it its lead again
        static const int16_t silence[2 * DeviceLead] = {};
        Audio.device->queue(silence, DeviceLead);
    } else if (queued > 6 * DeviceLead) {
        return; // the device plays slower than the machine runs: drop rather than lag
    }
    Audio.device->queue(frames, count);
}

} // namespace

void pcSetAudioDevice(const PcAudioDevice* device) {
    if (!device && Audio.sink == SINK_DEVICE) {
        if (Audio.device && Audio.device->close) Audio.device->close();
        Audio.sink = SINK_NONE;
    }
    Audio.device = device;
}

void pcAudioStart() {
    pcAudioStop();
    Audio.mixer.effect.on = false;
    Audio.mixer.music.on = false;
    Audio.mixer.music.frames.clear();
    Audio.mixer.effectVolume = PcConfig.effectVolume;
    Audio.mixer.musicVolume = PcConfig.musicVolume;
    Audio.rendered = frameNow();
    Audio.sink = SINK_NONE;
    if (PcConfig.audio == PC_AUDIO_WAV) {
        if (pcWavOpen(Audio.wav, PcConfig.audioFile.c_str(), PcMixRate))
            Audio.sink = SINK_WAV;
        else
            std::fprintf(stderr, "machine: cannot write %s\n", PcConfig.audioFile.c_str());
    } else if (PcConfig.audio == PC_AUDIO_SDL && Audio.device && Audio.device->open(PcMixRate)) {
        Audio.sink = SINK_DEVICE;
    }
}

void pcAudioRun() {
    uint64_t now = frameNow();
    if (now <= Audio.rendered) return;
    if (Audio.sink == SINK_NONE) {
        Audio.rendered = now;
        return;
    }
    if (Audio.sink == SINK_DEVICE && now - Audio.rendered > DeviceCatchUpLimit)
        Audio.rendered = now - DeviceLead;
    while (Audio.rendered < now) {
        int n = int(std::min<uint64_t>(now - Audio.rendered, ChunkFrames));
        pcMixRender(Audio.mixer, Audio.rendered, Audio.chunk, n);
        if (Audio.sink == SINK_WAV)
            pcWavAppend(Audio.wav, Audio.chunk, n);
        else
            toDevice(Audio.chunk, n);
        Audio.rendered += uint64_t(n);
    }
}

void pcAudioStop() {
    pcAudioRun();
    if (Audio.sink == SINK_WAV) pcWavClose(Audio.wav);
    if (Audio.sink == SINK_DEVICE && Audio.device && Audio.device->close) Audio.device->close();
    Audio.sink = SINK_NONE;
}

void pcAudioStartEffect(const uint8_t* samples, uint32_t length, uint32_t rate) {
    pcAudioRun();
    PcEffectVoice& v = Audio.mixer.effect;
    length = std::min<uint32_t>(length, sizeof v.samples);
    std::memcpy(v.samples, samples, length);
    v.length = length;
    v.rate = rate;
    v.startFrame = Audio.rendered;
    v.on = true;
}

void pcAudioStopEffect() {
    pcAudioRun();
    Audio.mixer.effect.on = false;
}

bool pcAudioEffectPlaying(uint32_t* position) {
    const PcEffectVoice& v = Audio.mixer.effect;
    uint64_t at = pcMixSamplesAt(std::max(frameNow(), Audio.rendered), v.startFrame, v.rate);
    bool playing = v.on && at < v.length;
    if (position) *position = uint32_t(std::min<uint64_t>(at, v.length));
    return playing;
}

void pcAudioStartMusic(std::vector<int16_t>& frames, uint32_t rate) {
    pcAudioRun();
    PcMusicVoice& v = Audio.mixer.music;
    v.frames.swap(frames);
    v.rate = rate;
    v.startFrame = Audio.rendered;
    v.on = !v.frames.empty();
}

void pcAudioStopMusic() {
    pcAudioRun();
    Audio.mixer.music.on = false;
}

bool pcAudioMusicPlaying() {
    return Audio.mixer.music.on;
}
