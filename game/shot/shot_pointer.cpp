/*
 * Draws the pointer over the shot screen and runs the wait for a click in a panel. ShotPointer
 * records where the pointer was drawn, so that hiding it works at that spot even after PointerX
 * and PointerY have moved on.
 */
#include "game/shot/shot_pointer.h"

#include "game/base/input.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/pointer.h"
#include "game/shot/icons.h"
#include "game/shot/panel_layout.h"
#include "game/shot/shot_resources.h"

ShotPointerState ShotPointer;

constexpr int PanelKeepMargin = 15;

void resetShotPointer() {
    ShotPointer = ShotPointerState{};
}

static bool overPicture(int x, int y) {
    return iconUnderPointer(x, y) < 0;
}

void pointerHide() {
    if (!ShotPointer.shown) return;
    hidePointer(ShotPointer.x, ShotPointer.y);
    ShotPointer.shown = 0;
}

void pointerShow() {
    if (ShotPointer.shown) return;
    ShotPointer.x = PointerX, ShotPointer.y = PointerY;
    ShotPointer.image =
        shotPicture(overPicture(ShotPointer.x, ShotPointer.y) ? "mouse2.cmp" : "mouse.cmp");
    // Without an image, shown stays 0 and pointerHide has nothing to undo.
    if (!ShotPointer.image) return;
    showPointer(ShotPointer.image, ShotPointer.x, ShotPointer.y);
    ShotPointer.shown = 1;
}

void pointerUpdate() {
    if (ShotPointer.shown && ShotPointer.x == PointerX && ShotPointer.y == PointerY) return;
    const bool inside = overPicture(PointerX, PointerY);
    if (!inside) waitRetrace();
    // Hiding must come first, since pointerShow returns at once while the pointer is shown.
    pointerHide();
    pointerShow();
}

// A press counts only after a poll with no button down, so the click that opened a panel is not
// taken again: with released at 0, polls of 1, 1, 0, 1 return on the fourth. The caller's released
// carries this state between calls.
int waitPanelClick(int& released, const Rect* keepIn, void (*idle)()) {
    for (;;) {
        const int b = pollInput(10);
        if (keepIn)
            clampPointer(keepIn->x, keepIn->y, keepIn->x + keepIn->w - PanelKeepMargin,
                         keepIn->y + keepIn->h - PanelKeepMargin);
        pointerUpdate();
        if (idle) idle();
        if (b == 0) {
            released = 1;
        } else if (released) {
            released = 0;
            return b;
        }
    }
}

int waitPanelClick() {
    int released = 0;
    return waitPanelClick(released, nullptr, nullptr);
}

void keepPointerIn(const Rect& panel) {
    setPointerRange(panel.x, panel.y, panel.x + panel.w - PanelKeepMargin,
                    panel.y + panel.h - PanelKeepMargin);
}
