// The interrupt vectors the game replaces, and its critical-error handler.
#pragma once

struct PcRegs;

// Saves INT 9 and installs the keyboard handler; saves INT 24h and installs the handler.
void installKeyboardHandler();
void installCriticalErrorHandler();
// The keyboard vector found at start-up back (a disc change searches without the handler).
void restoreKeyboardVector();
// Both saved vectors back (exit path).
void restoreSavedVectors();
// DOS calls it with the allowed answers in AH; the answer goes to AL.
void criticalErrorHandler(PcRegs& regs);
