// The stand-in PC: every service the game and the installer call, with the PC's own numbers.
#pragma once

#include "pc/clock.h"   // machine time, processor clock, waits
#include "pc/dosfile.h" // DOS paths on drives mapped to host folders
#include "pc/machine.h" // start, exit, console
#include "pc/memory.h"  // first megabyte, BIOS data area, video windows, DPMI blocks
#include "pc/ports.h"   // I/O ports: DAC, input status, keyboard, game port
#include "pc/regs.h"    // registers, software interrupts, interrupt vectors
