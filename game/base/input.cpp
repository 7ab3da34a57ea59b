// The key table, the poll every waiting loop calls, mouse and joystick.
#include "game/base/input.h"

#include "game/base/config.h"
#include "pc/clock.h"
#include "pc/ports.h"
#include "pc/regs.h"

#include <cstring>

// Indexed by scan code without its top bit: 1 while the key is down, 0 once it is released.
uint8_t KeyState[128];
int PointerX = 320, PointerY = 200;
int ButtonState = 0;
int HeldButtons = 0;
// Set by a poll that finds no button down. Polling does not clear it again, so code waiting for a
// fresh press must zero it first.
int ButtonsReleased = 0;
int PointerInside = 0;
bool MousePresent = false;
// 255 means no joystick answered, and pollInput then leaves the game port alone.
int JoystickButtons = 255;
int JoystickCentreA = 0, JoystickCentreB = 0;
int DragMinX = 0, DragMinY = 0, DragMaxX = 0, DragMaxY = 0;

static GrabKeyHandler GrabKey = nullptr;

void setGrabKeyHandler(GrabKeyHandler handler) {
    GrabKey = handler;
}

void resetInput() {
    std::memset(KeyState, 0, sizeof KeyState);
    PointerX = 320;
    PointerY = 200;
    ButtonState = HeldButtons = ButtonsReleased = PointerInside = 0;
    MousePresent = false;
    JoystickButtons = 255;
    JoystickCentreA = JoystickCentreB = 0;
    DragMinX = DragMinY = DragMaxX = DragMaxY = 0;
}

void keyboardHandler(PcRegs&) {
    uint8_t code = pcIn(0x60);
    // The top bit marks a release: 9Ch clears the entry that 1Ch, Enter, had set.
    if (code & 0x80)
        KeyState[code & 0x7F] = 0;
    else
        KeyState[code] = 1;
    uint8_t v = pcIn(0x61);
    // Pulsing bit 7 of port 61h acknowledges the key. The 20h sent to port 20h then ends the
    // interrupt; without it the controller would hold back further keyboard interrupts.
    pcOut(0x61, uint8_t(v | 0x80));
    pcOut(0x61, v);
    pcOut(0x20, 0x20);
}

static void mouseCall(PcRegs& r) {
    pcInt(0x33, r);
}

int readJoystick(int* countA, int* countB) {
    constexpr int Limit = 3000;
    // Any write starts the port's timers. Bits 0 and 1 stay set until their axis times out, so the
    // number of reads measures the stick's position.
    pcOut(0x201, 0);
    int count = 0;
    uint8_t status = pcIn(0x201);
    while ((status & 3) == 3 && count < Limit) {
        status = pcIn(0x201);
        count++;
    }
    // Bit 0 still set means the bit 1 axis finished first. Either way countA belongs to bit 1,
    // which pollInput uses for vertical movement, and countB to bit 0. Both counts are written
    // even on a timeout.
    if (status & 1) {
        *countA = count;
        while ((status & 1) && count < Limit) {
            status = pcIn(0x201);
            count++;
        }
        *countB = count;
    } else {
        *countB = count;
        while ((status & 2) && count < Limit) {
            status = pcIn(0x201);
            count++;
        }
        *countA = count;
    }
    if (count >= Limit) return 255;
    // Buttons read 0 when pressed: a status of E0h has bit 4 clear and gives 1, the first button.
    return (~status & 0x30) >> 4;
}

void detectInput() {
    PcRegs r;
    r.ax = 0;
    mouseCall(r);
    MousePresent = r.ax != 0;
    JoystickButtons = readJoystick(&JoystickCentreA, &JoystickCentreB);
}

// The stick must be at rest, since pollInput measures its movement from these counts.
void calibrateJoystick() {
    int a, b;
    readJoystick(&a, &b);
    JoystickCentreA = a;
    JoystickCentreB = b;
}

