/*
 * Runs the map panel: a window onto the hole's map that can be scrolled, used to look at the
 * course from a point, or used to put the ball down between its place and the pin. zoomMapScreen
 * decodes both pictures into work regions, sets the window and clouds in the shared ZoomMap, then
 * gives runPanel its draw, click and idle callbacks. A click in the window becomes a map pixel,
 * then a world point, which viewable must accept before preview or setGolferBall acts on it.
 */
#include "game/shot/zoom_map.h"

#include <cstring>

#include "game/base/buffers.h"
#include "game/base/disc_layout.h"
#include "game/base/input.h"
#include "game/base/work_regions.h"
#include "game/course/camera.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/sprite.h"
#include "game/results/round_state.h"
#include "game/shot/golfer.h"
#include "game/shot/panels.h"
#include "game/shot/probe.h"
#include "game/shot/shot_log.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_screen.h"
#include "game/shot/shot_state.h"
#include "pc/memory.h"

ZoomMapState ZoomMap;

constexpr size_t MapPixelBytes = size_t(ZoomMapRegion.size);

constexpr int PanelW = ZoomPanelW, PanelH = ZoomPanelH, WinX = 16, WinY = 24;

// World coordinates carry 16 fraction bits, dropped before origin and scale apply. With origin
// 100, span 400 and map width 200, a world x of 60 units gives (60 + 100) * 200 / 400 = 80. A zero
// span gives 0 instead of a division by it.
int32_t zoomMapX(int32_t wx) {
    return Hole.zoomSpanX ? ((wx >> 16) + Hole.zoomOriginX) * Hole.zoomMapWidth / Hole.zoomSpanX
                          : 0;
}
int32_t zoomMapY(int32_t wy) {
    return Hole.zoomSpanY ? ((wy >> 16) + Hole.zoomOriginY) * Hole.zoomMapHeight / Hole.zoomSpanY
                          : 0;
}
// Undoes zoomMapX: with the same numbers pixel 80 gives 80 * 400 / 200 - 100 = 60 units. The shift
// is done unsigned because the unit value can be negative.
int32_t zoomWorldX(int32_t mx) {
    return Hole.zoomMapWidth
               ? int32_t(uint32_t(mx * Hole.zoomSpanX / Hole.zoomMapWidth - Hole.zoomOriginX) << 16)
               : 0;
}
int32_t zoomWorldY(int32_t my) {
    return Hole.zoomMapHeight
               ? int32_t(uint32_t(my * Hole.zoomSpanY / Hole.zoomMapHeight - Hole.zoomOriginY)
                         << 16)
               : 0;
}

// Puts the ball 67 pixels from the left and 86 from the top where the map allows it. On a map 300
// wide the largest left is 178, so a ball at 260 asks for 193 and gets 178. The clamp to 0 comes
// last so that a map smaller than the window starts at 0.
void zoomWindowFor(int32_t bx, int32_t by, int32_t* left, int32_t* top) {
    int32_t l = bx - 67, t = by - 86;
    const int32_t maxL = Hole.zoomMapWidth - ZoomWindowW, maxT = Hole.zoomMapHeight - ZoomWindowH;
    if (l > maxL) l = maxL;
    if (t > maxT) t = maxT;
    if (l < 0) l = 0;
    if (t < 0) t = 0;
    *left = l;
    *top = t;
}

