// The landing view switch: part-way through a long stroke's replay, the view of where the
// ball comes down.
#pragma once

#include "game/course/camera.h"
#include "game/course/world.h"

// The view now on screen (the current one when no better camera shows the landing area).
ViewCamera landingViewSwitch(const WorldPoint& strokeSpot, const WorldPoint& safePosition,
                             int currentCamera, int hole, int nearGreen);
// The replay step of the switch for a flight of `steps`, or 0 when it does not happen.
int landingStepFor(int steps, int lastShotInches, int format, bool outOfPlay, bool inWater,
                   bool landingViewOn, bool flybyRuns);
