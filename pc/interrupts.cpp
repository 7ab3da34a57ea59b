// Interrupt vectors and the machine's own software-interrupt services.
#include "pc/internal.h"
#include "pc/regs.h"
#include "pc/textscreen.h"

// Built-in services are not entered here: a null slot means no handler is set, and pcInt falls
// back to pcRealModeInt.
static PcVector Vectors[256];

PcVector pcGetVector(uint8_t number) {
    return Vectors[number];
}
void pcSetVector(uint8_t number, PcVector handler) {
    Vectors[number] = handler;
}

void pcInt(uint8_t number, PcRegs& regs) {
    if (Vectors[number]) {
        Vectors[number](regs);
        return;
    }
    pcRealModeInt(number, regs);
}

// Never looks in Vectors, so a handler that replaced a service can call this to reach the built-in
// one without re-entering itself.
void pcRealModeInt(uint8_t number, PcRegs& regs) {
    switch (number) {
    case 0x10:
        pcVideoBiosInt(regs);
        break;
    case 0x16:
        pcTextInt16(regs);
        break;
    case 0x28:
        pcTextInt28(regs);
        break;
    case 0x31:
        pcDpmiInt(regs);
        break;
    case 0x33:
        pcMouseInt(regs);
        break;
    case 0x66:
        pcSoundDriverInt(regs);
        break;
    case 0xF0:
        pcCdServiceInt(regs);
        break;
    default:
        // An unserved number, such as 21h, changes nothing in the registers but carry.
        regs.carry = true;
        break;
    }
}

void pcResetVectors() {
    for (auto& v : Vectors) v = nullptr;
}
