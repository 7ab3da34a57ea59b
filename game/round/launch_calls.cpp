/*
 * Holds the table through which the format launchers reach the round driver and the result
 * screens, and restores its defaults.
 */
#include "game/round/launch_calls.h"

#include "game/results/between_rounds.h"
#include "game/results/leaderboard_screen.h"
#include "game/round/play_hole.h"

LaunchCallsRec LaunchCalls = {playHole, showLeaderboard, askContinue, showCupWinner};

void resetLaunchCalls() {
    LaunchCalls = {playHole, showLeaderboard, askContinue, showCupWinner};
}
