// The icons over the view, the aim marker and its readout, the information panel, and what
// every panel shares: the zoom effect, dragging icons and panels, restoring the view under them.
#pragma once

#include <cstdint>

#include "game/course/world.h"
#include "game/flight/shot_setup.h"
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
constexpr int LayoutAreas = 14; // nine icons, then the panels of icons 0, 2, 7, 8 ... see panelRect

struct Rect {
    int x, y, w, h;
};

extern SpriteDesc Icons[IconCount];
extern uint8_t IconOrder[IconCount];
// Open-panel rectangles by icon (0 zoom map, 2 club, 6 flag box, 7 info, 8 options) and by
// PANEL_SWING / PANEL_PUTT.
extern Rect PanelRects[11];
extern int ShowWhileAiming;
extern int FlagShown;

// Pictures from the resident buffers, default positions (once per program; tests may repeat).
void initShotPanels();
void resetShotPanels();
// The 14 areas of the layout per golfer: kept when he plays, put back at his next turn.
void storeLayout(int player);
void restoreLayout(int player);

void restoreRect(int x, int y, int w, int h);
// A filled rectangle on the screen, the part off the screen skipped.
void fillPanelRect(int x, int y, int w, int h, uint8_t colour);
void restoreIcon(int icon);
void redrawIcons();
bool iconVisible(int icon);
// The icon under the pointer in IconOrder, or -1.
int iconUnderPointer(int px, int py);
void iconToFront(int icon);

// The text boxes (icons 4 and 5).
void setHoleText(const char* text);
void setGolferText(const char* text);
void writeShotTexts(int hole);
// The two texts: "Hole %d\nPar %d\n%d Yds" (Ft with the putter, Ins below 36 inches, the range's
// best drive on hole 19) and "%s\nSHOT %-3d\n%s %dYds".
void holeText(char* out, int size, int hole, int par, int32_t inches, bool putter,
              int32_t bestDrive);
void golferText(char* out, int size, const char* name, int strokes, int club);

// The aim marker (20 x 20, its centre the aimed point).
void drawAimMarker();
void removeAimMarker();
// Marker to the pin (or the screen centre when the pin is off screen), aim vector with it.
void aimAtPin(ShotSetup& shot);
// The length of an aim vector (truncated).
int32_t aimLength(int32_t aimX, int32_t aimY);
// The ground point on the aim line, `reach` (world units / 1,024) from the ball, on the screen;
// (1000, 1000) for an aim without a direction. The aim vector may have any length.
ScreenPoint aimLinePoint(const WorldPoint& ball, int32_t aimX, int32_t aimY, int32_t reach,
                         const ViewCamera& cam);
// A stroke the player did not aim himself shown before the swing: the marker on its aim line
// `reach` from the ball (left where it is when that point is off the screen), the golfer in
// the stance of its swing type and direction.
void showChosenStroke(const ShotSetup& shot, int32_t reach);
// One aiming step with the pointer at (px, py).
void aimAtPointer(ShotSetup& shot);
// Distance, height and surface texts for a world point (written into the panel pictures).
void showReadout(const WorldPoint& p);
// The readout as text lines, for the tests and the panel: "%3dYds\n %+3dft\n" and the surface.
void readoutTexts(const WorldPoint& p, char* values, int valuesSize, const char** surface);
const char* surfaceName(int32_t groundType);
// Slope code 0..7 of the ground at p seen from the camera, -1 level.
int slopeCode(const WorldPoint& p, const ViewCamera& cam);
// The last readout written (tests read them).
extern char ReadoutValues[32];
extern char ReadoutSurface[16];

void drawInfoPanelPicture();
// The panel's pictures decoded for the readout while the marker is held.
void openInfoForAiming();
void infoPanel(ShotSetup& shot);

// The zoom effect between an icon's rectangle (or a point) and a panel rectangle.
void zoomEffect(const Rect& from, const Rect& to);
void zoomPanelOpen(int frontIcon, const Rect& from, const Rect& panel);
void zoomPanelClose(int frontIcon, const Rect& from, const Rect& panel);
// Everything the shot screen lays over the view, again: golfer, icons, marker, flag frame.
void redrawOverlays();
void dottedOutline(int x, int y, int w, int h, int mode);
void moveIcon(int icon);
// Drags a panel's rectangle by its title bar; returns 1 when it moved.
int movePanel(Rect& panel);
// Where a click at (x, y), relative to the panel, lands: its close box (top left 16 x 16), its
// title bar (the rest of the top 16 lines), inside or outside.
enum PanelHit { HIT_CLOSE, HIT_TITLE, HIT_BODY, HIT_OUTSIDE };
int panelHit(const Rect& panel, int x, int y);
void flagPointer();

// The pointer over the shot screen: hidden while drawing, shapes in and outside the picture.
void pointerHide();
void pointerShow();
void pointerUpdate();
// The buttons of the next press after a release, the pointer following the mouse meanwhile.
int waitPanelClick();
