#include "game/sound/effects.h"

#include "game/base/config.h"
#include "game/sound/sound.h"

// Effects are resident samples (start-up read them); the remarks and the notice's sounds are
// spooled from the disc and have ended when the spooling returns.
constexpr int NoEffect = -1;

struct EffectsState {
    int playing = NoEffect; // the resident effect started last, until it is waited for
};
static EffectsState Effects;

void resetEffects() {
    Effects = EffectsState{};
}

static void playResident(const char* sample) {
    const int k = residentSampleIndex(sample);
    if (k < 0)
        spoolSample(sample);
    else if (playResidentSample(k, 1) != 255)
        Effects.playing = k;
}

void playEffect(const char* sample) {
    if (SoundCard && EffectsOn) playResident(sample);
}
void playRemark(const char* sample) {
    if (SoundCard && CommentaryOn) spoolSample(sample);
}
void spoolEffect(const char* sample) {
    if (SoundCard) spoolSample(sample);
}
void waitEffectEnd() {
    // A spooled remark has ended already; a resident effect (the ball in the cup) may not.
    if (SoundCard && Effects.playing != NoEffect) waitResidentSampleEnd(Effects.playing);
    resetEffects();
}
