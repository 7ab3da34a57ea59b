// One hole of a format's round with its leaderboard and, after a stop, the dialog.
#pragma once

#include "game/roster/lineup.h"

// 1 when the launcher is to end (the hole was abandoned, or the player stopped the game).
int playFormatHole(int format, const LineUp& group, int hole, int round, bool leaderboard);
// The format's board scored, shown, and a stop handled; 1 when the game stops.
int boardAfterHole(int format, int nextHole);
// roundsPlayed + 1 and the round's strokes to every member's career, merged into PLAYERS.DAT.
void addRoundToCareers(const LineUp& group, int round);
