// I/O ports: 20h interrupt controller, 60h/61h keyboard controller, 201h game port,
// 3C7h/3C8h/3C9h DAC, 3DAh input status (bit 3 vertical retrace, 70 Hz).
#pragma once

#include <cstdint>

uint8_t pcIn(uint16_t port);
void pcOut(uint16_t port, uint8_t value);
