// `tarnek --hole N [--golfers A,B,...] [--format F]`: one hole for a group through the round
// driver, by default as a practice hole (the driving range on hole 19).
#pragma once

// The hole asked for on the command line, 0 for none.
extern int HoleEntryNumber;
// Takes "--hole N", "--golfers A,B,..." (roster entries 1..74), "--format F" (2..26) and
// "--stroke-log FILE" (one line per stroke with the values given to the launch, for tests)
// out of the arguments; false when one of them is out of its range.
bool takeHoleArgument(int* argc, char** argv);
// Plays the hole, prints "Hole N: NAME S strokes (par P)" per golfer and ends through the
// normal exit.
[[noreturn]] void playHoleEntry(int hole);
