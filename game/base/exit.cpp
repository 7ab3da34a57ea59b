// The single exit path.
#include "game/base/exit.h"

#include "game/base/config.h"
#include "game/base/texts.h"
#include "game/base/vectors.h"
#include "pc/dosfile.h"
#include "pc/machine.h"
#include "pc/regs.h"

#include <cstdarg>
#include <cstdio>

static ExitSoundHook SoundRemoval = nullptr;

void setExitSoundHook(ExitSoundHook hook) {
    SoundRemoval = hook;
}

void fatalExit(const char* message) {
    endProgram(message, 1);
}

void endProgram(const char* message, int code) {
    restoreSavedVectors();
    // A failed driver removal replaces the caller's message but leaves the exit code as it was.
    if (SoundCard != 0 && SoundRemoval && SoundRemoval() != 0)
        message = "\nError occurred removing sound driver.";
    PcRegs r;
    // Mode 2 is 80-column text. Setting it clears the screen, so the message must be printed
    // afterwards.
    r.ax = 0x0002;
    pcInt(0x10, r);
    dosCloseAll();
    pcPrint(message);
    // This compares addresses, not wording: an equal text stored elsewhere would still be shown as
    // fatal.
    if (code != 0 && message != gameText(TEXT_END_MESSAGE)) pcShowFatalMessage(message);
    pcExit(code);
}

void fatalExitf(const char* format, ...) {
    static char text[512];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    fatalExit(text);
}
