/*
 * Decides when the replay of a long stroke cuts to a view of the landing area, and makes that cut.
 * landingStepFor works only from the flight length and the stroke's flags. landingViewSwitch fades
 * the picture down, picks a camera, redraws the scene and updates the positions in Scene and Shot,
 * so later drawing must use the camera it returns.
 */
#include "game/round/landing_view.h"

#include "game/base/buffers.h"
#include "game/base/game_formats.h"
#include "game/course/composite.h"
#include "game/course/hole.h"
#include "game/flight/shot_setup.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/results/round_state.h"
#include "game/shot/shot_resources.h"

#include <algorithm>

int landingStepFor(int steps, int lastShotInches, int format, bool outOfPlay, bool inWater,
                   bool landingViewOn, bool flybyRuns) {
    if (lastShotInches < 1440 || format == GF_DRIVING_RANGE || outOfPlay || inWater ||
        !landingViewOn || flybyRuns)
        return 0;
    // A flight of 400 steps switches at step 200; one of 250 would give 50, which is raised to
    // 110. With 110 steps or fewer the switch would not fall inside the flight, so the answer is
    // 0.
    const int step = std::max(steps - 200, 110);
    return step < steps ? step : 0;
}

// The cup into the picture of a green view, its non-zero pixels only.
static void stampHoleCup(const ViewCamera& view) {
    const uint8_t* cup = shotPicture("hole.cmp");
    if (!cup) return;
    ScreenPoint p = projectPoint(Round.pinPosition, view);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 15; x++) {
            // The 15 by 5 cell is centred on the projected pin: columns p.x - 7 to p.x + 7, rows
            // p.y - 2 to p.y + 2. Each pixel is tested alone, so a cup at the screen's edge is
            // clipped and does not wrap into the next row.
            const int sx = p.x - 7 + x, sy = p.y - 2 + y;
            const uint8_t c = cup[y * 15 + x];
            if (c && sx >= 0 && sx < ScreenWidth && sy >= 0 && sy < ScreenHeight)
                ScreenArray[sy * ScreenWidth + sx] = c;
        }
}

ViewCamera landingViewSwitch(const WorldPoint& strokeSpot, const WorldPoint& safePosition,
                             int currentCamera, int hole, int nearGreen) {
    for (int i = 0; i < 6; i++) {
        waitRetrace();
        fadeOutStep(GamePalette);
    }
    const int cam = nearGreen ? chooseFlyoverCamera(safePosition, strokeSpot, currentCamera)
                              : chooseCamera(safePosition, 0, currentCamera);
    ViewCamera view = buildCamera(cam);
    // The picture on screen already fits, so only the palette comes back; Scene and Shot keep
    // their values.
    if (cam == currentCamera) {
        fadeIn(GamePalette);
        return view;
    }
    loadView(cam, hole);
    if (cam + 1 >= Hole.firstGreenCamera) stampHoleCup(view);
    showScreen(ScreenArray);
    drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_CAPTURE, Scene.ballSize);
    drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_CAPTURE,
                 Scene.ballSize);
    // Ball and golfer both get the distance from the stroke spot to the new eye.
    Scene.ballDistance = Scene.golferDistance = eyeDistance(strokeSpot, view.eye);
    ScreenPoint anchor = projectPoint(strokeSpot, view);
    Shot.ballScreenX = anchor.x - 20;
    Shot.ballScreenY = anchor.y - 20;
    fadeIn(GamePalette);
    return view;
}
