// Queued output (no callback thread): the machine renders in its own time and queues what is
// due; SDL plays it. SDL_AUDIODRIVER picks the driver (dummy and disk work without hardware).
#include "pc/sdl/sdl_audio.h"

#include "pc/backend.h"
#include "pc/internal.h"

#include <SDL.h>
#include <cstdio>

namespace {
constexpr int ChunkFrames = 4096;

struct AudioState {
    SDL_AudioDeviceID device = 0;
    int16_t scaled[ChunkFrames * 2]; // samples at the window's volume
};
AudioState Audio;

bool audioOpen(int rate) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "machine: no sound (%s)\n", SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    Audio.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!Audio.device) {
        std::fprintf(stderr, "machine: no sound (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(Audio.device, 0);
    return true;
}

// The window's volume and mute apply to everything it plays (machine.cfg master, mute).
void audioQueue(const int16_t* stereo, int frames) {
    if (!Audio.device) return;
    int gain = PcConfig.muted ? 0 : PcConfig.masterVolume;
    if (gain == PcMaxVolume) {
        SDL_QueueAudio(Audio.device, stereo, uint32_t(frames) * 4);
        return;
    }
    while (frames > 0) {
        int n = frames < ChunkFrames ? frames : ChunkFrames;
        for (int i = 0; i < n * 2; i++) Audio.scaled[i] = int16_t(stereo[i] * gain / PcMaxVolume);
        SDL_QueueAudio(Audio.device, Audio.scaled, uint32_t(n) * 4);
        stereo += n * 2;
        frames -= n;
    }
}

int audioQueued() {
    return Audio.device ? int(SDL_GetQueuedAudioSize(Audio.device) / 4) : 0;
}

void audioClose() {
    if (Audio.device) SDL_CloseAudioDevice(Audio.device);
    Audio.device = 0;
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const PcAudioDevice SdlAudio = {audioOpen, audioQueue, audioQueued, audioClose};

} // namespace

const PcAudioDevice* pcSdlAudioDevice() {
    return &SdlAudio;
}

void pcSdlAudioHold(bool hold) {
    if (Audio.device) SDL_PauseAudioDevice(Audio.device, hold ? 1 : 0);
}