// Takes the pixel's progress from ball to pin as num / den along the axis with the larger map
// distance, then applies that fraction to both world coordinates. With the ball at map (50, 200),
// the pin at (60, 100) and my = 150, the y axis decides: -50 / -100, half way.
WorldPoint placeOnPinLine(const WorldPoint& ball, const WorldPoint& pin, int32_t mx, int32_t my) {
    const int32_t bx = zoomMapX(ball.x), by = zoomMapY(ball.y);
    const int32_t px = zoomMapX(pin.x), py = zoomMapY(pin.y);
    const int32_t dx = px - bx, dy = py - by;
    int64_t num = 0, den = 1;
    if ((dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy)) {
        // The 1 avoids a zero divisor when ball and pin share a map pixel.
        num = mx - bx, den = dx ? dx : 1;
    } else {
        num = my - by, den = dy ? dy : 1;
    }
    // Only between the ball and the pin.
    if (num * den < 0) num = 0;
    if ((num < 0 ? -num : num) > (den < 0 ? -den : den)) num = den;
    WorldPoint p;
    p.x = ball.x + int32_t(int64_t(pin.x - ball.x) * num / den);
    p.y = ball.y + int32_t(int64_t(pin.y - ball.y) * num / den);
    // Provisional: the placing click replaces it with the ground's height.
    p.height = ball.height;
    return p;
}

static uint8_t* mapPixels() {
    return workRegion(ZoomMapRegion);
}
static_assert(PanelW * PanelH <= PanelPictureRegion.size);
static uint8_t* panelPicture() {
    return workRegion(PanelPictureRegion);
}

static void decodeMap() {
    ensureWorkBuffers();
    // Pixels the decoder leaves unwritten are then 0, which drawZoomWindow shows as colour 50, and
    // not remains of earlier data.
    std::memset(mapPixels(), 0, MapPixelBytes);
    decodeCmpMapped(mapPixels(), MapPixelBytes, ZoomMapData, Hole.zoomMapBytes,
                    size_t(Hole.zoomMapWidth) * size_t(Hole.zoomMapHeight));
}

// A 280 x 240 map gets clouds at x 40 to 240 in steps of 40, with y running 80, 120, 160 twice.
static void placeClouds() {
    for (int k = 0; k < 6; k++) {
        ZoomMap.cloudX[k] = Hole.zoomMapWidth * (k + 1) / 7;
        ZoomMap.cloudY[k] = Hole.zoomMapHeight * (k % 3 + 2) / 6;
    }
}

static uint32_t biosTicks() {
    return pcPeek32(0x46C);
}

int driftClouds() {
    const uint32_t now = biosTicks();
    // When the BIOS count returns to 0 at midnight, the unsigned difference turns huge, so the
    // clouds step at once instead of stalling.
    if (now - ZoomMap.lastTick <= 2) return 0;
    ZoomMap.lastTick = now;
    const int sx = Hole.windX > 0 ? 1 : Hole.windX < 0 ? -1 : 0;
    const int sy = Hole.windY > 0 ? 1 : Hole.windY < 0 ? -1 : 0;
    const int strength =
        (Hole.windX < 0 ? -Hole.windX : Hole.windX) + (Hole.windY < 0 ? -Hole.windY : Hole.windY);
    // Wind of 10 and -6 has strength 16, so each step is 3 pixels right and 3 up; an axis without
    // wind stays put.
    const int steps = 1 + strength / 8;
    for (int k = 0; k < 6; k++) {
        ZoomMap.cloudX[k] += sx * steps;
        ZoomMap.cloudY[k] += sy * steps;
        // Adding the width first keeps the remainder from going negative: -3 on a map 280 wide
        // becomes 277.
        if (Hole.zoomMapWidth > 0)
            ZoomMap.cloudX[k] = (ZoomMap.cloudX[k] + Hole.zoomMapWidth) % Hole.zoomMapWidth;
        if (Hole.zoomMapHeight > 0)
            ZoomMap.cloudY[k] = (ZoomMap.cloudY[k] + Hole.zoomMapHeight) % Hole.zoomMapHeight;
    }
    return 1;
}

