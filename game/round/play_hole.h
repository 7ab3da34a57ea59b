// The round driver: one hole for one group, by the rules of its format.
#pragma once

#include "game/roster/lineup.h"

// Strokes (penalties included) after which a golfer picks up: his ball counts as holed with
// that score, so that no hole goes on for ever (the driving range excepted).
constexpr int MostStrokesOnHole = 30;

// A HoleOutcome: HoleFinished, HoleSettled or MENU_TITLE.
int playHole(LineUp group, int format, int hole, int round);
// The ball back on the spot of the last stroke that stayed in play; 0.
int restorePreviousSpot(int player);

// Where a turn's stroke comes from: the shot screen for a human, computerShot for a computer
// golfer. Answers 0 play, 1 quit, 2 back to the previous spot, 3 no stroke, 255 (humans)
// let the computer play it. Both fill Shot.
struct StrokeSourceRec {
    int (*human)(int player, int hole, int format);
    int (*computer)(int player, int hole, int format);
};
extern StrokeSourceRec StrokeSource;
void resetStrokeSource();
