/*
 * Keeps and draws what lies over the shot view: icons, text boxes, pointer, aim marker, zoom
 * outlines and the information panel. Drawing goes straight to the display, while ScreenArray
 * holds the view beneath, so things are removed by copying from there with restoreRect and then
 * calling redrawOverlays. Aiming turns a screen pixel into a ground point, from which come the
 * shot's aim, the readout and the slope arrow. The pictures of the information panel and the saved
 * outline pixels share WorkBuffer at fixed offsets. Anything that draws under the pointer hides it
 * first and shows it afterwards.
 */
#include "game/shot/panels.h"

#include <cstdio>
#include <cstring>

#include "game/base/buffers.h"
#include "game/base/disc_layout.h"
#include "game/base/input.h"
#include "game/course/composite.h"
#include "game/course/course_table.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/display_span.h"
#include "game/graphics/palette.h"
#include "game/graphics/pointer.h"
#include "game/graphics/text.h"
#include "game/results/round_state.h"
#include "game/shot/club_panel.h"
#include "game/shot/golfer.h"
#include "game/shot/shot_log.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_state.h"

SpriteDesc Icons[IconCount];
// Front to back: entry 0 is drawn last and is the first to be hit by the pointer.
uint8_t IconOrder[IconCount];
// Indexed by icon number, then by PANEL_SWING and PANEL_PUTT.
Rect PanelRects[11];
// Switched in infoPanel and read by aimAtPointer, which draws the panel along with the marker when
// it is set.
int ShowWhileAiming = 1;
int FlagShown = 0;
char ReadoutValues[32];
char ReadoutSurface[16];

// The range's "Best %d Yds" line is wider than any course hole's: as large as the golfer's.
static uint8_t HoleTextPixels[7950];
static uint8_t GolferTextPixels[7950];

struct IconDefault {
    const char* picture;
    int x, y, w, h;
};
static const IconDefault IconDefaults[IconCount] = {
    {"mapgreen.cmp", 20, 70, 36, 120},  {"exit.cmp", 20, 350, 36, 49},
    {"club_ico.cmp", 580, 200, 36, 88}, {"land.cmp", 20, 280, 42, 50},
    {nullptr, 150, 300, 0, 0},          {nullptr, 400, 300, 0, 0},
    {"flag.cmp", 580, 300, 36, 88},     {"info.cmp", 20, 220, 38, 52},
    {"prf_icon.cmp", 20, 10, 36, 49}};
