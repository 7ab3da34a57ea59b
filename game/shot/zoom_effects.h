// The zoom effect between an icon and a panel, the dotted outlines, and dragging icons and
// panels by them.
#pragma once

#include "game/shot/panel_layout.h"

struct ZoomEffectsState {
    int outlineSaved;
};
extern ZoomEffectsState ZoomEffects;
void resetZoomEffects();

// The zoom effect between an icon's rectangle (or a point) and a panel rectangle.
void zoomEffect(const Rect& from, const Rect& to);
// The zoom starts (or ends) at `icon`'s rectangle, or at `from` for a panel without an icon;
// `frontIcon` (none from IconCount on) goes to the head of the icon order.
void zoomPanelOpen(int icon, int frontIcon, const Rect& from, const Rect& panel);
// `beside`: what the panel draws outside its rectangle (relative to it), put back with it.
void zoomPanelClose(int icon, int frontIcon, const Rect& from, const Rect& panel,
                    const Rect& beside = {});
// Puts the view back under a panel and what it draws beside it, the aim marker's first.
void restorePanel(const Rect& panel, const Rect& beside = {});
// Everything the shot screen lays over the view, again: ball, golfer, icons, marker, flag frame.
void redrawOverlays();
void dottedOutline(int x, int y, int w, int h, int mode);
void moveIcon(int icon);
// Drags a panel's rectangle by its title bar; returns 1 when it moved.
int movePanel(Rect& panel, const Rect& beside = {});
// Where a click at (x, y), relative to the panel, lands: its close box (top left 16 x 16), its
// title bar (the rest of the top 16 lines), inside or outside.
enum PanelHit { HIT_CLOSE, HIT_TITLE, HIT_BODY, HIT_OUTSIDE };
int panelHit(const Rect& panel, int x, int y);
