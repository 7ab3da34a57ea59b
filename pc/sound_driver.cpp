// The sound driver service on INT 66h (not loaded: every call fails).
#include "pc/internal.h"
#include "pc/regs.h"

void pcSoundDriverInt(PcRegs& regs) {
    regs.carry = true;
    regs.ax = 0xFFFF;
}
