// Port dispatch.
#include "pc/ports.h"

#include "pc/internal.h"

// Routes each port access by number to the keyboard, game port or video code and keeps no state of
// its own. Reads of other ports give 0xFF, and writes to them are dropped.
uint8_t pcIn(uint16_t port) {
    switch (port) {
    case 0x60:
    case 0x61:
        return pcKeyboardIn(port);
    case 0x201:
        return pcGamePortIn();
    case 0x3C7:
    case 0x3C8:
    case 0x3C9:
    case 0x3DA:
        return pcVideoIn(port);
    default:
        return 0xFF;
    }
}

void pcOut(uint16_t port, uint8_t value) {
    switch (port) {
    case 0x20:
    case 0x61:
        pcKeyboardOut(port, value);
        break;
    case 0x201:
        pcGamePortOut();
        break;
    case 0x3C7:
    case 0x3C8:
    case 0x3C9:
        pcVideoOut(port, value);
        break;
    default:
        break;
    }
}

void pcOutBlock(uint16_t port, const uint8_t* data, int count) {
    // DAC data goes over as one block; other ports get their bytes singly, in order.
    if (port == 0x3C9) {
        pcVideoDacWrite(data, count);
        return;
    }
    for (int i = 0; i < count; i++) pcOut(port, data[i]);
}
