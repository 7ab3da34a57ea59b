#include "game/round/launch_seams.h"

#include "game/results/between_rounds.h"
#include "game/round/play_hole.h"

static int goOn(int) {
    return 1;
}
static void nothing() {}

LaunchSeamsRec LaunchSeams = {playHole, goOn, askContinue, nothing};

void resetLaunchSeams() {
    LaunchSeams = {playHole, goOn, askContinue, nothing};
}
