// Ball flight: launch, flight with drag, spin and wind, bounce, roll, scenery, the hole.
#pragma once

#include <cstdint>

#include "game/course/camera.h"
#include "game/course/world.h"
#include "game/graphics/flyby.h"

constexpr int MaxFlightSteps = 1500;
constexpr int FlybyTrailEntries = FlybyDotSteps; // the fly-over's dot, step by step

// Playing conditions chosen on the conditions screen.
struct FlightConditions {
    int32_t windStrength;   // percent, 0..200, default 100
    int32_t groundFirmness; // -5..+5, default 0
};
extern FlightConditions Conditions;
void resetConditions();

// The flight state, one for the program (trial flights save and restore it).
struct BallFlightState {
    FixedVec velocity; // world units per half step
    int32_t sideSpin, backSpin;
    int32_t rollFactor;        // 1/500ths
    int32_t bounceFactor;      // percent
    WorldPoint safeHistory[3]; // last three playable positions, oldest first
    int32_t groundHeight;      // DepthUnits, under the ball
    int32_t loft, powerFactor; // from clubLieFactors at launch
    int32_t pullCount;         // k of the holing pull, 1 at the start of a flight
};
extern BallFlightState BallFlight;
void resetBallFlight();

// The stroke as the shot screen or the computer golfer leaves it.
struct StrokeInputs {
    int club;
    int32_t power;  // 16.16, default 21.0
    int32_t stance; // 3 square
    int32_t spin;   // 8 none
    int32_t aimX, aimY;
    int32_t curl;
    int swingType;
    int32_t lie; // ground type under the ball before the stroke
};
StrokeInputs defaultStroke(); // driver, 21.0, square, no spin, aim +y, full swing, tee

// The recorded flight.
extern WorldPoint FlightPath[MaxFlightSteps];
extern int32_t FlybyTrail[FlybyTrailEntries + 1];
extern int FlybyTrailCount;

struct FlightOutcome {
    int holed;
    int unplayable; // the last step was over out of bounds, water or off the map
    int hitScenery; // some step touched scenery in the view
};

// Ground table: rollFactor (with the firmness term) and bounceFactor of a ground type.
void groundFactors(int32_t type, int32_t* rollFactor, int32_t* bounceFactor);

FixedVec launchBall(const StrokeInputs& stroke);
// Starts a flight from `start`: safe position and the safe history at the start, k = 1.
void beginFlight(const WorldPoint& start, WorldPoint* safe);
// Runs the flight to rest. cam null: no view, nothing to hit. record: FlightPath and the
// fly-over trail are written (the trail is cleared first). onStep, when given, is called
// after every step (the computer golfer watches the clock while its trials fly).
FlightOutcome flyBall(FixedVec* v, int maxSteps, const ViewCamera* cam, WorldPoint* ball,
                      WorldPoint* safe, int* step, bool record, void (*onStep)() = nullptr);
int stepBall(WorldPoint* pos, FixedVec* v, WorldPoint* safe, int32_t* groundHeight);
FixedVec bounceBall(FixedVec v, const FixedVec& n, int32_t type);
FixedVec slopeRoll(FixedVec v, const FixedVec& n);
FixedVec rollFriction(FixedVec v);
FixedVec airStep(FixedVec v);
int hitsScenery(const WorldPoint& ball, const ViewCamera& cam, int32_t groundHeight);
