// The shot screen: a human golfer looks, aims, chooses and swings.
#pragma once

#include <cstdint>

#include "game/flight/shot_setup.h"

// The stroke for the golfer in CurrentGolfer, with the view ShotScreen.currentCamera (set
// by the caller, or by setView) already built. The caller has set Round (pin, lie values,
// swing type, putting mode) and ShotSetup's stroke fields.
int shotScreen(ShotSetup& shot, int hole, int format);
// Shows camera ShotScreen.currentCamera for the current golfer (loads the view).
void setView();
void refreshShotScreen(int hole);
// The ball as the golfer addresses it in this view: raised to the ground he stands on (about
// 3 units to the viewer's left), then above a bank that hides it.
WorldPoint standingBall(WorldPoint ball, const ViewCamera& cam);

// The lie icon: icon 0's picture for the ground type under the ball.
void showLieIcon(int32_t lie);
const char* liePictureName(int32_t lie);
// The flag top and pin foot in the view, and the flag box.
void placePinMarkers(const ViewCamera& cam);
