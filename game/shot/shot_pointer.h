// The pointer over the shot screen: hidden while drawing, shapes in and outside the picture.
#pragma once

#include <cstdint>

struct Rect;

struct ShotPointerState {
    int shown, x, y;
    const uint8_t* image;
};
extern ShotPointerState ShotPointer;
void resetShotPointer();

void pointerHide();
void pointerShow();
void pointerUpdate();
// The buttons of the next press after a release, the pointer following the mouse meanwhile.
int waitPanelClick();
// The same with the release carried in `released` (set on a release, cleared by the press
// returned), the pointer kept inside `keepIn` and `idle` called at every poll when given.
int waitPanelClick(int& released, const Rect* keepIn, void (*idle)());
// The pointer's range for a panel that keeps it inside: its corner may reach 15 pixels short
// of the right and bottom edges.
void keepPointerIn(const Rect& panel);
