// The CD service on INT F0h (no functions yet: every call fails).
#include "pc/internal.h"
#include "pc/regs.h"

void pcCdServiceInt(PcRegs& regs) {
    regs.carry = true;
    regs.ax = 0xFFFF;
}
