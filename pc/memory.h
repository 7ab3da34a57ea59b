// The first megabyte as the programs see it: conventional memory with the BIOS data area
// at 400h, the graphics window at A0000h (64 KB, banked), text cells at B0000h/B8000h.
#pragma once

#include <cstdint>

constexpr uint32_t PcMemoryTop = 0x110000;

// Pointer to linear address `address`. Inside A0000h..AFFFFh the pointer reaches the bank
// now mapped (and the 64 KB behind it, for copies within the window).
uint8_t* pcLinear(uint32_t address);

uint8_t pcPeek8(uint32_t address);
uint16_t pcPeek16(uint32_t address);
uint32_t pcPeek32(uint32_t address);
void pcPoke8(uint32_t address, uint8_t value);
void pcPoke16(uint32_t address, uint16_t value);

// BIOS data area bytes the programs read.
constexpr uint32_t BiosMotorByte = 0x440; // 0040h:0040h, counts down once per tick
constexpr uint32_t BiosTicks = 0x46C;     // 0040h:006Ch, 18.2 ticks a second
constexpr uint32_t BiosColumns = 0x44A;   // 0040h:004Ah
constexpr uint32_t BiosRowsLess1 = 0x484; // 0040h:0084h

// Starts the BIOS clock at `ticks` after midnight (taken modulo a day) instead of midnight
// (headless) or the time of day (window), so that a run repeats.
void pcSetBiosClockStart(uint32_t ticks);

// DPMI (INT 31h) 0100h allocate: BX paragraphs -> AX real-mode segment, DX selector;
// 0101h free: DX selector; 0200h/0201h real-mode vector get/set (BL number, CX:DX).
// Selectors map linear addresses back: linear = pcSelectorBase(selector).
uint32_t pcSelectorBase(uint16_t selector);
