// Starting and ending the stand-in PC, its console, and what its owner set in machine.cfg.
#pragma once

#include <cstddef>
#include <cstdint>

struct PcBackend;

// PC_BAD_MACHINE_CFG has said on standard error which file and line is wrong. PC_NO_DISPLAY:
// a window was wanted (no --headless) and there is no display to open it on.
enum PcStartResult { PC_OK = 0, PC_BAD_OPTION = 1, PC_BAD_MACHINE_CFG = 2, PC_NO_DISPLAY = 3 };

// A command-line option: its name, the name of its value ("" when it takes none), one line
// of help.
struct PcOption {
    const char* name;
    const char* value;
    const char* help;
};

// The machine's own options, for the programs' usage texts and checks.
constexpr int PcOptionCount = 5;
extern const PcOption PcOptions[PcOptionCount];

// Whether the run opens the audio output (a device, or machine.cfg's WAV file, written anew).
enum PcAudioUse { PC_AUDIO_OPENED, PC_AUDIO_UNUSED };
// Reads machine.cfg (or --machine FILE) and takes the machine's own options (PcOptions) out
// of argv. `windowed` is the backend used when a display is there (null: always headless).
int pcStart(int& argc, char** argv, const PcBackend* windowed, PcAudioUse audio = PC_AUDIO_OPENED);

// Ends the process: writes the last frame, closes the window, restores the terminal.
[[noreturn]] void pcExit(int code);

// Shows `text` (code page 437) in a message box over the open window until its OK, before the
// window closes; nothing headless or without a window.
void pcShowFatalMessage(const char* text);

// Called (from inside a wait) when the user closes the window or a script ends the run.
void pcSetCloseHandler(void (*handler)());

// The DOS console: text in code page 437, shown on the host's standard output.
void pcPrint(const char* text);
// Up to `most` bytes of `text` (it may end sooner) for the terminal into `out`: CP437
// letters as UTF-8, control characters as \xNN (with `layout`, line ends and tabs kept).
// Returns the bytes written; `out` always ends with 0.
size_t pcTerminalText(char* out, size_t size, const char* text, size_t most, bool layout);
void pcPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

bool pcIsHeadless();
// Where headless frames go ("" when none were asked for).
const char* pcFramesDir();

// Writes the display as an indexed PNG with its palette into screenshots/ of the
// working folder (a new numbered file each time). Returns 0 or -1.
int pcScreenshot();
