// Keys from the BIOS, clicks from the mouse driver.
#include "update/qwil/keys.h"

#include "pc/clock.h"
#include "pc/regs.h"
#include "update/qwil/screen.h"
#include "update/qwil/window.h"

QwilMouseHold QwilMouse;

// A zero low byte means a key without a character, told apart by adding 256 to its scan code.
static int keyCode(uint16_t ax) {
    return regLo(ax) ? regLo(ax) : 256 + regHi(ax);
}

void idle() {
    PcRegs r;
    pcInt(0x28, r);
    qwil_follow_screen();
}

// Polls before the blocking read so that idle() keeps running while no key waits.
int get_key() {
    for (;;) {
        PcRegs r;
        r.ax = 0x0100;
        pcInt(0x16, r);
        if (r.ax) break;
        idle();
    }
    PcRegs r;
    r.ax = 0x0000;
    pcInt(0x16, r);
    return keyCode(r.ax);
}

int read_key() {
    PcRegs r;
    r.ax = 0x0100;
    pcInt(0x16, r);
    if (!r.ax) return 0;
    r.ax = 0x0000;
    pcInt(0x16, r);
    return keyCode(r.ax);
}

bool mouse_state(int* buttons, int* x, int* y) {
    if (!Qwil.mouse) return false;
    PcRegs r;
    r.ax = 3;
    pcInt(0x33, r);
    *buttons = r.bx;
    *x = r.cx / (Qwil.screenwidth == 40 ? 16 : 8);
    *y = r.dx / 8;
    if (!*buttons) {
        QwilMouse = QwilMouseHold{};
    } else if (!QwilMouse.down) {
        QwilMouse.down = true;
        // Remembers which focus the press began under; if it changes while the button is held, the
        // buttons read as up until release, so one press does not carry into another window.
        QwilMouse.focusChanges = QwilStack.focusChanges;
    } else if (QwilMouse.focusChanges != QwilStack.focusChanges) {
        *buttons = 0;
    }
    return true;
}

int read_mouse_keys(int x, int y) {
    Window* w = QwilStack.focus;
    if (!w) return KEY_ENTER;
    for (HotSpot* h = w->hotSpots; h; h = h->next)
        if (y == h->y && x >= h->x && x < h->x + h->width) return h->key;
    return 0;
}

int read_mouse(int buttons) {
    if (buttons & 1) {
        pcDelayMs(MouseDelayMs);
        int b, x, y;
        if (!mouse_state(&b, &x, &y)) return 0;
        int key = read_mouse_keys(x, y);
        // mouse_state() clears the hold when no button is down, so this means the button was
        // released during the delay.
        if (!QwilMouse.down) return key; // let go: a click
        if (!b) return 0;                // held from a window now gone
        // A held button repeats only the key it first gave: sliding to another spot gives 0, and a
        // press first read off any spot stays 0 until release.
        if (!QwilMouse.keyTaken) {
            QwilMouse.keyTaken = true;
            QwilMouse.key = key;
            return key;
        }
        return key == QwilMouse.key ? key : 0;
    }
    if (buttons & 2) return KEY_ESC;
    return 0;
}

int mouse_key() {
    int k = read_key();
    if (k) return k;
    int buttons, x, y;
    if (!mouse_state(&buttons, &x, &y)) return 0;
    return read_mouse(buttons);
}

int wait_key() {
    for (;;) {
        int k = mouse_key();
        if (k) return k;
        idle();
    }
}
