// The game's single exit path, for errors and the normal end alike.
#pragma once

// Restores vectors, removes the sound driver, sets text mode, closes every stream, prints
// the message and ends the process with exit code 1. Never returns.
[[noreturn]] void fatalExit(const char* message);
// The same with a printf-style message (fixed-size; longer texts are cut).
[[noreturn]] void fatalExitf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The same path ending with `code` (the demo's 0).
[[noreturn]] void endProgram(const char* message, int code);

// The sound subsystem's removal of its driver: 0 when it went (or none was loaded). Registered
// by start-up once the driver is in; the exit path calls it only while SoundCard is set.
using ExitSoundHook = int (*)();
void setExitSoundHook(ExitSoundHook hook);
