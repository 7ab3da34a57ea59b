// A stroke after the meter: the whole flight simulated, then played on screen.
#pragma once

#include <cstdint>

#include "game/course/world.h"
#include "game/flight/flight.h"
#include "game/flight/shot_setup.h"

struct StrokeResult {
    FlightOutcome outcome;
    int steps;        // FlightPath entries
    WorldPoint start; // the stroke's spot
    WorldPoint rest;  // where the ball stopped
    WorldPoint safe;  // last playable position
    StrokeInputs inputs;
};
extern StrokeResult LastStroke;

// launchBall and flyBall from the golfer's ball with the view's camera (nothing on screen).
StrokeResult simulateStroke(const ShotSetup& shot, int swingType, int32_t lie);
// Plays a simulated stroke in the view on screen: swing frames (7 cs apart, 10 for chips),
// the ball's flight step by step through the compositing, the fly-over window when `flyover`.
void replayStroke(const StrokeResult& stroke, bool flyover, int hole, int swingType);
// Whether a stroke qualifies for the fly-over window (long, from a tee camera, in play).
bool flyoverWanted(const StrokeResult& stroke, int camera, int format, int32_t restLie);
