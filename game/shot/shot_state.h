// The shot screen's state for the stroke on screen, and the golfer standing at the ball.
#pragma once

#include <cstdint>

#include "game/course/camera.h"

struct ShotScreenState {
    int currentCamera;       // 0-based camera of the view on screen
    int32_t ballEyeDistance; // DepthUnits, also the golfer's distance
    int panelsHidden;
    int previewMode; // the zoom map shows a point: only icons 1 and 3
    int hole, format;
    int aimX, aimY; // aim marker's top left (its centre is the aimed point)
    int markerShown;
};
extern ShotScreenState ShotScreen;

struct GolferState {
    ScreenPoint anchor; // the ball's screen point the set was placed against
    ScreenPoint pos;    // top left of the frames
    int32_t offsetX, offsetY;
    int swingType; // of the loaded set
    int loaded;    // a set is in GolferFrames
    int shown;     // frame 0 stands on the display
};
extern GolferState Golfer;

void resetShotScreenState();

// Golfer record fields of the golfer on the tee (CurrentGolfer).
const char* currentGolferName();
bool golferCarries(int club);
bool golferLeftHanded();
int golferHoleStrokes();
