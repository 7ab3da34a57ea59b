// The game port (201h): a write starts the axis timers; a read shows bit 0/1 high until the
// axis's count of reads has passed, buttons in bits 4/5 (0 = pressed). No joystick: the bits
// stay high for ever.
#include "pc/backend.h"
#include "pc/internal.h"

struct GamePort {
    bool present = false;
    int axisA = 0, axisB = 0, buttons = 0;
    int reads = 0, countA = 1 << 30, countB = 1 << 30;
};
static GamePort Port;

static int axisCount(int axis) {
    return 50 + int((int64_t(axis) + 32768) * 1000 / 65536);
}

void pcJoystickState(bool present, int axisA, int axisB, int buttons) {
    Port.present = present;
    Port.axisA = axisA;
    Port.axisB = axisB;
    Port.buttons = buttons;
}

void pcGamePortOut() {
    Port.reads = 0;
    Port.countA = Port.present ? axisCount(Port.axisA) : 1 << 30;
    Port.countB = Port.present ? axisCount(Port.axisB) : 1 << 30;
}

uint8_t pcGamePortIn() {
    Port.reads++;
    uint8_t v = 0x0C; // joystick B absent
    if (Port.reads < Port.countA) v |= 0x01;
    if (Port.reads < Port.countB) v |= 0x02;
    v |= uint8_t((~Port.buttons & 0x0F) << 4);
    return v;
}

void pcResetGamePort() {
    Port = GamePort{};
}
