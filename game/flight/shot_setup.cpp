/*
 * Resets a prepared stroke to neutral values and copies it into the inputs of the launch.
 */
#include "game/flight/shot_setup.h"

ShotSetup Shot;

void resetShotSetup(ShotSetup& shot) {
    shot.power = FullPower;
    shot.stance = 3;
    shot.spin = 8;
    shot.curl = 0;
}

StrokeInputs strokeFromSetup(const ShotSetup& shot, int swingType, int32_t lie) {
    // s starts uninitialized, so every field must be set here.
    StrokeInputs s;
    s.club = shot.club;
    s.power = shot.power;
    s.stance = shot.stance;
    s.spin = shot.spin;
    s.aimX = shot.aimX;
    s.aimY = shot.aimY;
    s.curl = shot.curl;
    s.swingType = swingType;
    s.lie = lie;
    return s;
}
