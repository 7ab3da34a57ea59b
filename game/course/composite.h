// Compositing the ball, its shadow and the golfer into the pre-rendered view.
#pragma once

#include <cstdint>

#include "game/course/camera.h"
#include "game/course/world.h"

constexpr int FlybyWindowLeft = 391, FlybyWindowRight = 635;
constexpr int FlybyWindowTop = 5, FlybyWindowBottom = 165;

enum BallCellMode { CELL_DRAW = 1, CELL_ERASE = 2, CELL_CAPTURE = 3 };
enum BallSheetId { SHEET_BALL = 0, SHEET_SHADOW = 1 };

// Ball sheets decoded at start-up: balls.cmp (30 wide, 10 sizes x 3 phases of 10 x 10) and
// ballshad.cmp (10 wide, one 10 x 10 cell per size). Null until loaded: nothing is drawn.
extern const uint8_t* BallSheet;
extern const uint8_t* BallShadowSheet;

// The golfer as compositing needs him (set with the golfer's frame sets).
struct GolferPlacement {
    int animationNumber; // 0..23
    int32_t shadowDrop, shadowShiftX, shadowShiftY;
    uint8_t shadowColour; // 31 male, 1 female
};
extern GolferPlacement GolferShown;

struct CompositeState {
    ScreenPoint ballScreen, shadowScreen;
    ScreenPoint ballDrawnAt, shadowDrawnAt;
    uint8_t ballSaveUnder[100], shadowSaveUnder[100];
    uint8_t restingBallUnder[100], restingShadowUnder[100];
    int ballSize;                         // 0..9
    int ballSpinPhase;                    // 0..2
    int32_t ballDistance, golferDistance; // DepthUnits
    int puttingMode;                      // the ball lies on the green or outergreen
};
extern CompositeState Scene;
void resetComposite(); // also GolferShown

void drawBallCell(int sheet, int32_t x, int32_t y, int mode, int size);
int32_t setBallSize(const WorldPoint& ball, const ViewCamera& cam);
int showBallStep(const WorldPoint& ball, const ViewCamera& cam);
