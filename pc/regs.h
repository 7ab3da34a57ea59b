// Registers, software interrupts and interrupt vectors.
#pragma once

#include <cstdint>

struct PcRegs {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, bp = 0, ds = 0, es = 0;
    bool carry = false;
};

inline uint8_t regHi(uint16_t r) {
    return uint8_t(r >> 8);
}
inline uint8_t regLo(uint16_t r) {
    return uint8_t(r & 0xFF);
}
inline uint16_t regWord(uint8_t hi, uint8_t lo) {
    return uint16_t(hi << 8 | lo);
}

// A handler installed on a vector. Hardware interrupts (INT 9) get the registers unused;
// the critical-error handler (INT 24h) gets AH = allowed answers and leaves its answer in AL.
using PcVector = void (*)(PcRegs& regs);

PcVector pcGetVector(uint8_t number);
void pcSetVector(uint8_t number, PcVector handler);

// Issues software interrupt `number`: an installed handler if there is one, else the machine's
// own service: 10h video BIOS, 16h keyboard BIOS, 28h idle, 31h DPMI, 33h mouse, 66h sound
// driver (once loaded), F0h CD service.
void pcInt(uint8_t number, PcRegs& regs);
// The same interrupt passed down to real mode, past any installed handler (what the DPMI host
// does for a protected-mode handler that chains on): the machine's own service.
void pcRealModeInt(uint8_t number, PcRegs& regs);
