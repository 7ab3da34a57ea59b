// The life of a menu screen: the stack of screen numbers, the click state and its scan, the
// idle step with its pointer and music counter, and entering and leaving a screen.
#pragma once

#include "game/ui/menu_areas.h"

#include <cstdint>

// Byte 0 the depth, bytes 1..depth the screen numbers.
extern uint8_t MenuStack[256];
void resetMenuStack(int screen); // depth 1 holding `screen`
void pushMenu(int screen);       // ignored when full
int popMenu();                   // the number on top (0 when empty), removed
int topMenu();                   // the number on top, kept (-1 when empty)

// The click state: the area last tested and what it gave (1 left button inside, 0 nothing;
// 255 a click a screen consumed). scanFrom is where the next scan begins.
struct MenuClickRec {
    int clickedArea;
    int clickResult;
    int scanFrom;
};
extern MenuClickRec MenuClick;

// Tests the areas in order from scanFrom, only while ButtonsReleased is 1; the first area
// giving 1 ends the scan and clears ButtonsReleased. None: result 0, the last index. With
// the button still down nothing is tested and the state of the hit stays. Returns clickResult.
int clickScan(const MenuArea* areas, int count);
// The same, whatever ButtonsReleased says (a screen that repeats while the button is held).
int clickScanAlways(const MenuArea* areas, int count);
inline int clickScan(const MenuScreen& s) {
    return clickScan(s.areas, s.count);
}
// A new press: the scan when ButtonsReleased is 1 and the area it hit, else -1 (so a held
// button acts once).
int pressedArea(const MenuArea* areas, int count);
inline int pressedArea(const MenuScreen& s) {
    return pressedArea(s.areas, s.count);
}
// The area of the last hit when the last scan gave 1, else -1.
inline int clickedArea() {
    return MenuClick.clickResult == 1 ? MenuClick.clickedArea : -1;
}

// The pointer image (13 x 20, 0 transparent) and the team screen's display icon (25 x 24),
// handed over by start-up from its resident pictures.
struct MenuImagesRec {
    const uint8_t* pointer;
    const uint8_t* displayIcon;
};
extern MenuImagesRec MenuImages;

// The pointer as the menus draw it: shown at most once, at the place it was drawn.
struct MenuPointerRec {
    bool shown;
    int x, y;                   // where it stands on the display while shown
    int minX, minY, maxX, maxY; // the keys and the joystick stay inside this
};
extern MenuPointerRec MenuPointer;
void menuShowPointer();
void menuHidePointer();
// The display was redrawn under the pointer: nothing to restore.
void menuForgetPointer();
void setMenuPointerLimits(int x0, int y0, int x1, int y1);

// Waits for the start of the next vertical retrace (out of the current one first).
void waitRetraceStart();

// One frame of a waiting menu: input polled with 8 ms, the retrace start, the pointer moved,
// the scan back to area 0, and the music counter.
void menuIdleStep();
// The music counter step alone (a sound card configured, below 500: +1; at 500 track 2).
void menuMusicStep();

// Opening a screen: the title picture, the screen's backdrop and palette from
// \golf\data\menus, the pointer kept inside (10, 10)-(626, 390).
void openMenuScreen(const MenuScreen& screen);
// After the screen is drawn: the menu palette faded in, then the pointer.
void fadeInMenuScreen();
// Leaving: the pressed look on the button, the pointer away, the menu palette faded out.
// Returns next.
int leaveMenuScreen(const MenuArea& button, int next);
// Leaving without a button look.
int fadeOutMenuScreen(int next);

// Back to the start values (tests).
void resetMenuState();