// Builds map, clouds and ball in that order in a buffer and copies the finished rows to the
// screen, so the layers are not seen being drawn over each other.
void drawZoomWindow() {
    const Rect& r = ShotPanels.panelRects[ICON_MAP];
    static uint8_t line[ZoomWindowW * ZoomWindowH];
    for (int y = 0; y < ZoomWindowH; y++)
        for (int x = 0; x < ZoomWindowW; x++) {
            const int mx = ZoomMap.left + x, my = ZoomMap.top + y;
            uint8_t v = 50;
            if (mx >= 0 && my >= 0 && mx < Hole.zoomMapWidth && my < Hole.zoomMapHeight)
                v = mapPixels()[my * Hole.zoomMapWidth + mx];
            line[y * ZoomWindowW + x] = v ? v : 50;
        }
    if (ZoomMap.cloudsOn) {
        const uint8_t* cloud = shotPicture("clouds.cmp");
        for (int k = 0; k < 6 && cloud; k++)
            for (int cy = 0; cy < 12; cy++)
                for (int cx = 0; cx < 24; cx++) {
                    // Clouds are kept in map pixels, so they scroll with the map. Colour 0 in
                    // their picture lets the map show through.
                    const int x = ZoomMap.cloudX[k] - ZoomMap.left + cx,
                              y = ZoomMap.cloudY[k] - ZoomMap.top + cy;
                    if (x >= 0 && y >= 0 && x < ZoomWindowW && y < ZoomWindowH &&
                        cloud[cy * 24 + cx])
                        line[y * ZoomWindowW + x] = cloud[cy * 24 + cx];
                }
    }
    // The ball: a small cross in the ball's colours.
    const WorldPoint ball = golferBall();
    const int bx = zoomMapX(ball.x) - ZoomMap.left, by = zoomMapY(ball.y) - ZoomMap.top;
    // Both strokes are clipped pixel by pixel because scrolling can take the ball partly or wholly
    // out of the window.
    for (int k = -2; k <= 2; k++) {
        if (bx + k >= 0 && bx + k < ZoomWindowW && by >= 0 && by < ZoomWindowH)
            line[by * ZoomWindowW + bx + k] = k ? 50 : 48;
        if (by + k >= 0 && by + k < ZoomWindowH && bx >= 0 && bx < ZoomWindowW)
            line[(by + k) * ZoomWindowW + bx] = k ? 50 : 48;
    }
    for (int y = 0; y < ZoomWindowH; y++)
        writeRun(uint32_t((r.y + WinY + y) * ScreenWidth + r.x + WinX), line + y * ZoomWindowW,
                 ZoomWindowW);
}

static void drawPanel() {
    const Rect& r = ShotPanels.panelRects[ICON_MAP];
    drawPicture(panelPicture(), r.x, r.y, PanelW, PanelH, 0);
    drawZoomWindow();
}

// Takes screen coordinates, unlike the panel-relative x and y that the click callback receives.
static bool inWindow(int x, int y) {
    const Rect& r = ShotPanels.panelRects[ICON_MAP];
    return x >= r.x + WinX && x < r.x + WinX + ZoomWindowW && y >= r.y + WinY &&
           y < r.y + WinY + ZoomWindowH;
}

static void scrollBy(int dx, int dy) {
    ZoomMap.left += dx;
    ZoomMap.top += dy;
    const int maxL = Hole.zoomMapWidth - ZoomWindowW, maxT = Hole.zoomMapHeight - ZoomWindowH;
    if (ZoomMap.left > maxL) ZoomMap.left = maxL;
    if (ZoomMap.top > maxT) ZoomMap.top = maxT;
    if (ZoomMap.left < 0) ZoomMap.left = 0;
    if (ZoomMap.top < 0) ZoomMap.top = 0;
}

