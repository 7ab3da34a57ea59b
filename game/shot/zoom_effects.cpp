/*
 * Draws the dotted outlines that zoom between icons and panels or follow a drag, and puts panels
 * and icons back in place around them. Every outline goes through outlinePixels, which visits the
 * same pixels in the same order each time, so saved pixels can be restored by a running index
 * alone. Single outlines and the zoom share one save region from its start, so a zoom must not run
 * while a dragged outline is showing.
 */
#include "game/shot/zoom_effects.h"

#include "game/base/buffers.h"
#include "game/base/input.h"
#include "game/base/work_regions.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/pointer.h"
#include "game/graphics/sprite.h"
#include "game/shot/aim_marker.h"
#include "game/shot/golfer.h"
#include "game/shot/icons.h"
#include "game/shot/panel_layout.h"
#include "game/shot/shot_log.h"
#include "game/shot/shot_pointer.h"
#include "game/shot/shot_state.h"

ZoomEffectsState ZoomEffects;

void resetZoomEffects() {
    ZoomEffects = ZoomEffectsState{};
}

static uint8_t* outlineSave() {
    ensureWorkBuffers();
    return workRegion(ZoomOutlineRegion);
}

// Visits every second pixel, top and bottom rows together and then the two sides. Pixels off the
// 640 by 400 screen are skipped without a visit, so saving and restoring stay in step only for an
// identical rectangle.
static void outlinePixels(int x, int y, int w, int h, void (*visit)(uint32_t, int*), int* k) {
    for (int i = 0; x + 2 * i < x + w + 2; i++) {
        if (x + 2 * i < 640 && y >= 0 && y < 400 && x + 2 * i >= 0)
            visit(uint32_t(y * 640 + x + 2 * i), k);
        if (x + 2 * i < 640 && y + h >= 0 && y + h < 400 && x + 2 * i >= 0)
            visit(uint32_t((y + h) * 640 + x + 2 * i), k);
    }
    for (int j = 1; 2 * j < h; j++) {
        const int yy = y + 2 * j;
        if (yy < 0 || yy >= 400) continue;
        if (x >= 0 && x < 640) visit(uint32_t(yy * 640 + x), k);
        if (x + w >= 0 && x + w < 640) visit(uint32_t(yy * 640 + x + w), k);
    }
}

static void saveVisit(uint32_t o, int* k) {
    outlineSave()[(*k)++] = readPixel(o);
}
static void drawVisit(uint32_t o, int*) {
    putPixel(o, 32);
}
static void restoreVisit(uint32_t o, int* k) {
    putPixel(o, outlineSave()[(*k)++]);
}

// Mode 1 saves and draws; any other mode restores, and does nothing when no outline is saved. The
// restoring call must pass the rectangle that was drawn.
void dottedOutline(int x, int y, int w, int h, int mode) {
    int k = 0;
    if (mode == 1) {
        outlinePixels(x, y, w, h, saveVisit, &k);
        k = 0;
        outlinePixels(x, y, w, h, drawVisit, &k);
        ZoomEffects.outlineSaved = 1;
    } else if (ZoomEffects.outlineSaved) {
        outlinePixels(x, y, w, h, restoreVisit, &k);
        ZoomEffects.outlineSaved = 0;
    }
}

void zoomEffect(const Rect& from, const Rect& to) {
    Rect r[16];
    for (int i = 0; i < 16; i++) {
        // fifteenths of a pixel
        auto lerp = [&](int a, int b) { return (a * 15 * (15 - i) + b * 15 * i) / 225; };
        // Step 0 is exactly `from` and step 15 exactly `to`. Between 10 and 40, step 5 gives (1500
        // + 3000) / 225 = 20.
        r[i] = {lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.w, to.w), lerp(from.h, to.h)};
        // An even height keeps the side dots evenly spaced down to the bottom row; at 11 the last
        // dot would touch it.
        if (r[i].h & 1) r[i].h++;
    }
    int start[17], k = 0;
    // All sixteen outlines are saved before one is drawn, or a later save would pick up dots of an
    // earlier outline where they cross. start[i] marks where each one's pixels begin.
    for (int i = 0; i < 16; i++) {
        start[i] = k;
        outlinePixels(r[i].x, r[i].y, r[i].w, r[i].h, saveVisit, &k);
    }
    start[16] = k;
    for (int i = 0; i < 16; i++) {
        waitRetrace();
        int dummy = 0;
        outlinePixels(r[i].x, r[i].y, r[i].w, r[i].h, drawVisit, &dummy);
    }
    for (int i = 0; i < 16; i++) {
        waitRetrace();
        int at = start[i];
        outlinePixels(r[i].x, r[i].y, r[i].w, r[i].h, restoreVisit, &at);
        // Restoring one outline can wipe dots of those that cross it, so up to ten following ones
        // are drawn again: after outline 3, those from 4 to 13.
        for (int j = i + 1; j <= i + 10 && j < 16; j++) {
            int dummy = 0;
            outlinePixels(r[j].x, r[j].y, r[j].w, r[j].h, drawVisit, &dummy);
        }
    }
}