// The flag box has only a 1 x 1 placeholder here, and icons without a panel have an empty entry.
static const Rect PanelDefaults[11] = {{30, 50, ZoomPanelW, ZoomPanelH},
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

// Per golfer: 9 icon positions and the panels of icons 0, 2, 7, 8 and the two meters.
static const int LayoutPanels[5] = {0, 2, 7, 8, PANEL_SWING};
// Panel slots 0 to 4 follow LayoutPanels and slot 5 is the putting meter. Until valid is set the
// slot is not restored.
struct Layout {
    int16_t iconX[IconCount], iconY[IconCount];
    int16_t panelX[6], panelY[6];
    uint8_t valid;
};
static Layout Layouts[74];

// Also forgets each golfer's stored arrangement. The text icons start with width 0 and so stay
// invisible until setText has measured a text.
void resetShotPanels() {
    for (int i = 0; i < IconCount; i++) {
        SpriteDesc& d = Icons[i];
        d = SpriteDesc{};
        d.originX = int16_t(IconDefaults[i].x);
        d.originY = int16_t(IconDefaults[i].y);
        d.width = int16_t(IconDefaults[i].w);
        d.height = int16_t(IconDefaults[i].h);
        d.frames = IconDefaults[i].picture ? shotPicture(IconDefaults[i].picture) : nullptr;
        IconOrder[i] = uint8_t(i);
    }
    Icons[ICON_HOLE_TEXT].frames = HoleTextPixels;
    Icons[ICON_GOLFER_TEXT].frames = GolferTextPixels;
    std::memcpy(PanelRects, PanelDefaults, sizeof PanelRects);
    ShowWhileAiming = 1;
    FlagShown = 0;
    std::memset(Layouts, 0, sizeof Layouts);
}

void initShotPanels() {
    resetShotPanels();
}

// Stores positions only; the sizes stay with the icons and panels themselves.
void storeLayout(int player) {
    if (player < 0 || player >= 74) return;
    Layout& l = Layouts[player];
    for (int i = 0; i < IconCount; i++)
        l.iconX[i] = Icons[i].originX, l.iconY[i] = Icons[i].originY;
    for (int k = 0; k < 5; k++)
        l.panelX[k] = int16_t(PanelRects[LayoutPanels[k]].x),
        l.panelY[k] = int16_t(PanelRects[LayoutPanels[k]].y);
    l.panelX[5] = int16_t(PanelRects[PANEL_PUTT].x),
    l.panelY[5] = int16_t(PanelRects[PANEL_PUTT].y);
    l.valid = 1;
}

// Leaves the current places alone when this golfer has none stored.
void restoreLayout(int player) {
    if (player < 0 || player >= 74 || !Layouts[player].valid) return;
    const Layout& l = Layouts[player];
    for (int i = 0; i < IconCount; i++)
        Icons[i].originX = l.iconX[i], Icons[i].originY = l.iconY[i];
    for (int k = 0; k < 5; k++)
        PanelRects[LayoutPanels[k]].x = l.panelX[k], PanelRects[LayoutPanels[k]].y = l.panelY[k];
    PanelRects[PANEL_PUTT].x = l.panelX[5], PanelRects[PANEL_PUTT].y = l.panelY[5];
}

// ---- the pointer -------------------------------------------------------------------------

static int PtrShown = 0, PtrX = 0, PtrY = 0;
static const uint8_t* PtrImage = nullptr;

// True when no visible icon lies under the point; it picks between the two pointer pictures.
static bool overPicture(int x, int y) {
    return iconUnderPointer(x, y) < 0;
}

void pointerHide() {
    if (!PtrShown) return;
    hidePointer(PtrX, PtrY);
    PtrShown = 0;
}

// The shown flag is set only after a picture was found and drawn, so pointerHide never undoes a
// pointer that was not there.
void pointerShow() {
    if (PtrShown) return;
    PtrX = PointerX, PtrY = PointerY;
    PtrImage = shotPicture(overPicture(PtrX, PtrY) ? "mouse2.cmp" : "mouse.cmp");
    if (!PtrImage) return;
    showPointer(PtrImage, PtrX, PtrY);
    PtrShown = 1;
}

// Does nothing while the pointer is shown and has not moved. Over an icon the redraw first waits
// for the retrace.
void pointerUpdate() {
    if (PtrShown && PtrX == PointerX && PtrY == PointerY) return;
    const bool inside = overPicture(PointerX, PointerY);
    if (!inside) waitRetrace();
    pointerHide();
    pointerShow();
}

// A button already held on entry is ignored until one poll has seen all buttons up; the code of
// the next press is returned.
int waitPanelClick() {
    bool released = false;
    for (;;) {
        const int b = pollInput(10);
        pointerUpdate();
        if (b == 0)
            released = true;
        else if (released)
            return b;
    }
}

// ---- restoring and icons -----------------------------------------------------------------

void restoreRect(int x, int y, int w, int h) {
    // Without the view beneath there is nothing to copy from. Each row is clipped on its own, so a
    // rectangle may hang over the edge of the display.
    if (!ScreenArray) return;
    for (int r = 0; r < h; r++) {
        DisplaySpan s = clipToDisplay(x, y + r, w);
        if (s.count) writeRun(s.offset, ScreenArray + s.offset, s.count);
    }
}

// Pixels outside 640 x 400 are skipped, since the offset alone would land them in another row.
void fillPanelRect(int x, int y, int w, int h, uint8_t colour) {
    for (int r = 0; r < h; r++)
        for (int i = 0; i < w; i++)
            if (x + i >= 0 && x + i < 640 && y + r >= 0 && y + r < 400)
                putPixel(uint32_t((y + r) * 640 + x + i), colour);
}

void restoreIcon(int icon) {
    const SpriteDesc& d = Icons[icon];
    restoreRect(d.originX, d.originY, d.width, d.height);
}

// When putting, the club and flag icons disappear, and with them their clicks, because
// iconUnderPointer asks here too.
bool iconVisible(int icon) {
    if (ShotScreen.panelsHidden) return false;
    if (Round.puttingMode && (icon == ICON_CLUB || icon == ICON_FLAG)) return false;
    return Icons[icon].frames && Icons[icon].width > 0;
}

void redrawIcons() {
    if (ShotScreen.panelsHidden) return;
    // Runs from back to front so that the front icon ends up on top.
    for (int k = IconCount - 1; k >= 0; k--) {
        const int i = IconOrder[k];
        if (iconVisible(i)) drawSpriteBehind(Icons[i]);
    }
}

// Searches from front to back, so where icons overlap the upper one wins. In preview mode only the
// exit and probe icons answer. The left column and top row of an icon do not count as inside.
int iconUnderPointer(int px, int py) {
    for (int k = 0; k < IconCount; k++) {
        const int i = IconOrder[k];
        if (!iconVisible(i)) continue;
        if (ShotScreen.previewMode && i != ICON_EXIT && i != ICON_PROBE) continue;
        const SpriteDesc& d = Icons[i];
        if (px > d.originX && px < d.originX + d.width && py > d.originY &&
            py < d.originY + d.height)
            return i;
    }
    return -1;
}

// Moves the icons before it back by one and keeps their order: 0 1 2 3 with icon 2 becomes 2 0 1
// 3. An icon that is not in the list changes nothing.
void iconToFront(int icon) {
    int k = 0;
    while (k < IconCount && IconOrder[k] != icon) k++;
    if (k == IconCount) return;
    for (; k > 0; k--) IconOrder[k] = IconOrder[k - 1];
    IconOrder[0] = uint8_t(icon);
}

// ---- text boxes --------------------------------------------------------------------------

static void setText(int icon, uint8_t* pixels, int capacity, const char* text) {
    SpriteDesc& d = Icons[icon];
    measureText(d, 4, 2, text);
    // Cuts rows off a text too large for its buffer: 100 x 90 pixels against 7950 bytes leaves 79
    // rows. The inner test avoids dividing by a zero width.
    if (d.width * d.height > capacity) d.height = int16_t(capacity / (d.width ? d.width : 1));
    std::memset(pixels, 0, size_t(capacity));
    d.frames = pixels;
    // A plate behind the letters so that they read over any scenery.
    for (int y = 0; y < d.height; y++)
        for (int x = 0; x < d.width; x++)
            pixels[y * d.width + x] =
                (x == 0 || y == 0 || x == d.width - 1 || y == d.height - 1) ? 50 : 33;
    drawTextIntoSprite(d, 0, 4, 2, text);
}

void setHoleText(const char* text) {
    setText(ICON_HOLE_TEXT, HoleTextPixels, int(sizeof HoleTextPixels), text);
}

void setGolferText(const char* text) {
    setText(ICON_GOLFER_TEXT, GolferTextPixels, int(sizeof GolferTextPixels), text);
}

// Hole 19 stands for the range. Below 36 inches the distance is in inches with any club; above
// that the putter gets feet and the others yards, rounded down: 100 inches reads 8 Ft or 2 Yds.
void holeText(char* out, int size, int hole, int par, int32_t inches, bool putter,
              int32_t bestDrive) {
    if (hole == 19) {
        if (bestDrive > 0)
            std::snprintf(out, size_t(size), "Driving\nRange\nBest %d Yds", bestDrive);
        else
            std::snprintf(out, size_t(size), "Driving\nRange\nBest");
    } else if (inches < 36) {
        std::snprintf(out, size_t(size), "Hole %d\nPar %d\n%d Ins", hole, par, inches);
    } else if (putter) {
        std::snprintf(out, size_t(size), "Hole %d\nPar %d\n%d Ft", hole, par, inches / 12);
    } else {
        std::snprintf(out, size_t(size), "Hole %d\nPar %d\n%d Yds", hole, par, inches / 36);
    }
}

void golferText(char* out, int size, const char* name, int strokes, int club) {
    std::snprintf(out, size_t(size), "%s\nSHOT %-3d\n%s %dYds", name, strokes, ClubName(club),
                  clubYardage(club));
}

// Rewrites the pixels of both boxes from the current round and shot, but does not put them on the
// display; redrawIcons does.
void writeShotTexts(int hole) {
    char text[96];
    holeText(text, sizeof text, hole, holePar(hole), inchesBetween(golferBall(), Round.pinPosition),
             Shot.club == ClubPutter, Round.bestDriveYards);
    setHoleText(text);
    golferText(text, sizeof text, currentGolferName(), golferHoleStrokes(), Shot.club);
    setGolferText(text);
}

// ---- aim marker and readout --------------------------------------------------------------

static SpriteDesc markerDesc() {
    SpriteDesc d{};
    d.image = shotPicture("cross.cmp");
    d.areaX = int16_t(ShotScreen.aimX);
    d.areaY = int16_t(ShotScreen.aimY);
    d.areaWidth = d.areaHeight = 20;
    return d;
}

void drawAimMarker() {
    // A second draw without a removal between would take the marker itself for background.
    if (ShotScreen.markerShown) return;
    SpriteDesc d = markerDesc();
    d.useImage = 1;
    drawAreaSaved(d);
    ShotScreen.markerShown = 1;
}

void removeAimMarker() {
    if (!ShotScreen.markerShown) return;
    SpriteDesc d = markerDesc();
    d.useImage = 0;
    drawAreaSaved(d);
    ShotScreen.markerShown = 0;
}

// With the pin out of view the aim goes to the ground under the middle of the screen. The marker
// is left removed, so the caller has to draw it.
void aimAtPin(ShotSetup& shot) {
    const WorldPoint ball = golferBall();
    const ScreenPoint pin = projectPoint(Round.pinPosition, shot.camera);
    WorldPoint target = Round.pinPosition;
    ScreenPoint at = pin;
    if (pin.x < 0 || pin.x > 640 || pin.y < 0 || pin.y > 400) {
        at = {320, 200};
        target = unprojectPixel(320, 200, shot.camera);
    }
    removeAimMarker();
    ShotScreen.aimX = at.x - 10;
    ShotScreen.aimY = at.y - 10;
    // The aim is the offset from the ball in units of 1024 world units, the unit aimLinePoint
    // multiplies back.
    shot.aimX = (target.x - ball.x) / 1024;
    shot.aimY = (target.y - ball.y) / 1024;
}

// Integer square root, rounded down, found one result bit at a time from the highest power of
// four. For n = 10 the bit 4 leaves n = 6 and r = 4, then the bit 1 leaves r = 3.
static int64_t isqrt64(uint64_t n) {
    uint64_t r = 0;
    for (uint64_t bit = uint64_t(1) << 62; bit; bit >>= 2) {
        if (n >= r + bit) {
            n -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
    }
    return int64_t(r);
}

int32_t aimLength(int32_t aimX, int32_t aimY) {
    // Squared in 64 bits, because the squares of larger aims do not fit in 32.
    return int32_t(isqrt64(uint64_t(int64_t(aimX) * aimX + int64_t(aimY) * aimY)));
}

// Stretches the aim to the length reach and sets the point on the ground there. Aim (300, 400) has
// length 500, so reach 100 moves it by 60 and 80 units of 1024.
ScreenPoint aimLinePoint(const WorldPoint& ball, int32_t aimX, int32_t aimY, int32_t reach,
                         const ViewCamera& cam) {
    const int64_t length = aimLength(aimX, aimY);
    // No direction to follow: the answer lies off the screen, so showChosenStroke leaves the
    // marker's place unchanged.
    if (length == 0) return {1000, 1000};
    WorldPoint p = ball;
    p.x += int32_t(int64_t(aimX) * reach * 1024 / length);
    p.y += int32_t(int64_t(aimY) * reach * 1024 / length);
    p.height = queryGround(p.x >> 10, p.y >> 10).height * 1024;
    return projectPoint(p, cam);
}

// If the stroke's end is out of view, the marker keeps its last place. The marker is drawn after
// the golfer and the icons, so it lies over them.
void showChosenStroke(const ShotSetup& shot, int32_t reach) {
    const ScreenPoint at = aimLinePoint(golferBall(), shot.aimX, shot.aimY, reach, shot.camera);
    removeAimMarker();
    if (at.x >= 0 && at.x < 640 && at.y >= 0 && at.y < 400) {
        ShotScreen.aimX = at.x - 10;
        ShotScreen.aimY = at.y - 10;
    }
    updateGolferPose();
    redrawIcons();
    if (!ShotScreen.panelsHidden) drawAimMarker();
}

const char* surfaceName(int32_t t) {
    switch (t) {
    case 1:
        return "Rough";
    case 2:
        return "Path";
    case 3:
        return "Woods";
    case 4:
        return "Water";
    case 5:
        return "Lakeside";
    case 6:
    case 7:
        return "Green";
    case 8:
    case 9:
        return "Fairway";
    case 10:
    case 11:
        return "Tee";
    case 12:
    case 13:
    case 14:
        return "Bunker";
    default:
        return "O. O. B.";
    }
}

// When putting, the lines are feet and inches and the surface is empty; otherwise they are yards
// and feet with the surface name.
void readoutTexts(const WorldPoint& p, char* values, int size, const char** surface) {
    const WorldPoint ball = golferBall();
    if (Round.puttingMode) {
        std::snprintf(values, size_t(size), "%3dft\n%+3din", feetBetween(p, ball),
                      inchesDelta(p.height, ball.height));
        *surface = "";
        return;
    }
    const int32_t t = queryGround(p.x / 1024, p.y / 1024).groundType;
    // A height difference of 189410 gives 3 feet. The product is formed in 64 bits and the
    // division drops the fraction toward zero.
    const int32_t feet = int32_t(int64_t(p.height - ball.height) * 3 / 189410);
    std::snprintf(values, size_t(size), "%3dYds\n %+3dft\n", yardsBetween(p, ball), feet);
    *surface = surfaceName(t);
}

// Finds the downhill direction in the slope's plane, turns it into the camera's axes and sorts it
// into eight sectors. Codes run clockwise on the compass from 0, away from the camera, through 2
// on the right and 4 toward the camera to 6 on the left.
int slopeCode(const WorldPoint& p, const ViewCamera& cam) {
    const FixedVec n = normalize(queryGround(p.x / 1024, p.y / 1024).normal);
    const FixedVec up = {0, FixedOne, 0, 0};
    if (n.x == 0 && n.y == 0) return -1;
    // Crossing the normal twice with the upright gives the steepest line in the plane of the
    // ground.
    FixedVec d = cross16(n, cross16(n, up));
    FixedVec dn = normalize(d);
    // A line that hardly rises or falls counts as level and gets no arrow.
    if (dn.height > -327 && dn.height < 327) return -1;
    d.height = 0;
    d = normalize(d);
    // Downhill: the double cross product points uphill or downhill by the normal's side.
    if (dn.height > 0) d = {-d.x, 0, -d.y, 0};
    FixedVec uv = normalize({dot16(d, cam.leftAxis), dot16(d, cam.backAxis), 0, 0});
    // A share between -32768 and 32768 counts as the middle. With uv.x = -50000 and uv.height = 0,
    // u is 0 and v is 1, which gives code 2.
    const int u = uv.x < -32768 ? 0 : uv.x > 32768 ? 2 : 1;
    const int v = uv.height < -32768 ? 0 : uv.height > 32768 ? 2 : 1;
    static const int table[3][3] = {{1, 0, 7}, {2, 2, 6}, {3, 4, 5}};
    if (u == 1 && v == 1 && uv.x == 0) return -1;
    return table[v][u];
}

// The information panel's pictures in the work buffer.
constexpr int InfoW = InfoPanelW, InfoH = InfoPanelH, BoxW = InfoBoxW, BoxH = InfoBoxH;
// WorkBuffer is divided by hand: this picture from 0, the saved outline pixels from 54000, the
// value box from 69000 and the compass from 80000. Changing one size or offset means checking its
// neighbours.
static uint8_t* infoPicture() {
    return WorkBuffer;
}
static uint8_t* valueBox() {
    return WorkBuffer + 69000;
}
static uint8_t* compassPicture() {
    return WorkBuffer + 80000;
}
static int LastSlope = -2;

// Outside putting the labels are written once into the panel picture, while the values go into a
// box of their own that can be renewed without touching them.
static void decodeInfoPictures() {
    ensureWorkBuffers();
    if (Round.puttingMode) {
        decodeShotPicture("putinfo.cmp", infoPicture(), InfoW * InfoH);
        decodeShotPicture("putarr2.cmp", compassPicture(), CompassSize * CompassSize);
    } else {
        decodeShotPicture("ex_info.cmp", infoPicture(), InfoW * InfoH);
        SpriteDesc d{};
        d.frames = infoPicture();
        d.width = InfoW;
        d.height = InfoH;
        drawTextIntoSprite(d, 0, 25, 25, "Distance\nHeight\nSurface");
    }
    LastSlope = -2;
}

static void writeInto(uint8_t* pixels, int w, int h, int x, int y, const char* text) {
    SpriteDesc d{};
    d.frames = pixels;
    d.width = int16_t(w);
    d.height = int16_t(h);
    drawTextIntoSprite(d, 0, x, y, text);
}

// Fills the panel's pictures only; drawInfoPanelPicture brings them to the display.
void showReadout(const WorldPoint& p) {
    const char* surface;
    readoutTexts(p, ReadoutValues, sizeof ReadoutValues, &surface);
    std::snprintf(ReadoutSurface, sizeof ReadoutSurface, "%s", surface);
    ensureWorkBuffers();
    if (Round.puttingMode) {
        // The putting panel has no separate value box, so the whole picture is decoded again to
        // get rid of the previous text.
        decodeShotPicture("putinfo.cmp", infoPicture(), InfoW * InfoH);
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%s", ReadoutValues);
        // Splits the two lines, which stand at separate heights in this picture: "12ft" goes to y
        // 33 and "+3in" to y 62.
        char* nl = std::strchr(a, '\n');
        if (nl) *nl = 0;
        std::snprintf(b, sizeof b, "%s", nl ? std::strchr(ReadoutValues, '\n') + 1 : "");
        writeInto(infoPicture(), InfoW, InfoH, 30, 33, a);
        writeInto(infoPicture(), InfoW, InfoH, 30, 62, b);
    } else {
        decodeShotPicture("infoback.cmp", valueBox(), BoxW * BoxH);
        writeInto(valueBox(), BoxW, BoxH, 5, 11, ReadoutValues);
        writeInto(valueBox(), BoxW, BoxH, 5, 45, ReadoutSurface);
    }
}

// Measures from the pin's exact position instead of the ground point found under the pixel, and
// names the surface FLAG.
static void flagReadout() {
    const WorldPoint ball = golferBall();
    const WorldPoint& pin = Round.pinPosition;
    std::snprintf(ReadoutValues, sizeof ReadoutValues, "%3dYds\n %+3dft\n", yardsBetween(pin, ball),
                  int32_t((int64_t(pin.height) * 3 - int64_t(ball.height) * 3) / 189410));
    std::snprintf(ReadoutSurface, sizeof ReadoutSurface, "FLAG");
    ensureWorkBuffers();
    decodeShotPicture("infoback.cmp", valueBox(), BoxW * BoxH);
    writeInto(valueBox(), BoxW, BoxH, 5, 11, ReadoutValues);
    writeInto(valueBox(), BoxW, BoxH, 5, 45, ReadoutSurface);
}

static void readoutAt(const WorldPoint& p, int px, int py) {
    // The flag's readout goes only into the value box, which the putting panel does not draw, so
    // putting takes the ordinary readout.
    if (Round.puttingMode || px != Shot.markers[2] || py != Shot.markers[3])
        showReadout(p);
    else
        flagReadout();
}

// The ground point last aimed at or opened on; the slope arrow is worked out from it at each
// drawing.
static WorldPoint MarkerPoint;

// The base picture goes first because the compass or value box and the switch are laid over it.
// The text must already be in the pictures, so a readout comes before this call.
void drawInfoPanelPicture() {
    const Rect& r = PanelRects[ICON_INFO];
    drawPicture(infoPicture(), r.x, r.y, InfoW, InfoH, 0);
    if (Round.puttingMode) {
        const int code = slopeCode(MarkerPoint, Shot.camera);
        // Corners of the arrow for codes 0 to 7, clockwise from the top; the code also picks the
        // arrow's frame.
        static const int ax[8] = {125, 143, 150, 143, 125, 112, 104, 112};
        static const int ay[8] = {20, 29, 42, 60, 68, 61, 42, 29};
        drawPicture(compassPicture(), r.x + 96, r.y + 16, CompassSize, CompassSize, 0);
        if (code >= 0)
            drawPicture(shotPicture("putarrow.cmp"), r.x + ax[code], r.y + ay[code], 16, 16, code);
        LastSlope = code;
    } else {
        drawPicture(valueBox(), r.x + 95, r.y + 16, BoxW, BoxH, 0);
    }
    if (ShowWhileAiming)
        drawPicture(shotPicture("info_hi.cmp"), r.x, r.y + 16, 25, 73, 0);
    else
        drawPicture(shotPicture("info_off.cmp"), r.x, r.y + 16, 24, 72, 0);
}

// Needed before aimAtPointer draws the panel, since outside putting a readout renews the value box
// but not the picture around it.
void openInfoForAiming() {
    decodeInfoPictures();
}

// Follows the pointer with marker, aim and readout. The old marker goes before aimX changes, and
// the new one comes after the panel so that it is not covered.
void aimAtPointer(ShotSetup& shot) {
    removeAimMarker();
    int px = PointerX, py = PointerY;
    bool held = false;
    // With any club but the putter the aim may not come closer to the golfer's foot than 10 pixels
    // above it; the pointer itself is pushed back there too.
    if (shot.club != ClubPutter && py >= Golfer.anchor.y - 10) {
        py = Golfer.anchor.y - 10;
        held = true;
    }
    const WorldPoint p = unprojectPixel(px, py, shot.camera);
    MarkerPoint = p;
    readoutAt(p, px, py);
    const WorldPoint ball = golferBall();
    // Both positions are cut to whole units of 65536 before subtracting, so the aim moves in steps
    // of 64. With p.x = 200000 and ball.x = 70000 this is (3 - 1) * 64 = 128.
    shot.aimX = int32_t((double(p.x / 65536) - double(ball.x / 65536)) * 64);
    shot.aimY = int32_t((double(p.y / 65536) - double(ball.y / 65536)) * 64);
    ShotScreen.aimX = px - 10;
    ShotScreen.aimY = py - 10;
    if (held) {
        PointerY = py;
        setPointerPos(px, py);
    }
    if (ShowWhileAiming) drawInfoPanelPicture();
    drawAimMarker();
}

// ---- zoom effect, outlines, dragging -----------------------------------------------------

static uint8_t* outlineSave() {
    ensureWorkBuffers();
    return WorkBuffer + 54000;
}
static int OutlineSaved = 0;

// Visits every second pixel of the outline, always in the same order and skipping those off the
// display. Saving and restoring rely on this: the counter k matches them up only if the rectangle
// is the same both times.
static void outlinePixels(int x, int y, int w, int h, void (*visit)(uint32_t, int*), int* k) {
    for (int i = 0; x + 2 * i < x + w + 2; i++) {
        if (x + 2 * i < 640 && y >= 0 && y < 400 && x + 2 * i >= 0)
            visit(uint32_t(y * 640 + x + 2 * i), k);
        if (x + 2 * i < 640 && y + h >= 0 && y + h < 400 && x + 2 * i >= 0)
            visit(uint32_t((y + h) * 640 + x + 2 * i), k);
    }
    // Starts at 1 because the top row already has the corner pixels.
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

// Mode 1 saves and draws, any other mode puts the pixels back if an outline is out. There is one
// save area, so an outline must be removed before the next is drawn.
void dottedOutline(int x, int y, int w, int h, int mode) {
    int k = 0;
    // All pixels are saved before the first is drawn, so no dot of the outline gets into the save.
    if (mode == 1) {
        outlinePixels(x, y, w, h, saveVisit, &k);
        k = 0;
        outlinePixels(x, y, w, h, drawVisit, &k);
        OutlineSaved = 1;
    } else if (OutlineSaved) {
        outlinePixels(x, y, w, h, restoreVisit, &k);
        OutlineSaved = 0;
    }
}

// Sixteen outlines run from one rectangle to the other, one per retrace, and are then taken away
// in the same order.
void zoomEffect(const Rect& from, const Rect& to) {
    Rect r[16];
    for (int i = 0; i < 16; i++) {
        // fifteenths of a pixel
        auto lerp = [&](int a, int b) { return (a * 15 * (15 - i) + b * 15 * i) / 225; };
        r[i] = {lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.w, to.w), lerp(from.h, to.h)};
        if (r[i].h & 1) r[i].h++;
    }
    // All sixteen are saved before any is drawn, each from its own start offset, so the save holds
    // only what was there before the effect.
    int start[17], k = 0;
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
        // Taking outline i away also wipes dots of later ones that cross it, so the next ten are
        // drawn again.
        for (int j = i + 1; j <= i + 10 && j < 16; j++) {
            int dummy = 0;
            outlinePixels(r[j].x, r[j].y, r[j].w, r[j].h, drawVisit, &dummy);
        }
    }
}

static Rect iconRect(int frontIcon, const Rect& from) {
    if (frontIcon < 9) {
        const SpriteDesc& d = Icons[frontIcon];
        return {d.originX, d.originY, d.width - 4, d.height - 4};
    }
    return from;
}

void zoomPanelOpen(int frontIcon, const Rect& from, const Rect& panel) {
    if (frontIcon < 9) iconToFront(frontIcon);
    zoomEffect(iconRect(frontIcon, from), panel);
}

// Puts the golfer, the icons and the marker back after the view beneath was restored. Clearing
// markerShown makes drawAimMarker draw again, because the restore may have wiped the marker
// without resetting the flag.
void redrawOverlays() {
    drawStandingGolfer();
    redrawIcons();
    if (!ShotScreen.panelsHidden) {
        ShotScreen.markerShown = 0;
        drawAimMarker();
    }
}

// The view is put back before the zoom, so that the outlines save and restore the finished picture
// and not the panel.
void zoomPanelClose(int frontIcon, const Rect& from, const Rect& panel) {
    if (frontIcon < 9) iconToFront(frontIcon);
    restoreRect(panel.x, panel.y, panel.w, panel.h);
    redrawOverlays();
    zoomEffect(panel, iconRect(frontIcon, from));
}

// The pointer serves as the top left corner of the outline, so its range is reduced by the size: a
// 36 wide icon with limits 15 and 626 can go from x 15 to 590. The drag lasts until the buttons
// differ from those at the start.
static void dragOutline(int w, int h, int minX, int minY, int maxX, int maxY, int* outX,
                        int* outY) {
    const int startButtons = ButtonState;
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
        if (b != startButtons) break;
    }
    dottedOutline(x, y, w, h, 2);
    *outX = x;
    *outY = y;
}

