#include "game/round/round_sound.h"

#include "game/base/config.h"
#include "game/shot/shot_screen.h"

// Through the shot screen's sample player (the sound subsystem registers it at start-up).
static void play(const char* sample) {
    playShotSample(sample);
}

void roundEffect(const char* sample) {
    if (SoundCard && EffectsOn) play(sample);
}
void roundEffectAtImpact(const char* sample) {
    if (SoundCard && EffectsOn) play(sample);
}
void roundRemark(const char* sample) {
    if (SoundCard && CommentaryOn) play(sample);
}
void roundSpool(const char* sample) {
    if (SoundCard) play(sample);
}
// The player registered so far starts samples and returns; there is nothing to wait for.
void roundWaitSound() {}
