// The spread of a computer golfer's strokes round the chosen candidate that grows with his
// handicap. The trials know the flight exactly and the table's error alone leaves every
// golfer chipping and putting like a machine; this turns the aim and the power by normal
// draws whose spread is set per kind of stroke and handicap.
#pragma once

#include <cstdint>

#include "game/computer/computer_shot.h"

enum ScatterKind { ScatterFull = 0, ScatterChip = 1, ScatterPutt = 2 };

struct ScatterRow {
    int32_t aimBase, aimPerHandicap;     // spread of the aim, 1/1000 radian
    int32_t powerBase, powerPerHandicap; // spread of the power, 1/1000
};
extern const ScatterRow ScatterTable[3];
// Percent of the table's spread used (100; 0 plays the strokes as chosen, for measuring).
extern int ScatterPercent;

// Kind of stroke by swing type.
int scatterKind(int swingType);
// Turns b's aim and scales its power by two NormalTable draws (aim first).
void handicapScatter(ShotCandidate& b, int kind, int handicap);
