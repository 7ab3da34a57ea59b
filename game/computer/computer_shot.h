// The computer golfer's decision: a plan, trial strokes around it, the choice, the swing
// error. The result goes into the stroke record the round driver launches.
#pragma once

#include <cstdint>

#include "game/course/camera.h"
#include "game/course/world.h"
#include "game/flight/flight.h"

constexpr int CandidateSlots = 257;

// One trial stroke.
struct ShotCandidate {
    int32_t club;
    int32_t power; // 16.16
    int32_t stance, spin;
    int32_t aimX, aimY; // horizontal aim, any length
    int32_t score;
};

// What the round driver knows about the turn that the decision reads, and the two values
// it hands back. The golfer himself is CurrentGolfer (ball, handicap, bag, strokes).
struct ComputerTurn {
    WorldPoint activeTee;
    int lostStreak;  // consecutive strokes out of play on this hole
    int format;      // the GameFormat being played
    int puttingMode; // the ball lies on the green or the outer green
    int swingType;   // in: the driver's (0 at the start of a turn); out: the decision's
    int currentClub; // out: the club in hand
};

// The plan of one decision.
struct ShotPlan {
    int32_t lowestClub, highestClub; // range for the lie, lowest index = longest club
    int32_t targetIndex;             // into Hole.TargetPoints
    int32_t planClub, planPower, planStance, planSpin;
    int32_t planReach;    // yards x 100
    int32_t planDistance; // full shots: yards x 100 to the target; putts: inches
    int32_t controlWidth;
    int32_t teeToPinInches, ballToPinInches;
};

// The search of one decision.
struct SearchState {
    ShotCandidate candidates[CandidateSlots]; // slot 0 holds the plan's aim first
    int candidateCount;                       // next free slot
    int bestCandidate;
    int32_t previousScore;
    int gotWorse, lastHoled;
    int32_t thinkingTicks;
    uint8_t lastTickByte;
    int32_t aimLength, aimDirection; // of candidate 0, direction in 1/512 turn
    int hole;                        // for the screen drawn while thinking
    int tick50Done, tick80Done;
    int trialFlights;     // flights flown, for measuring
    ShotCandidate chosen; // the best candidate before the swing error
};

extern ShotPlan Plan;
extern SearchState Search;
extern ComputerTurn Turn; // the decision's copy of the turn

// Every decision value to zero (tests).
void resetComputerDecision();

// Decides the stroke of CurrentGolfer: fills shot (club, power, stance, spin, aim, curl,
// swing type, lie) and turn.swingType / turn.currentClub. camera: the view on screen
// (null: nothing to hit). Always SHOT_PLAYED.
int computerShot(StrokeInputs& shot, int hole, int32_t lie, const ViewCamera* camera,
                 ComputerTurn& turn);

// The stages, each usable alone on the decision's state.
void clubRangeForLie(int32_t lie);
int chooseTargetPoint();
// The plan's target point: Hole.TargetPoints[targetIndex], the first when out of range.
const WorldPoint& planTarget();
void planPutt();
void planFullShot(int32_t lie);
void planPower(int column);
void searchShot(StrokeInputs& shot, int32_t lie, const ViewCamera* camera);
int32_t swingDraw();
void chooseCurl(StrokeInputs& shot);

// Trials (each one evaluateCandidate per stroke tried).
void directionFan(StrokeInputs& shot, int32_t lie, const ViewCamera* camera, int count, int step);
void tryPowers(StrokeInputs& shot, int32_t lie, const ViewCamera* camera);
void tryStances(StrokeInputs& shot, int32_t lie, const ViewCamera* camera);
void trySpins(StrokeInputs& shot, int32_t lie, const ViewCamera* camera);
// Plays the filled candidate in slot candidateCount and scores it; nothing when the table
// is full.
void evaluateCandidate(StrokeInputs& shot, int32_t lie, const ViewCamera* camera);

struct TrialResult {
    WorldPoint rest;
    int holed, outOfPlay, hitScenery;
    int32_t restLie; // ground type at rest
};
// One silent flight of `shot` from the golfer's ball; everything it changes is put back.
TrialResult trialFlight(const StrokeInputs& shot, int32_t lie, const ViewCamera* camera);

// Score bonus of the ground a trial comes to rest on.
int32_t lieBonus(int32_t groundType);
// Score of a trial result against the current plan.
int32_t scoreTrial(const TrialResult& r);
// Direction of an aim vector in 1/512 turn, as the search measures it.
int32_t aimDirectionOf(int32_t aimX, int32_t aimY, int32_t length);
