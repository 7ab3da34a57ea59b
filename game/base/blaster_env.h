// The sound card's settings from the BLASTER and ULTRASND environment variables.
#pragma once

#include <cstdint>

struct SoundEnvironment {
    uint16_t port, irq, dma;
};

// Each returns `start` with the fields its variable names replaced (unset: `start`).
SoundEnvironment parseBlasterVariable(SoundEnvironment start);
SoundEnvironment parseUltrasndVariable(SoundEnvironment start);
// The variable of a card chosen in golf.cfg: 1 Sound Blaster, 2 Gravis Ultrasound.
SoundEnvironment readSoundEnvironment(int card, SoundEnvironment start);
