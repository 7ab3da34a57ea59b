#include "game/round/launch_seams.h"

#include "game/results/between_rounds.h"
#include "game/results/leaderboard_screen.h"
#include "game/round/hole_outcome.h"

static int abandonHole(LineUp, int, int, int) {
    return HoleAbandoned;
}
static void nothing() {}

LaunchSeamsRec LaunchSeams = {abandonHole, showLeaderboard, askContinue, showCupWinner, nothing};

void resetLaunchSeams() {
    LaunchSeams = {abandonHole, showLeaderboard, askContinue, showCupWinner, nothing};
}
