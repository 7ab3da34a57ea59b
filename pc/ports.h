// I/O ports: 20h interrupt controller, 60h/61h keyboard controller, 201h game port,
// 3C7h/3C8h/3C9h DAC, 3DAh input status (bit 3 vertical retrace, 70 Hz).
#pragma once

#include <cstdint>

uint8_t pcIn(uint16_t port);
void pcOut(uint16_t port, uint8_t value);
// The same as pcOut of each byte of `data` in turn (a palette upload to 3C9h).
void pcOutBlock(uint16_t port, const uint8_t* data, int count);
