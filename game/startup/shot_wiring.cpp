// Start-up's wiring of the shot screen: the resident pictures it draws, its state.
#include "game/course/composite.h"
#include "game/shot/panels.h"
#include "game/shot/probe.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_screen.h"
#include "game/shot/shot_state.h"
#include "game/startup/startup.h"
#include "game/startup/startup_hooks.h"

void startupClearShotState() {
    resetShotScreenState();
    resetProbe();
    initShotPanels();
    resetShotPointer();
    resetInfoPanel();
    resetZoomEffects();
    BallSheet = residentData("balls.cmp");
    BallShadowSheet = residentData("ballshad.cmp");
}

void startupWireSprites() {
    setShotResources(residentData, residentSize);
}
