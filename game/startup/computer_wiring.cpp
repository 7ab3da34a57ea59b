// Start-up's wiring of the computer golfer: the shot screen it brings up while it thinks.
#include "game/computer/computer_shot.h"
#include "game/computer/thinking.h"
#include "game/course/composite.h"
#include "game/flight/shot_setup.h"
#include "game/results/round_state.h"
#include "game/shot/golfer.h"
#include "game/shot/shot_log.h"
#include "game/shot/shot_screen.h"
#include "game/shot/shot_state.h"
#include "game/startup/demo_entry.h"
#include "game/startup/startup_hooks.h"

// The golfer's anchor becomes the ball's screen point the shot screen's areas start from.
static void thinkingPlaceGolfer() {
    Shot.ballScreenX = Golfer.anchor.x;
    Shot.ballScreenY = Golfer.anchor.y;
}

// The screen shows the club and swing the decision has in hand so far.
static void thinkingShotScreen(int hole) {
    const int p = Round.currentPlayer;
    if (p >= 0 && p < RoundGolfers) Round.currentClub[p] = Turn.currentClub;
    Round.swingType = Turn.swingType;
    Shot.club = Turn.currentClub;
    if (golferPoseChanged()) placeGolfer(); // standing in the stance of that swing
    shotLogf("thinking set %d", GolferShown.animationNumber);
    refreshShotScreen(hole);
    if (demoInterrupted()) endDemo();
}

void startupWireComputer() {
    ThinkingHooks.placeGolfer = thinkingPlaceGolfer;
    ThinkingHooks.drawShotScreen = thinkingShotScreen;
}
