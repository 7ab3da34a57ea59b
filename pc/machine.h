// Starting and ending the stand-in PC, its console, and what its owner set in machine.cfg.
#pragma once

#include <cstdint>

struct PcBackend;

enum PcStartResult { PC_OK = 0, PC_BAD_OPTION = 1, PC_BAD_MACHINE_CFG = 2 };

// Reads machine.cfg (or --machine FILE) and takes the machine's own options out of argv:
//   --headless       no window even where a display exists
//   --script FILE    timed input events (headless)
//   --frames DIR     PNG pictures of the display at script marks and at exit
//   --max-ms N       headless: end through the close handler after N ms of virtual time
// `windowed` is the backend used when a display is there (null: always headless).
int pcStart(int& argc, char** argv, const PcBackend* windowed);

// Ends the process: writes the last frame, closes the window, restores the terminal.
[[noreturn]] void pcExit(int code);

// Called (from inside a wait) when the user closes the window or a script ends the run.
void pcSetCloseHandler(void (*handler)());

// The DOS console: text in code page 437, shown on the host's standard output.
void pcPrint(const char* text);
void pcPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool pcIsHeadless();
// Where headless frames go ("" when none were asked for).
const char* pcFramesDir();

// Writes the display as an indexed PNG with its palette into screenshots/ of the
// working folder (a new numbered file each time). Returns 0 or -1.
int pcScreenshot();
