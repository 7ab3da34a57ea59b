// The line-up screens: the field of a format picked from the roster.
#pragma once

#include "game/roster/lineup.h"

// Whether a menu number is one of the fifteen line-up screens.
bool isLineUpScreen(int screen);
// The format a line-up screen fills, the screen its start goes to, and whether a field of
// `count` golfers may start (0 for a number that is no line-up screen).
int lineUpFormat(int screen);
int lineUpStartScreen(int screen);
bool lineUpMayStart(int screen, int count);
// Runs the screen; the number of the next screen.
int runLineUp(int screen);

// The pairs formats' rule over a field: a pair with a human plays on the course, and the
// second of a pair follows the first.
void applyPairRule(LineUp& group);
// The golfer added to the field (ignored when already in it or the field is full): true
// when it was added.
bool addToLineUp(LineUp& group, int player);
// Member `at` taken out and the gap closed; pairs take out the pair of `at` (or the last
// member alone when it has no partner).
void removeFromLineUp(LineUp& group, int at, bool pairs);
