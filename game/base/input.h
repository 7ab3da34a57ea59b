// Keyboard, mouse, joystick and timing input.
#pragma once

#include <cstdint>

struct PcRegs;

extern uint8_t KeyState[128];
extern int PointerX, PointerY;
extern int ButtonState;
extern int HeldButtons;
extern int ButtonsReleased;
extern int PointerInside;
extern bool MousePresent;
extern int JoystickButtons;
extern int JoystickCentreA, JoystickCentreB;
extern int DragMinX, DragMinY, DragMaxX, DragMaxY;

// Scan codes the game reads.
enum ScanCode : uint8_t {
    SC_ESC = 0x01,
    SC_1 = 0x02, // .. SC_9 = 0x0A
    SC_9 = 0x0A,
    SC_0 = 0x0B,
    SC_BACKSPACE = 0x0E,
    SC_Q = 0x10, // the letter row Q..P
    SC_P = 0x19,
    SC_ENTER = 0x1C,
    SC_CTRL = 0x1D,
    SC_A = 0x1E, // the letter row A..L
    SC_H = 0x23,
    SC_L = 0x26,
    SC_LEFT_SHIFT = 0x2A,
    SC_Z = 0x2C, // the letter row Z..M
    SC_M = 0x32,
    SC_RIGHT_SHIFT = 0x36,
    SC_SPACE = 0x39,
    SC_F1 = 0x3B,
    SC_UP = 0x48,
    SC_PAGE_UP = 0x49,
    SC_LEFT = 0x4B,
    SC_RIGHT = 0x4D,
    SC_DOWN = 0x50,
    SC_PAGE_DOWN = 0x51
};

void keyboardHandler(PcRegs& regs); // on INT 9
void detectInput();
// One read of the game port: buttons (255 when no joystick answered) and the axis counts.
int readJoystick(int* countA, int* countB);
void calibrateJoystick();
int pollInput(int ms);
void setPointerRange(int x0, int y0, int x1, int y1);
void setPointerPos(int x, int y);
void clampPointer(int x0, int y0, int x1, int y1);
// The mouse's motion counters since the last read (mickeys), cleared by the read.
void readMickeys(int* mx, int* my);
// The mouse buttons held now (bit 0 left, bit 1 right).
int mouseButtonsHeld();
void waitMs(int ms);

// What Esc does while the screen grab is enabled; the graphics registers it at start-up.
using GrabKeyHandler = int (*)();
void setGrabKeyHandler(GrabKeyHandler handler);

// Back to the start values (tests).
void resetInput();
