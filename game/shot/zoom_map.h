// The zoom map screen: a window onto the hole's map, clouds, previews, the previous spot and
// placing the ball.
#pragma once

#include <cstdint>

#include "game/course/world.h"
#include "game/flight/shot_setup.h"

constexpr int ZoomWindowW = 122, ZoomWindowH = 160;

// World x/y <-> map pixel with the hole's zoom constants.
int32_t zoomMapX(int32_t worldX);
int32_t zoomMapY(int32_t worldY);
int32_t zoomWorldX(int32_t mapX);
int32_t zoomWorldY(int32_t mapY);
// The window's top left for the ball at map (bx, by), kept on the map.
void zoomWindowFor(int32_t bx, int32_t by, int32_t* left, int32_t* top);
// The point on the ball-to-pin line fixed by a map pixel (along the longer axis).
WorldPoint placeOnPinLine(const WorldPoint& ball, const WorldPoint& pin, int32_t mapX,
                          int32_t mapY);

struct ZoomMapState {
    int left, top; // window on the map
    int cloudsOn;
    int cloudX[6], cloudY[6];
    uint32_t lastTick;
};
extern ZoomMapState ZoomMap;

// The map decoded and the window placed at the golfer's ball, the clouds spread.
void openZoomWindow();
// 0 leave, 1 play from the previous position, 3 the ball was placed.
int zoomMapScreen(ShotSetup& shot);
// Draws the window (map through the view's colours, clouds, the ball).
void drawZoomWindow();
// One cloud step when more than 2 ticks have passed: 1 when the clouds moved.
int driftClouds();
