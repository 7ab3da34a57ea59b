// Machine time: real time with a window, virtual time when headless.
#pragma once

#include <cstdint>

// Microseconds since the machine started.
uint64_t pcMicros();

// The processor clock of the C library: centiseconds since the program started.
uint32_t pcClockCs();

// Waits ms milliseconds; the machine runs meanwhile (input delivered, retrace, sound).
// Headless, the wait returns at once and advances the virtual clock.
void pcDelayMs(uint32_t ms);

// Lets the machine run without waiting: host events, keyboard interrupts, timers.
void pcRunMachine();
