// The shot lab: one stroke through the game's own launch and flight, measured.
#pragma once

#include "game/course/world.h"
#include "game/flight/flight.h"

struct LabResult {
    int steps;
    FlightOutcome outcome;
    WorldPoint start, rest, safe, carryPoint;
    double carryYards, totalYards, apexFeet;
    int32_t restLie;
};

// Plays `stroke` from `start` (the golfer's record already set up) and measures it.
LabResult labStroke(const StrokeInputs& stroke, const WorldPoint& start, const ViewCamera* cam);
// A level map of fairway with a square of `lie` under the origin, loaded as the hole's map.
void labLevelMap(int32_t lie);

// Option words.
int labLie(const char* name);   // -1 unknown
int labSwing(const char* name); // -1 unknown
int labClub(const char* name);  // -1 unknown
