/*
 * Drives an open panel from its zoom to its close, with the drawing and the clicks supplied by the
 * caller. The pointer is hidden around each drawing and shown again before the next wait. The
 * rectangle is used by reference, so a drag changes the caller's own copy and the close works on
 * the new place.
 */
#include "game/shot/panel_loop.h"

#include "game/base/input.h"
#include "game/shot/icons.h"
#include "game/shot/shot_pointer.h"
#include "game/shot/zoom_effects.h"

// The pointer's range over the shot screen while no panel keeps it.
constexpr int ScreenRangeLeft = 10, ScreenRangeTop = 10, ScreenRangeRight = 626,
              ScreenRangeBottom = 390;
constexpr int RightButton = 2;

void runPanelLoop(PanelFrame& f, const PanelCalls& calls) {
    Rect& r = *f.rect;
    pointerHide();
    if (f.zoomFrom != PanelNoZoom) {
        zoomPanelOpen(f.zoomFrom, f.owner, f.from, r);
    }
    if (f.afterZoom) f.afterZoom();
    calls.draw(calls.panel);
    if (f.pointerKept) keepPointerIn(r);
    pointerShow();
    int ownRelease = 0;
    for (;;) {
        // Cleared for each wait, so that a button still held from the last click does not count as
        // a new one.
        ownRelease = 0;
        const int b = waitPanelClick(f.released ? *f.released : ownRelease,
                                     f.pointerKept ? &r : nullptr, f.idle);
        if (b == RightButton) break;
        const int x = PointerX - r.x, y = PointerY - r.y;
        const int hit = panelHit(r, x, y);
        if (hit == HIT_OUTSIDE && f.outsideIgnored) continue;
        if (hit == HIT_CLOSE) break;
        pointerHide();
        if (hit == HIT_TITLE && f.movable) {
            movePanel(r, f.beside);
            // The range has to follow the panel to its new place.
            if (f.pointerKept) keepPointerIn(r);
            calls.draw(calls.panel);
        } else if (calls.click(calls.panel, x, y, hit) == PANEL_DONE) {
            break;
        }
        pointerShow();
    }
    pointerHide();
    if (f.zoomFrom != PanelNoZoom) zoomPanelClose(f.zoomFrom, f.owner, f.from, r, f.beside);
    if (f.pointerKept)
        setPointerRange(ScreenRangeLeft, ScreenRangeTop, ScreenRangeRight, ScreenRangeBottom);
    if (!f.leavePointerHidden) pointerShow();
}