// Scrolls while the button is held; returns 1 when the window moved.
static int scrollHeld() {
    const int l0 = ZoomMap.left, t0 = ZoomMap.top;
    int mx, my;
    // Movement counted before the scroll began is read here and dropped, so it does not jerk the
    // map at the first step.
    if (MousePresent) readMickeys(&mx, &my);
    const int px = PointerX, py = PointerY;
    // Arrow keys move the pointer in the poll, which then leaves the mouse buttons unread.
    auto held = [] {
        if (pollInput(10) != 0) return true;
        return MousePresent && mouseButtonsHeld() != 0;
    };
    while (held()) {
        int dx = 0, dy = 0;
        if (KeyState[SC_LEFT]) dx -= 4;
        if (KeyState[SC_RIGHT]) dx += 4;
        if (KeyState[SC_UP]) dy -= 4;
        if (KeyState[SC_DOWN]) dy += 4;
        if (MousePresent) {
            readMickeys(&mx, &my);
            dx += mx / 8;
            dy += my / 8;
        }
        if (JoystickButtons != 255) {
            int a, b;
            if (readJoystick(&a, &b) != 255) {
                // Axis b steers sideways and axis a up and down, each with a dead zone of 150
                // either side of its centre reading.
                if (b > JoystickCentreB + 150) dx += 4;
                if (b < JoystickCentreB - 150) dx -= 4;
                if (a > JoystickCentreA + 150) dy += 4;
                if (a < JoystickCentreA - 150) dy -= 4;
            }
        }
        // The pointer stays where it was while the map moves under it.
        PointerX = px, PointerY = py;
        setPointerPos(px, py);
        if (dx || dy) {
            scrollBy(dx, dy);
            drawZoomWindow();
        }
        if (ZoomMap.cloudsOn && driftClouds()) drawZoomWindow();
    }
    shotLogf("zoom window %d,%d", ZoomMap.left, ZoomMap.top);
    // Compares start and end only, so a window scrolled away and back counts as unmoved, and in
    // mode 2 that click picks a point.
    return ZoomMap.left != l0 || ZoomMap.top != t0;
}

static WorldPoint pointerWorld() {
    const Rect& r = ShotPanels.panelRects[ICON_MAP];
    const int mx = ZoomMap.left + PointerX - r.x - WinX, my = ZoomMap.top + PointerY - r.y - WinY;
    WorldPoint p = {zoomWorldX(mx), golferBall().height, zoomWorldY(my)};
    return p;
}

// Refuses water and ground off the map before looking for a camera; cam is then left unwritten, so
// read it only after true. Getting back the 1000 passed to chooseCamera counts as no camera.
static bool viewable(const WorldPoint& p, int* cam) {
    const int32_t t = queryGround(p.x / 1024, p.y / 1024).groundType;
    if (t == GT_WATER || t == GT_OFF_MAP) return false;
    *cam = chooseCamera(p, 0, 1000);
    return *cam != 1000;
}

// Shows camera `cam` with only icons 1 (back) and 3 (probe) until icon 1 is clicked.
static void preview(ShotSetup& shot, int cam) {
    // Both currentCamera and shot.camera are replaced for the preview, and both must be back
    // before setView and refreshShotScreen run at the end.
    const int saved = ShotScreen.currentCamera;
    const ViewCamera savedCam = shot.camera;
    pointerHide();
    fadeOut(GamePalette);
    ShotScreen.previewMode = 1;
    ShotScreen.currentCamera = cam;
    shotLogf("preview camera %d", cam);
    shot.camera = buildCamera(cam);
    loadView(cam, ShotScreen.hole);
    showScreen(ScreenArray);
    drawSpriteBehind(ShotPanels.icons[ICON_EXIT]);
    drawSpriteBehind(ShotPanels.icons[ICON_PROBE]);
    fadeIn(GamePalette);
    pointerShow();
    // The click that opened the preview may still be held, so a press counts only after a poll
    // with no button down, and each accepted click needs a new release.
    bool released = false;
    for (;;) {
        const int b = pollInput(10);
        pointerUpdate();
        if (b == 0) {
            released = true;
            continue;
        }
        if (!released || b != 1) continue;
        released = false;
        const int icon = iconUnderPointer(PointerX, PointerY);
        if (icon == ICON_EXIT) break;
        if (icon == ICON_PROBE) groundProbe(shot);
    }
    pointerHide();
    fadeOut(GamePalette);
    ShotScreen.previewMode = 0;
    ShotScreen.currentCamera = saved;
    shot.camera = savedCam;
    setView();
    refreshShotScreen(ShotScreen.hole);
}

