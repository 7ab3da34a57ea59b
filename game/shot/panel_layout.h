// The icons and panels over the shot view: where they stand, each golfer's own arrangement,
// and what the player set that outlives a game.
#pragma once

#include <cstdint>

#include "game/graphics/sprite.h"

constexpr int IconCount = 9;
enum IconId {
    ICON_MAP = 0,
    ICON_EXIT = 1,
    ICON_CLUB = 2,
    ICON_PROBE = 3,
    ICON_HOLE_TEXT = 4,
    ICON_GOLFER_TEXT = 5,
    ICON_FLAG = 6,
    ICON_INFO = 7,
    ICON_OPTIONS = 8
};
// The panels that open without an icon (their areas follow the icons' in the layout).
enum PanelId { PANEL_SWING = 9, PANEL_PUTT = 10 };
constexpr int PanelRectCount = 11;
constexpr int LayoutAreas = 14; // nine icons, then the panels of icons 0, 2, 7, 8 and the meters
constexpr int LayoutPanelCount = 6;
constexpr int LayoutGolfers = 74;
// The range's "Best %d Yds" line is wider than any course hole's: as large as the golfer's.
constexpr int TextBoxBytes = 7950;

struct Rect {
    int x, y, w, h;
};

// A golfer's arrangement: the icon positions and the panels of icons 0, 2, 7, 8 and the two
// meters, kept when he plays and put back at his next turn.
struct Layout {
    int16_t iconX[IconCount], iconY[IconCount];
    int16_t panelX[LayoutPanelCount], panelY[LayoutPanelCount];
    uint8_t valid;
};

// The icons and panels of the game being played.
struct ShotPanelsState {
    SpriteDesc icons[IconCount];
    // Open-panel rectangles by icon (0 zoom map, 2 club, 6 flag box, 7 info, 8 options) and by
    // PANEL_SWING / PANEL_PUTT.
    Rect panelRects[PanelRectCount];
    int flagShown;
    int liftedIcon; // the icon being dragged, left out of the redraws; -1 none
    Layout layouts[LayoutGolfers];
    // The pixels of the two text boxes (icons 4 and 5), written whenever their text changes.
    uint8_t holeTextPixels[TextBoxBytes];
    uint8_t golferTextPixels[TextBoxBytes];
};
extern ShotPanelsState ShotPanels;

// What the player sets on the shot screen that is meant to outlive a game, with the options
// panel's preferences (FlybyOn, LandingViewOn, EffectsOn, CommentaryOn in base/config.h).
struct KeptForRunState {
    int showWhileAiming = 1; // the information panel shows while the marker is held
    uint8_t iconOrder[IconCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8}; // front to back
};
extern KeptForRunState KeptForRun;

// Pictures from the resident buffers, default positions, and what is kept for the run (once
// per program and per quick entry; tests may repeat).
void initShotPanels();
// The icons and panels where they are built in, every golfer's arrangement forgotten.
void resetShotPanels();
void resetKeptForRun();
// The 14 areas of the layout per golfer: kept when he plays, put back at his next turn.
void storeLayout(int player);
void restoreLayout(int player);
