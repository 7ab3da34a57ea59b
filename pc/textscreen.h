// The text screen: cells at B8000h (mode 3) or B0000h (mode 7), video BIOS text functions,
// the BIOS keyboard (INT 16h) and the idle interrupt (INT 28h).
#pragma once

#include <cstdint>

struct PcRegs;

void pcTextModeSet(int mode);   // INT 10h AH=0 with a text mode
void pcTextInt10(PcRegs& regs); // every INT 10h function but 4Fxxh and AH=0
void pcTextInt16(PcRegs& regs);
void pcTextInt28(PcRegs& regs);
// A set-1 byte when no program handler is on INT 9: the BIOS keeps its key code.
void pcBiosKeyboardByte(uint8_t setOneByte);