static Rect iconRect(int icon, const Rect& from) {
    // Numbers from IconCount up have no icon on the screen, and the zoom uses the caller's
    // rectangle instead.
    if (icon < IconCount) {
        const SpriteDesc& d = ShotPanels.icons[icon];
        return {d.originX, d.originY, d.width - 4, d.height - 4};
    }
    return from;
}

void zoomPanelOpen(int icon, int frontIcon, const Rect& from, const Rect& panel) {
    if (frontIcon < IconCount) iconToFront(frontIcon);
    zoomEffect(iconRect(icon, from), panel);
}

void redrawOverlays() {
    // The marker's saved pixels are those before anything covered it: put them back first,
    // or the marker drawn anew would save the old one and leave it behind when it moves.
    removeAimMarker();
    redrawBallAndGolfer();
    redrawIcons();
    if (!ShotScreen.panelsHidden) {
        ShotScreen.markerShown = 0;
        drawAimMarker();
    }
}

void zoomPanelClose(int icon, int frontIcon, const Rect& from, const Rect& panel,
                    const Rect& beside) {
    // The panel's background and the overlays come back before the zoom, which saves and later
    // restores whatever lies under its outlines.
    if (frontIcon < IconCount) iconToFront(frontIcon);
    restorePanel(panel, beside);
    redrawOverlays();
    zoomEffect(panel, iconRect(icon, from));
}

static void dragOutline(int w, int h, int minX, int minY, int maxX, int maxY, int* outX,
                        int* outY) {
    const int startButtons = ButtonState;
    // The pointer is the box's top left corner, so the range shrinks by the box's size: a width of
    // 100 with maxX 626 stops at 526. Callers place the pointer on that corner first.
    setPointerRange(minX, minY, maxX - w, maxY - h);
    int x = PointerX, y = PointerY;
    dottedOutline(x, y, w, h, 1);
    for (;;) {
        const int b = pollInput(10);
        clampPointer(minX, minY, maxX - w, maxY - h);
        if (PointerX != x || PointerY != y) {
            waitRetrace();
            dottedOutline(x, y, w, h, 2);
            x = PointerX, y = PointerY;
            dottedOutline(x, y, w, h, 1);
        }
        // Any change of buttons ends the drag, a second button pressed as well as a release.
        if (b != startButtons) break;
    }
    dottedOutline(x, y, w, h, 2);
    *outX = x;
    *outY = y;
}

void moveIcon(int icon) {
    pointerHide();
    iconToFront(icon);
    SpriteDesc& d = ShotPanels.icons[icon];
    removeAimMarker();
    restoreIcon(icon);
    // Marks the icon as lifted while the overlays are redrawn; -1 after the drag means none is.
    ShotPanels.liftedIcon = icon;
    redrawOverlays();
    PointerX = d.originX, PointerY = d.originY;
    setPointerPos(PointerX, PointerY);
    int x, y;
    dragOutline(d.width, d.height, 15, 10, 626, 390, &x, &y);
    ShotPanels.liftedIcon = -1;
    d.originX = int16_t(x);
    d.originY = int16_t(y);
    shotLogf("icon %d moved %d,%d", icon, x, y);
    drawSpriteBehind(d);
    PointerX = x + 20, PointerY = y + 20;
    setPointerPos(PointerX, PointerY);
    setPointerRange(15, 10, 626, 390);
    pointerShow();
}

int panelHit(const Rect& panel, int x, int y) {
    // x and y count from the panel's corner. In the top 16 rows, (10, 5) closes and (40, 5) is the
    // title; (40, 16) is already the body.
    if (x < 0 || y < 0 || x >= panel.w || y >= panel.h) return HIT_OUTSIDE;
    if (y >= 16) return HIT_BODY;
    return x < 16 ? HIT_CLOSE : HIT_TITLE;
}

void restorePanel(const Rect& panel, const Rect& beside) {
    removeAimMarker();
    restoreRect(panel.x, panel.y, panel.w, panel.h);
    // `beside` is placed relative to the panel's corner, and a width of 0 means there is none.
    if (beside.w > 0) restoreRect(panel.x + beside.x, panel.y + beside.y, beside.w, beside.h);
}

// Takes the panel off the display, drags its outline and stores the new corner in `panel`. The
// panel is not drawn again here, so the caller must do so even when 0 is returned for an unchanged
// place.
int movePanel(Rect& panel, const Rect& beside) {
    restorePanel(panel, beside);
    redrawOverlays();
    PointerX = panel.x, PointerY = panel.y;
    setPointerPos(PointerX, PointerY);
    int x, y;
    dragOutline(panel.w, panel.h, 15, 14, 628, 390, &x, &y);
    const int moved = x != panel.x || y != panel.y;
    panel.x = x;
    panel.y = y;
    // The drag confined the pointer to the places the panel's corner may go: free it again.
    setPointerRange(10, 10, 626, 390);
    PointerX = x + 20, PointerY = y + 10;
    setPointerPos(PointerX, PointerY);
    return moved;
}
