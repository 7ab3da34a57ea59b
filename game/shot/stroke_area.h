// Where a click on the shot screen starts the stroke: the drawn golfer, the ground round his
// ball and the swing panel's hot area.
#pragma once

#include "game/shot/panel_layout.h"

// The box of the standing frame's pixels on the screen (w 0 when no set is loaded).
Rect standingGolferBox();
// An opaque pixel of the standing frame.
bool onGolferFigure(int x, int y);
bool onStrokeArea(int x, int y);
// Whether a 20 x 20 marker at (x, y) covers the golfer's box.
bool markerCoversGolfer(int x, int y);
