/*
 * Fills a table of four function pointers at program start and puts the same four back on request.
 */
#include "game/round/launch_seams.h"

#include "game/results/between_rounds.h"
#include "game/results/leaderboard_screen.h"
#include "game/round/play_hole.h"

LaunchSeamsRec LaunchSeams = {playHole, showLeaderboard, askContinue, showCupWinner};

void resetLaunchSeams() {
    LaunchSeams = {playHole, showLeaderboard, askContinue, showCupWinner};
}
