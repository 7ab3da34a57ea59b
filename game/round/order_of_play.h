// Who plays next: the farthest ball, the one-ball sides in turn, the greensome drives.
#pragma once

#include "game/roster/lineup.h"

constexpr int NoGolfer = -1;      // every member has holed out
constexpr int AbandonGolfer = -2; // the greensome drive choice was left with its quit button

int nextFarthest(const LineUp& group);
int nextAlternate(const LineUp& group);
int nextGreensome(const LineUp& group);

// The drive choice nextGreensome runs once per hole: 1 done, MENU_TITLE quit. The screen by
// default.
extern int (*GreensomeChoice)(const LineUp& group);
void resetGreensomeChoice();
