// The aim marker (20 x 20, its centre the aimed point) and aiming with it.
#pragma once

#include <cstdint>

#include "game/course/world.h"
#include "game/flight/shot_setup.h"

void drawAimMarker();
void removeAimMarker();
// Marker to the pin (or the screen centre when the pin is off screen), aim vector with it.
void aimAtPin(ShotSetup& shot);
// The length of an aim vector (truncated).
int32_t aimLength(int32_t aimX, int32_t aimY);
// The ground point on the aim line, `reach` (world units / 1,024) from the ball, on the screen;
// (1000, 1000) for an aim without a direction. The aim vector may have any length.
ScreenPoint aimLinePoint(const WorldPoint& ball, int32_t aimX, int32_t aimY, int32_t reach,
                         const ViewCamera& cam);
// A stroke the player did not aim himself shown before the swing: the marker on its aim line
// `reach` from the ball (left where it is when that point is off the screen), the golfer in
// the stance of its swing type and direction.
void showChosenStroke(const ShotSetup& shot, int32_t reach);
// One aiming step with the pointer at (px, py).
void aimAtPointer(ShotSetup& shot);