void waitMs(int ms) {
    // A negative time cast to unsigned would become a wait of many days.
    pcDelayMs(uint32_t(ms < 0 ? 0 : ms));
}

void setPointerRange(int x0, int y0, int x1, int y1) {
    if (!MousePresent) return;
    PcRegs r;
    r.ax = 7;
    r.cx = uint16_t(x0);
    r.dx = uint16_t(x1);
    mouseCall(r);
    r = PcRegs{};
    r.ax = 8;
    // The driver's vertical unit is two pointer units, so y is halved going in and doubled when
    // pollInput reads it back: 200 is sent as 100.
    r.cx = uint16_t(y0 / 2);
    r.dx = uint16_t(y1 / 2);
    mouseCall(r);
}

void setPointerPos(int x, int y) {
    if (!MousePresent) return;
    PcRegs r;
    r.ax = 4;
    r.cx = uint16_t(x);
    r.dx = uint16_t(y / 2);
    mouseCall(r);
}

void readMickeys(int* mx, int* my) {
    PcRegs r{};
    r.ax = 0x0B;
    mouseCall(r);
    *mx = int16_t(r.cx);
    *my = int16_t(r.dx);
}

int mouseButtonsHeld() {
    PcRegs r{};
    r.ax = 3;
    mouseCall(r);
    return r.bx & 3;
}

void clampPointer(int x0, int y0, int x1, int y1) {
    if (PointerX > x1) PointerX = x1;
    if (PointerX < x0) PointerX = x0;
    if (PointerY > y1) PointerY = y1;
    if (PointerY < y0) PointerY = y0;
}

int pollInput(int ms) {
    int oldX = PointerX, oldY = PointerY;
    int buttons = 0, held = 0;
    bool buttonSet = false;
    waitMs(ms);
    if (JoystickButtons != 255) {
        int a, b;
        int jb = readJoystick(&a, &b);
        if (jb != 255) {
            buttons = held = jb;
            buttonSet = jb != 0;
        }
        // A dead zone of 300 counts keeps a resting stick still: with a centre of 1000, movement
        // starts above 1300 or below 700.
        if (a > JoystickCentreA + 300) PointerY += 3;
        if (a < JoystickCentreA - 300) PointerY -= 3;
        if (b > JoystickCentreB + 300) PointerX += 3;
        if (b < JoystickCentreB - 300) PointerX -= 3;
        if (PointerX != oldX || PointerY != oldY) setPointerPos(PointerX, PointerY);
    }
    int step = KeyState[SC_CTRL] ? 4 : 2;
    if (GrabEnabled && KeyState[SC_ESC] && GrabKey) GrabKey();
    if (KeyState[SC_LEFT]) PointerX -= step;
    if (KeyState[SC_RIGHT]) PointerX += step;
    if (KeyState[SC_DOWN]) PointerY += step;
    if (KeyState[SC_UP]) PointerY -= step;
    // Space counts as a press but not as a held button. Enter is tested later and wins when both
    // are down.
    if (KeyState[SC_SPACE]) {
        buttons = 1;
        held = 0;
        buttonSet = true;
    }
    if (KeyState[SC_ENTER]) {
        buttons = held = 2;
        buttonSet = true;
    }
    // Movement by key or stick is passed to the mouse driver, or the next mouse read would pull
    // the pointer back. The mouse is read only when nothing else moved the pointer or pressed a
    // button.
    bool moved = PointerX != oldX || PointerY != oldY;
    if (moved) {
        setPointerPos(PointerX, PointerY);
    } else if (!buttonSet && MousePresent) {
        PcRegs r;
        r.ax = 3;
        mouseCall(r);
        PointerX = int16_t(r.cx);
        PointerY = int16_t(r.dx) * 2;
        buttons = held = r.bx & 3;
    }
    ButtonState = buttons;
    HeldButtons = held;
    if (ButtonState == 0) ButtonsReleased = 1;
    return ButtonState;
}
