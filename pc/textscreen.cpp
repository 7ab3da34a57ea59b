// Text mode services (to be completed with the terminal backend).
#include "pc/textscreen.h"

#include "pc/backend.h"
#include "pc/regs.h"

void pcTextModeSet(int) {}
void pcTextInt10(PcRegs&) {}
void pcTextInt16(PcRegs& regs) {
    regs.ax = 0;
}
void pcTextInt28(PcRegs&) {}
void pcBiosKeyboardByte(uint8_t) {}
void pcBiosKeyPush(uint16_t) {}