// The clouds move on while the panel waits for a click.
static void driftWithPointer() {
    if (ZoomMap.cloudsOn && driftClouds()) {
        pointerHide();
        drawZoomWindow();
        pointerShow();
    }
}

int zoomMapScreen(ShotSetup& shot) {
    ensureWorkBuffers();
    decodeMap();
    const WorldPoint ball = golferBall();
    int32_t l, t;
    zoomWindowFor(zoomMapX(ball.x), zoomMapY(ball.y), &l, &t);
    ZoomMap.left = l, ZoomMap.top = t;
    placeClouds();
    ZoomMap.lastTick = biosTicks();
    Rect& r = ShotPanels.panelRects[ICON_MAP];
    shotLogf("zoom window %d,%d ball %d,%d pin %d,%d", l, t, zoomMapX(ball.x), zoomMapY(ball.y),
             zoomMapX(Round.pinPosition.x), zoomMapY(Round.pinPosition.y));
    decodeShotPicture("expl_map.cmp", panelPicture(), PanelW * PanelH);
    int mode = 0; // 1 scroll, 2 view a point, 4 place the ball
    int result = 0;
    auto draw = [] { drawPanel(); };
    // A chosen mode lasts until another mode button is clicked; while it is 0, clicks in the
    // window do nothing. The result is set before PANEL_DONE is returned and stays 0 for the last
    // button.
    auto click = [&](int x, int y, int) {
        if (inWindow(PointerX, PointerY)) {
            if (mode == 1 || mode == 2) {
                const int moved = scrollHeld();
                int cam;
                if (mode == 2 && !moved) {
                    const WorldPoint p = pointerWorld();
                    if (viewable(p, &cam)) {
                        preview(shot, cam);
                        // Both pictures are decoded again after the preview, so the panel does not
                        // rely on the work regions outliving the loading of a view.
                        decodeMap();
                        decodeShotPicture("expl_map.cmp", panelPicture(), PanelW * PanelH);
                        pointerHide();
                        drawPanel();
                    }
                }
            } else if (mode == 4) {
                const WorldPoint p =
                    placeOnPinLine(ball, Round.pinPosition, ZoomMap.left + PointerX - r.x - WinX,
                                   ZoomMap.top + PointerY - r.y - WinY);
                int cam;
                // The camera number goes unused: the check only keeps the ball off water and away
                // from spots no camera covers. After a refusal mode 4 stays on for another try.
                if (viewable(p, &cam)) {
                    WorldPoint q = p;
                    // The ground query takes world units divided by 1024, so its height is scaled
                    // back by the same factor.
                    q.height = queryGround(p.x / 1024, p.y / 1024).height * 1024;
                    setGolferBall(q);
                    shotLogf("placed %d,%d", q.x, q.y);
                    result = 3;
                    return PANEL_DONE;
                }
            }
        } else if (x >= 10 && x < 143 && y >= 194 && y < 194 + 6 * 23) {
            // Buttons are 23 lines apart and only their upper 20 lines respond: y 245 is 51 lines
            // down, so button 2, while y 238 falls in the gap below button 1.
            const int button = (y - 194) / 23;
            if ((y - 194) % 23 < 20) {
                if (button == 0) {
                    ZoomMap.cloudsOn = !ZoomMap.cloudsOn;
                    drawZoomWindow();
                }
                if (button == 1) mode = 1;
                if (button == 2) mode = 2;
                if (button == 3 && Round.previousSpotArmed) {
                    // Disarmed on use, so each arming allows one return to the previous spot.
                    Round.previousSpotArmed = 0;
                    result = 1;
                    return PANEL_DONE;
                }
                if (button == 4) mode = 4;
                if (button == 5) return PANEL_DONE;
            }
        }
        return PANEL_STAY;
    };
    PanelFrame frame = {};
    frame.rect = &r;
    frame.zoomFrom = frame.owner = ICON_MAP;
    frame.movable = true;
    frame.idle = driftWithPointer;
    runPanel(frame, draw, click);
    return result;
}
