// The generated score of a golfer whose strokes are not played out.
#pragma once

#include <cstdint>

// Strokes 1..10 for PlayerIndex `player` on hole 1..18, one NormalTable draw.
int statisticalHoleScore(int player, int hole);
// The same for a given handicap and draw x (16.16).
int holeScoreFor(int handicap, int hole, int32_t x);
