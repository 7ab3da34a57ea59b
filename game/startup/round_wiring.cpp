// Start-up's wiring of the round: the shot screen's and the replay's samples are the round's
// effects (resident samples, with the card and the effects switched on).
#include "game/round/round_sound.h"
#include "game/shot/shot_screen.h"
#include "game/startup/startup_hooks.h"

void startupWireRound() {
    setSampleHook(roundEffect);
}
