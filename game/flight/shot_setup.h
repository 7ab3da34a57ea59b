// The stroke being prepared: what the shot screen or the computer golfer leaves for the launch.
#pragma once

#include <cstdint>

#include "game/course/camera.h"
#include "game/flight/flight.h"

// What the shot screen and the computer golfer answer for a turn.
enum ShotScreenResult {
    SHOT_PLAYED = 0,
    SHOT_STOP = 1,
    SHOT_PREVIOUS_SPOT = 2,
    SHOT_BALL_PLACED = 3,
    SHOT_COMPUTER = 255
};

struct ShotSetup {
    int32_t markers[4]; // flag top x, y; pin foot x, y (screen)
    int32_t ballScreenX, ballScreenY;
    int32_t club;
    int32_t power; // 16.16
    int32_t stance, spin;
    int32_t aimX, aimY; // world units / 1,024
    int32_t curl;
    ViewCamera camera;
};
extern ShotSetup Shot;

constexpr int32_t FullPower = 21 << 16;

// power 21.0, stance 3, spin 8, curl 0 (the rest stays).
void resetShotSetup(ShotSetup& shot);
// The launch's inputs from the record, with the turn's swing type and the lie under the ball.
StrokeInputs strokeFromSetup(const ShotSetup& shot, int swingType, int32_t lie);
