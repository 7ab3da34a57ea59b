// Queued output (no callback thread): the machine renders in its own time and queues what is
// due; SDL plays it. SDL_AUDIODRIVER picks the driver (dummy and disk work without hardware).
#include "pc/sdl/sdl_audio.h"

#include "pc/backend.h"

#include <SDL.h>
#include <cstdio>

namespace {

SDL_AudioDeviceID Device = 0;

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
    Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!Device) {
        std::fprintf(stderr, "machine: no sound (%s)\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(Device, 0);
    return true;
}

void audioQueue(const int16_t* stereo, int frames) {
    if (Device) SDL_QueueAudio(Device, stereo, uint32_t(frames) * 4);
}

int audioQueued() {
    return Device ? int(SDL_GetQueuedAudioSize(Device) / 4) : 0;
}

void audioClose() {
    if (Device) SDL_CloseAudioDevice(Device);
    Device = 0;
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const PcAudioDevice SdlAudio = {audioOpen, audioQueue, audioQueued, audioClose};

} // namespace

const PcAudioDevice* pcSdlAudioDevice() {
    return &SdlAudio;
}
