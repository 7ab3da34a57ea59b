#include "game/sound/cd_audio.h"

int MenuMusicCounter = 0;

// The CD service calls land with the sound work; until then no track starts, so the
// counter stays where the menus left it and a stop only resets it (whether music played or not).
void startCdAudio(int) {}

void stopCdAudio() {
    MenuMusicCounter = 0;
}
