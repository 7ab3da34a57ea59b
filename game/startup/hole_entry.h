// `tarnek --hole N [--golfers A,B,...]`: one hole for a group through the round driver.
#pragma once

// The hole asked for on the command line, 0 for none.
extern int HoleEntryNumber;
// Takes "--hole N" and "--golfers A,B,..." (roster entries 1..74) out of the arguments;
// false when N is not 1..19 or a golfer is not an entry 1..74.
bool takeHoleArgument(int* argc, char** argv);
// Plays the hole, prints "Hole N: NAME S strokes (par P)" per golfer and ends through the
// normal exit.
[[noreturn]] void playHoleEntry(int hole);
