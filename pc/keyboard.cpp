// The keyboard controller: set-1 bytes at port 60h, one interrupt (INT 9) per byte.
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/regs.h"
#include "pc/textscreen.h"

#include <deque>

// A key's release waits until the key has been down this long, so a tap shorter than the
// program's poll is still seen (a real keyboard's travel makes no shorter press).
constexpr uint64_t KeyTapMicros = 60000;
constexpr uint8_t ExtendedPrefix = 0xE0;
constexpr uint8_t BreakBit = 0x80;
constexpr int KeySlots = 256; // plain codes, then E0-prefixed ones

struct KeyboardController {
    std::deque<uint8_t> pending;
    uint8_t port60 = 0;
    uint8_t port61 = 0x10;
    bool down[KeySlots] = {};
    uint64_t downSince[KeySlots] = {};
};
static KeyboardController Kbd;

void pcKeyboardByte(uint8_t b) {
    Kbd.pending.push_back(b);
}

void pcKeyboardScancode(uint8_t code, bool down, bool extended) {
    if (extended) pcKeyboardByte(ExtendedPrefix);
    pcKeyboardByte(uint8_t((code & 0x7F) | (down ? 0 : BreakBit)));
}

static void deliverByte(uint8_t b) {
    Kbd.port60 = b;
    if (PcVector handler = pcGetVector(0x09)) {
        PcRegs r;
        handler(r);
    } else {
        pcBiosKeyboardByte(b);
    }
}

// The bytes go out in order; a release of a key pressed less than a tap ago holds them back
// until the next delivery after the tap's time.
void pcDeliverKeyboard() {
    uint64_t now = pcMicros();
    while (!Kbd.pending.empty()) {
        size_t length = Kbd.pending.front() == ExtendedPrefix ? 2 : 1;
        if (Kbd.pending.size() < length) return;
        uint8_t code = Kbd.pending[length - 1];
        int slot = (code & 0x7F) | (length == 2 ? 0x80 : 0);
        bool release = (code & BreakBit) != 0;
        if (release && Kbd.down[slot] && now < Kbd.downSince[slot] + KeyTapMicros) return;
        if (!release && !Kbd.down[slot]) Kbd.downSince[slot] = now;
        Kbd.down[slot] = !release;
        for (size_t i = 0; i < length; i++) {
            uint8_t b = Kbd.pending.front();
            Kbd.pending.pop_front();
            deliverByte(b);
        }
    }
}

uint8_t pcKeyboardIn(uint16_t port) {
    if (port == 0x60) return Kbd.port60;
    return Kbd.port61;
}

void pcKeyboardOut(uint16_t port, uint8_t value) {
    if (port == 0x61) Kbd.port61 = value;
    // 20h (end of interrupt) needs nothing here.
}

void pcResetKeyboard() {
    Kbd = KeyboardController{};
}