void moveIcon(int icon) {
    pointerHide();
    iconToFront(icon);
    SpriteDesc& d = Icons[icon];
    restoreIcon(icon);
    removeAimMarker();
    redrawOverlays();
    // The pointer jumps to the icon's corner, because dragOutline takes its position for that
    // corner.
    PointerX = d.originX, PointerY = d.originY;
    setPointerPos(PointerX, PointerY);
    int x, y;
    dragOutline(d.width, d.height, 15, 10, 626, 390, &x, &y);
    d.originX = int16_t(x);
    d.originY = int16_t(y);
    shotLogf("icon %d moved %d,%d", icon, x, y);
    drawSpriteBehind(d);
    PointerX = x + 20, PointerY = y + 20;
    setPointerPos(PointerX, PointerY);
    // Lifts the narrower range the drag had set.
    setPointerRange(15, 10, 626, 390);
    pointerShow();
}

// The top 16 rows are the title bar, and their first 16 columns the close box.
int panelHit(const Rect& panel, int x, int y) {
    if (x < 0 || y < 0 || x >= panel.w || y >= panel.h) return HIT_OUTSIDE;
    if (y >= 16) return HIT_BODY;
    return x < 16 ? HIT_CLOSE : HIT_TITLE;
}

// Returns whether the place changed. The panel is wiped for the drag and not drawn again here, so
// the caller has to draw it even if it did not move.
int movePanel(Rect& panel) {
    restoreRect(panel.x, panel.y, panel.w, panel.h);
    removeAimMarker();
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

void flagPointer() {
    if (FlagShown || Round.puttingMode) return;
    Rect& box = PanelRects[ICON_FLAG];
    pointerHide();
    zoomPanelOpen(7, {}, box);
    for (int y = box.y; y <= box.y + box.h; y++)
        for (int x = box.x; x <= box.x + box.w; x++)
            if ((y == box.y || y == box.y + box.h || x == box.x || x == box.x + box.w) && x >= 0 &&
                x < 640 && y >= 0 && y < 400)
                putPixel(uint32_t(y * 640 + x), 32);
    FlagShown = 1;
    waitMs(600);
    // The frame includes the column x + w and the row y + h, so one more of each has to be
    // restored.
    restoreRect(box.x, box.y, box.w + 1, box.h + 1);
    FlagShown = 0;
    zoomPanelClose(7, {}, box);
    pointerShow();
}

// ---- the information panel ---------------------------------------------------------------

void infoPanel(ShotSetup& shot) {
    pointerHide();
    decodeInfoPictures();
    // The marker's corner plus 10 is its centre, the pixel that was aimed at.
    const WorldPoint p = unprojectPixel(ShotScreen.aimX + 10, ShotScreen.aimY + 10, shot.camera);
    MarkerPoint = p;
    Rect& r = PanelRects[ICON_INFO];
    zoomPanelOpen(7, {}, r);
    readoutAt(p, ShotScreen.aimX + 10, ShotScreen.aimY + 10);
    drawInfoPanelPicture();
    setPointerRange(r.x, r.y, r.x + r.w - 15, r.y + r.h - 15);
    pointerShow();
    // The press that opened the panel must be let go before a click counts.
    ButtonsReleased = 0;
    for (;;) {
        const int b = pollInput(10);
        clampPointer(r.x, r.y, r.x + r.w - 15, r.y + r.h - 15);
        pointerUpdate();
        if (b == 0) {
            ButtonsReleased = 1;
            continue;
        }
        if (!ButtonsReleased) continue;
        ButtonsReleased = 0;
        const int x = PointerX - r.x, y = PointerY - r.y;
        if (b == 2) break;
        if (x < 16 && y < 16) break;
        pointerHide();
        if (y < 16) {
            movePanel(r);
            // movePanel opened the range to the whole screen, so the pointer is confined again,
            // now to the new place.
            setPointerRange(r.x, r.y, r.x + r.w - 15, r.y + r.h - 15);
            drawInfoPanelPicture();
        } else if (x < 25 && y < 16 + 73) {
            ShowWhileAiming = !ShowWhileAiming;
            restoreRect(r.x, r.y + 16, 25, 73);
            drawInfoPanelPicture();
        }
        pointerShow();
    }
    pointerHide();
    zoomPanelClose(7, {}, r);
    setPointerRange(10, 10, 626, 390);
    pointerShow();
}
