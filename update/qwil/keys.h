// QWIL keys and mouse: BIOS keys as codes (character, or 256 + scan code), mouse clicks
// through the hot spots of the focused window.
#pragma once

enum QwilKey {
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_CTRL_P = 16,
    KEY_ESC = 27,
    KEY_SPACE = 32,
    KEY_SHIFT_TAB = 271,
    KEY_F1 = 315,
    KEY_F10 = 324,
    KEY_HOME = 327,
    KEY_UP = 328,
    KEY_PGUP = 329,
    KEY_LEFT = 331,
    KEY_RIGHT = 333,
    KEY_END = 335,
    KEY_DOWN = 336,
    KEY_PGDN = 337,
    KEY_INSERT = 338,
    KEY_DELETE = 339,
    KEY_SHIFT_F1 = 340,
    KEY_CTRL_F1 = 350,
    KEY_ALT_F1 = 360,
    KEY_CTRL_PGDN = 374,
    KEY_CTRL_PGUP = 388,
};

constexpr int MouseDelayMs = 250; // mouse_delay

// The press of the mouse buttons now held: a click held past mouse_delay repeats only on the
// control it began on, and never reaches a window that took the focus after it began.
struct QwilMouseHold {
    bool down = false;
    int focusChanges = 0; // the focus it began under
    bool keyTaken = false;
    int key = 0; // the control it began on
};
extern QwilMouseHold QwilMouse;

int get_key();  // waits
int read_key(); // 0 when no key is there
int read_mouse_keys(int x, int y);
int read_mouse(int buttons);
int mouse_key();
int wait_key();

// The mouse driver's state in text positions (false when the library does not use the mouse);
// buttons held since before the focus changed read as up.
bool mouse_state(int* buttons, int* x, int* y);
void idle(); // the DOS idle interrupt
