#include "game/sound/cd_audio.h"

// No track is started yet, so there is nothing to stop.
void stopCdAudio() {}
