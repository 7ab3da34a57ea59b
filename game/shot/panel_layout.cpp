/*
 * Holds where the icons and panels of the shot view stand and swaps those places per golfer.
 * resetShotPanels sets the built-in places and forgets the stored ones; after that storeLayout
 * copies the current places into a golfer's slot and restoreLayout brings them back. What lives in
 * KeptForRun is reset apart, so a plain reset of the panels leaves it as it was.
 */
#include "game/shot/panel_layout.h"

#include <cstring>

#include "game/base/disc_layout.h"
#include "game/shot/shot_resources.h"

ShotPanelsState ShotPanels;
KeptForRunState KeptForRun;

struct IconDefault {
    const char* picture;
    int x, y, w, h;
};
// Indexed by IconId. The two text icons have no picture and no size here; resetShotPanels points
// them at their own pixel buffers.
static const IconDefault IconDefaults[IconCount] = {
    {"mapgreen.cmp", 20, 70, 36, 120},  {"exit.cmp", 20, 350, 36, 49},
    {"club_ico.cmp", 580, 200, 36, 88}, {"land.cmp", 20, 280, 42, 50},
    {nullptr, 150, 300, 0, 0},          {nullptr, 400, 300, 0, 0},
    {"flag.cmp", 580, 300, 36, 88},     {"info.cmp", 20, 220, 38, 52},
    {"prf_icon.cmp", 20, 10, 36, 49}};
// Indexed by icon number, then by PANEL_SWING and PANEL_PUTT; icons that open no panel keep an
// empty entry.
static const Rect PanelDefaults[PanelRectCount] = {{30, 50, ZoomPanelW, ZoomPanelH},
                                                   {0, 0, 0, 0},
                                                   {400, 40, ClubPanelW, ClubPanelH},
                                                   {0, 0, 0, 0},
                                                   {0, 0, 0, 0},
                                                   {0, 0, 0, 0},
                                                   {0, 0, 1, 1},
                                                   {250, 10, InfoPanelW, InfoPanelH},
                                                   {230, 100, OptionsPanelW, OptionsPanelH},
                                                   {270, 300, SwingMeterW, SwingMeterH},
                                                   {420, 250, PuttingMeterW, PuttingMeterH}};

// The panels of a layout before the putting meter, which is kept last.
constexpr int LayoutPutt = LayoutPanelCount - 1;
// Slot k of a stored layout belongs to the panel named here, so storing and restoring must both go
// through this table.
static const int LayoutPanels[LayoutPutt] = {0, 2, 7, 8, PANEL_SWING};

void resetShotPanels() {
    for (int i = 0; i < IconCount; i++) {
        SpriteDesc& d = ShotPanels.icons[i];
        d = SpriteDesc{};
        d.originX = int16_t(IconDefaults[i].x);
        d.originY = int16_t(IconDefaults[i].y);
        d.width = int16_t(IconDefaults[i].w);
        d.height = int16_t(IconDefaults[i].h);
        d.frames = IconDefaults[i].picture ? shotPicture(IconDefaults[i].picture) : nullptr;
    }
    ShotPanels.icons[ICON_HOLE_TEXT].frames = ShotPanels.holeTextPixels;
    ShotPanels.icons[ICON_GOLFER_TEXT].frames = ShotPanels.golferTextPixels;
    std::memcpy(ShotPanels.panelRects, PanelDefaults, sizeof ShotPanels.panelRects);
    ShotPanels.flagShown = 0;
    ShotPanels.liftedIcon = -1;
    std::memset(ShotPanels.layouts, 0, sizeof ShotPanels.layouts);
}

// A fresh value brings back the defaults written in the struct: the panel shown while aiming and
// the icons in order 0 to 8.
void resetKeptForRun() {
    KeptForRun = KeptForRunState{};
}

void initShotPanels() {
    resetShotPanels();
    resetKeptForRun();
}

// Only positions are kept, not sizes. A player number outside the table is ignored.
void storeLayout(int player) {
    if (player < 0 || player >= LayoutGolfers) return;
    Layout& l = ShotPanels.layouts[player];
    for (int i = 0; i < IconCount; i++)
        l.iconX[i] = ShotPanels.icons[i].originX, l.iconY[i] = ShotPanels.icons[i].originY;
    for (int k = 0; k < LayoutPutt; k++)
        l.panelX[k] = int16_t(ShotPanels.panelRects[LayoutPanels[k]].x),
        l.panelY[k] = int16_t(ShotPanels.panelRects[LayoutPanels[k]].y);
    l.panelX[LayoutPutt] = int16_t(ShotPanels.panelRects[PANEL_PUTT].x),
    l.panelY[LayoutPutt] = int16_t(ShotPanels.panelRects[PANEL_PUTT].y);
    l.valid = 1;
}

// Without a stored arrangement the places stay as they are, which are those of whoever played
// before.
void restoreLayout(int player) {
    if (player < 0 || player >= LayoutGolfers || !ShotPanels.layouts[player].valid) return;
    const Layout& l = ShotPanels.layouts[player];
    for (int i = 0; i < IconCount; i++)
        ShotPanels.icons[i].originX = l.iconX[i], ShotPanels.icons[i].originY = l.iconY[i];
    for (int k = 0; k < LayoutPutt; k++)
        ShotPanels.panelRects[LayoutPanels[k]].x = l.panelX[k],
        ShotPanels.panelRects[LayoutPanels[k]].y = l.panelY[k];
    ShotPanels.panelRects[PANEL_PUTT].x = l.panelX[LayoutPutt],
    ShotPanels.panelRects[PANEL_PUTT].y = l.panelY[LayoutPutt];
}
