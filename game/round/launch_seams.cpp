#include "game/round/launch_seams.h"

#include "game/results/between_rounds.h"
#include "game/round/hole_outcome.h"

static int abandonHole(LineUp, int, int, int) {
    return HoleAbandoned;
}
static int goOn(int) {
    return 1;
}
static void nothing() {}

LaunchSeamsRec LaunchSeams = {abandonHole, goOn, askContinue, nothing, nothing};

void resetLaunchSeams() {
    LaunchSeams = {abandonHole, goOn, askContinue, nothing, nothing};
}
