// The keyboard controller: set-1 bytes at port 60h, one interrupt (INT 9) per byte.
#include "pc/backend.h"
#include "pc/internal.h"
#include "pc/regs.h"
#include "pc/textscreen.h"

#include <deque>

static std::deque<uint8_t> Pending;
static uint8_t Port60 = 0;
static uint8_t Port61 = 0x10;

void pcKeyboardByte(uint8_t b) {
    Pending.push_back(b);
}

void pcKeyboardScancode(uint8_t code, bool down, bool extended) {
    if (extended) pcKeyboardByte(0xE0);
    pcKeyboardByte(uint8_t((code & 0x7F) | (down ? 0 : 0x80)));
}

void pcDeliverKeyboard() {
    while (!Pending.empty()) {
        Port60 = Pending.front();
        Pending.pop_front();
        if (PcVector handler = pcGetVector(0x09)) {
            PcRegs r;
            handler(r);
        } else {
            pcBiosKeyboardByte(Port60);
        }
    }
}

uint8_t pcKeyboardIn(uint16_t port) {
    if (port == 0x60) return Port60;
    return Port61;
}

void pcKeyboardOut(uint16_t port, uint8_t value) {
    if (port == 0x61) Port61 = value;
    // 20h (end of interrupt) needs nothing here.
}

void pcResetKeyboard() {
    Pending.clear();
    Port60 = 0;
    Port61 = 0x10;
}
