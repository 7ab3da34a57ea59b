// `tarnek --hole N`: one hole as a practice round for the first human golfer (or "Practice").
#pragma once

// The hole asked for on the command line, 0 for none.
extern int HoleEntryNumber;
// A file that gets one line per stroke with the values given to the launch (tests), or null.
extern const char* StrokeLogPath;
// Takes "--hole N" and "--stroke-log FILE" out of the arguments; false when N is not 1..19.
bool takeHoleArgument(int* argc, char** argv);
// Plays the hole, prints "Hole N: NAME S strokes (par P)" and ends through the normal exit.
[[noreturn]] void playHoleEntry(int hole);
