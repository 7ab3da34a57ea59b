/*
 * Hooks the keyboard and critical-error interrupts and puts the old vectors back. Each install
 * keeps the vector it found in SavedVectors, which the restore functions read.
 */
#include "game/base/vectors.h"

#include "game/base/input.h"
#include "pc/regs.h"

constexpr uint8_t KeyboardVector = 0x09;
constexpr uint8_t CriticalErrorVector = 0x24;

// The vectors found at start-up, saved once until they are put back.
struct SavedVectorsState {
    PcVector keyboard = nullptr;
    PcVector criticalError = nullptr;
    bool keyboardSaved = false, criticalSaved = false;
};
static SavedVectorsState SavedVectors;

static void resetSavedVectors() {
    SavedVectors = SavedVectorsState{};
}

void installKeyboardHandler() {
    // Only the first install saves; a repeated one would otherwise record the game's own handler
    // as the original.
    if (!SavedVectors.keyboardSaved) {
        SavedVectors.keyboard = pcGetVector(KeyboardVector);
        SavedVectors.keyboardSaved = true;
    }
    pcSetVector(KeyboardVector, keyboardHandler);
}

void installCriticalErrorHandler() {
    if (!SavedVectors.criticalSaved) {
        SavedVectors.criticalError = pcGetVector(CriticalErrorVector);
        SavedVectors.criticalSaved = true;
    }
    pcSetVector(CriticalErrorVector, criticalErrorHandler);
}

void restoreKeyboardVector() {
    // The saved flag stays set, so the handler can be installed again later.
    if (SavedVectors.keyboardSaved) pcSetVector(KeyboardVector, SavedVectors.keyboard);
}

void restoreSavedVectors() {
    restoreKeyboardVector();
    if (SavedVectors.criticalSaved) pcSetVector(CriticalErrorVector, SavedVectors.criticalError);
    resetSavedVectors();
}

void criticalErrorHandler(PcRegs& r) {
    uint8_t allowed = regHi(r.ax);
    uint8_t answer;
    // Retry wins whenever DOS allows it: AH = 0x38 permits all three and answers 1.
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
