#include "game/round/round_sound.h"

#include "game/base/config.h"

// The sample calls go to the sound driver's playing functions once they exist (game/sound);
// until then a card present plays nothing.
static void play(const char*) {}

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
void roundWaitSound() {}
