// The mouse driver (INT 33h): functions 0, 1, 2, 3, 4, 7, 8 and 0Bh. In graphics modes the
// driver's vertical coordinate is half the display line; in text modes a cell is 8 x 8.
#include "pc/backend.h"
#include "pc/internal.h"
#include "pc/memory.h"
#include "pc/regs.h"

// Keeps one mouse state that the host side feeds and the program reads through INT 33h. Host moves
// and button changes update position, motion counters and button bits; pcMouseInt then serves the
// function in AX and answers in the registers. Moves and range changes pass through one clamp, so
// the pointer stays within the limits.
struct MouseDriver {
    int x = 320, y = 100;
    int minX = 0, maxX = 639, minY = 0, maxY = 199;
    int buttons = 0;
    int pressed = 0; // went down since the program's last status read: every tap counts
    int shown = -1;
    int mickeyX = 0, mickeyY = 0;
};
static MouseDriver Mouse;

static bool graphicsMode() {
    return pcVideoMode() == 0x100 || pcVideoMode() == 0x101;
}

static int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

static void place(int x, int y) {
    Mouse.x = clampInt(x, Mouse.minX, Mouse.maxX);
    Mouse.y = clampInt(y, Mouse.minY, Mouse.maxY);
}

void pcMouseMoveTo(int px, int py) {
    int y = graphicsMode() ? py / 2 : py;
    // Motion is measured to the unclamped target before place() changes the position, so pushing
    // against a limit still counts: x 320 to 330 adds 80.
    Mouse.mickeyX += (px - Mouse.x) * 8;
    Mouse.mickeyY += (y - Mouse.y) * 16;
    place(px, y);
}

void pcMouseButtons(int mask) {
    // Needs the old button state, so it comes before the next line. A press and release between
    // two reads still leaves its bit here for function 3.
    Mouse.pressed |= mask & 3 & ~Mouse.buttons;
    Mouse.buttons = mask & 3;
}

void pcMouseInt(PcRegs& r) {
    switch (r.ax) {
    case 0x0000: {
        Mouse = MouseDriver{};
        if (!graphicsMode()) { // text: 8 x 8 per cell, 16 wide on 40 columns
            int columns = pcPeek16(BiosColumns), rows = pcPeek8(BiosRowsLess1) + 1;
            // 80 columns by 25 rows give limits 639 and 199, with the pointer at 320, 100.
            Mouse.maxX = (columns == 40 ? 640 : columns * 8) - 1;
            Mouse.maxY = rows * 8 - 1;
            Mouse.x = (Mouse.maxX + 1) / 2;
            Mouse.y = (Mouse.maxY + 1) / 2;
        }
        Mouse.buttons = 0;
        r.ax = 0xFFFF;
        r.bx = 2;
        return;
    }
    case 0x0001:
        Mouse.shown++;
        return;
    case 0x0002:
        Mouse.shown--;
        return;
    case 0x0003:
        r.bx = uint16_t(Mouse.buttons | Mouse.pressed);
        Mouse.pressed = 0;
        r.cx = uint16_t(Mouse.x);
        r.dx = uint16_t(Mouse.y);
        return;
    case 0x0004:
        place(int16_t(r.cx), int16_t(r.dx));
        return;
    case 0x0007:
        // Limits given in reverse order are swapped, because clampInt needs lo no greater than hi.
        Mouse.minX = int16_t(r.cx) < int16_t(r.dx) ? int16_t(r.cx) : int16_t(r.dx);
        Mouse.maxX = int16_t(r.cx) < int16_t(r.dx) ? int16_t(r.dx) : int16_t(r.cx);
        place(Mouse.x, Mouse.y);
        return;
    case 0x0008:
        Mouse.minY = int16_t(r.cx) < int16_t(r.dx) ? int16_t(r.cx) : int16_t(r.dx);
        Mouse.maxY = int16_t(r.cx) < int16_t(r.dx) ? int16_t(r.dx) : int16_t(r.cx);
        place(Mouse.x, Mouse.y);
        return;
    case 0x000B:
        r.cx = uint16_t(int16_t(Mouse.mickeyX));
        r.dx = uint16_t(int16_t(Mouse.mickeyY));
        // Clearing here makes the next read report only the motion since this one.
        Mouse.mickeyX = Mouse.mickeyY = 0;
        return;
    default:
        return;
    }
}

void pcMousePosition(int* x, int* y) {
    *x = Mouse.x;
    *y = Mouse.y;
}

bool pcMouseShown() {
    return Mouse.shown >= 0;
}

void pcResetMouse() {
    Mouse = MouseDriver{};
}
