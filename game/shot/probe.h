// The ground probe: a ring of about a yard on the ground of the view, with a downhill arrow.
#pragma once

#include <cstdint>

#include "game/flight/shot_setup.h"

struct ProbeState {
    int32_t mapTurn, mapTilt;
    int labelX, labelY; // -1: no label shown
    int segments;       // drawn segment pixels remembered
    int centreX, centreY;
    int lastPlayable;
};
extern ProbeState Probe;
void resetProbe();

// The probe point for the offsets (ground height), normal or preview mode.
WorldPoint probePoint(const ViewCamera& cam, const WorldPoint& ball, int32_t turn, int32_t tilt,
                      bool preview);
bool probePlayable(const WorldPoint& p);
// Steepness s and the downhill direction of the arrow (s = 1 on level ground).
int32_t probeSlope(const WorldPoint& p, FixedVec* down);

void drawProbe(const ShotSetup& shot, int32_t turn, int32_t tilt);
void eraseProbe();
// Icon 3: the probe follows keys, mouse and joystick while a button is held.
void groundProbe(const ShotSetup& shot);
