#include "game/base/vectors.h"

#include "game/base/input.h"
#include "pc/regs.h"

static PcVector SavedKeyboard = nullptr;
static PcVector SavedCriticalError = nullptr;
static bool KeyboardSaved = false, CriticalSaved = false;

void installKeyboardHandler() {
    if (!KeyboardSaved) {
        SavedKeyboard = pcGetVector(0x09);
        KeyboardSaved = true;
    }
    pcSetVector(0x09, keyboardHandler);
}

void installCriticalErrorHandler() {
    if (!CriticalSaved) {
        SavedCriticalError = pcGetVector(0x24);
        CriticalSaved = true;
    }
    pcSetVector(0x24, criticalErrorHandler);
}

void restoreKeyboardVector() {
    if (KeyboardSaved) pcSetVector(0x09, SavedKeyboard);
}

void restoreSavedVectors() {
    if (KeyboardSaved) pcSetVector(0x09, SavedKeyboard);
    if (CriticalSaved) pcSetVector(0x24, SavedCriticalError);
    KeyboardSaved = CriticalSaved = false;
}

void criticalErrorHandler(PcRegs& r) {
    uint8_t allowed = regHi(r.ax);
    uint8_t answer;
    if (allowed & 0x10)
        answer = 1; // retry
    else if (allowed & 0x20)
        answer = 0; // ignore
    else if (allowed & 0x08)
        answer = 3; // fail
    else
        answer = 2; // abort
    r.ax = regWord(allowed, answer);
}
