/*
 * Builds the readout for a course point relative to the ball and runs the movable panel that shows
 * it. Distance, height difference and surface name are written as text into pictures held in work
 * regions; when putting, a slope arrow replaces the surface. infoPanel loads the pictures, finds
 * the world point under the aim marker and gives runPanel the callbacks. drawInfoPanelPicture only
 * copies what the regions hold, so a readout has to be written before the drawing that should show
 * it.
 */
#include "game/shot/info_panel.h"

#include <cstdio>
#include <cstring>

#include "game/base/buffers.h"
#include "game/base/disc_layout.h"
#include "game/base/input.h"
#include "game/base/texts.h"
#include "game/base/work_regions.h"
#include "game/course/composite.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/graphics/display.h"
#include "game/graphics/pointer.h"
#include "game/graphics/sprite.h"
#include "game/graphics/text.h"
#include "game/results/round_state.h"
#include "game/shot/icons.h"
#include "game/shot/panel_layout.h"
#include "game/shot/panel_loop.h"
#include "game/shot/shot_pointer.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_state.h"

InfoPanelState InfoPanel;

void resetInfoPanel() {
    InfoPanel = InfoPanelState{};
}

const char* surfaceName(int32_t t) {
    switch (t) {
    case 1:
        return gameText(SHOT_SURFACE_ROUGH);
    case 2:
        return gameText(SHOT_SURFACE_PATH);
    case 3:
        return gameText(SHOT_SURFACE_WOODS);
    case 4:
        return gameText(SHOT_SURFACE_WATER);
    case 5:
        return gameText(SHOT_SURFACE_LAKESIDE);
    case 6:
    case 7:
        return gameText(SHOT_SURFACE_GREEN);
    case 8:
    case 9:
        return gameText(SHOT_SURFACE_FAIRWAY);
    case 10:
    case 11:
        return gameText(SHOT_SURFACE_TEE);
    case 12:
    case 13:
    case 14:
        return gameText(SHOT_SURFACE_BUNKER);
    default:
        return gameText(SHOT_SURFACE_OUT);
    }
}

// When putting, the surface is an empty text and the ground is not queried. Otherwise surface
// receives the pointer from gameText, which showReadout copies into InfoPanel.
void readoutTexts(const WorldPoint& p, char* values, int size, const char** surface) {
    const WorldPoint ball = golferBall();
    if (Round.puttingMode) {
        std::snprintf(values, size_t(size), "%3dft\n%+3din", feetBetween(p, ball),
                      inchesDelta(p.height, ball.height));
        *surface = "";
        return;
    }
    const int32_t t = queryGround(p.x / 1024, p.y / 1024).groundType;
    // 189410 height units make three feet, and the division drops the fraction: a difference of
    // 1000000 gives 15. The product is formed in 64 bits so that tripling cannot overflow.
    const int32_t feet = int32_t(int64_t(p.height - ball.height) * 3 / 189410);
    std::snprintf(values, size_t(size), "%3dYds\n %+3dft\n", yardsBetween(p, ball), feet);
    *surface = surfaceName(t);
}

// Finds the line of steepest slope from the ground normal, points it downhill, and sorts its
// direction relative to the camera into eight codes. Ground that is level or nearly so gives -1.
int slopeCode(const WorldPoint& p, const ViewCamera& cam) {
    const FixedVec n = queryGround(p.x / 1024, p.y / 1024).unit;
    const FixedVec up = {0, FixedOne, 0, 0};
    // An upright normal is parallel to up, so the cross product would be zero and leave no
    // direction to normalize.
    if (n.x == 0 && n.y == 0) return -1;
    FixedVec d = cross16(n, cross16(n, up));
    FixedVec dn = normalize(d);
    if (dn.height > -327 && dn.height < 327) return -1;
    // Dropping the height leaves the direction on the map. dn still holds the tilt from before,
    // which the downhill test needs.
    d.height = 0;
    d = normalize(d);
    // Downhill: the double cross product points uphill or downhill by the normal's side.
    if (dn.height > 0) d = {-d.x, 0, -d.y, 0};
    // The second member is named height but here holds the part along backAxis, so v below tells
    // away from the camera from towards it.
    FixedVec uv = normalize({dot16(d, cam.leftAxis), dot16(d, cam.backAxis), 0, 0});
    const int u = uv.x < -32768 ? 0 : uv.x > 32768 ? 2 : 1;
    const int v = uv.height < -32768 ? 0 : uv.height > 32768 ? 2 : 1;
    // Codes run clockwise on the compass from 0, away from the camera: 2 is right, 4 towards it
    // and 6 left. A slope falling along leftAxis has u 2 and v 1 and gives 6.
    static const int table[3][3] = {{1, 0, 7}, {2, 2, 6}, {3, 4, 5}};
    if (u == 1 && v == 1 && uv.x == 0) return -1;
    return table[v][u];
}

constexpr int InfoW = InfoPanelW, InfoH = InfoPanelH, BoxW = InfoBoxW, BoxH = InfoBoxH;
// The pictures are decoded into work regions of fixed size, so a larger panel, box or compass has
// to stop the build instead of overrunning its region.
static_assert(InfoW * InfoH <= PanelPictureRegion.size && BoxW * BoxH <= InfoValueRegion.size &&
              CompassSize * CompassSize <= InfoCompassRegion.size);
static uint8_t* infoPicture() {
    return workRegion(PanelPictureRegion);
}
static uint8_t* valueBox() {
    return workRegion(InfoValueRegion);
}
static uint8_t* compassPicture() {
    return workRegion(InfoCompassRegion);
}
// The row names are drawn into the picture here, once per load, while the changing values go into
// a box of their own. That box is not filled here: showReadout or flagReadout does it.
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
        drawTextIntoSprite(d, 0, 25, 25, gameText(SHOT_READOUT_NAMES));
    }
    // slopeCode returns -1 to 7, so -2 cannot be mistaken for a slope already drawn.
    InfoPanel.lastSlope = -2;
}

// Wraps a bare pixel buffer in a temporary one-frame sprite for the text routine; w and h have to
// be the buffer's real dimensions.
static void writeInto(uint8_t* pixels, int w, int h, int x, int y, const char* text) {
    SpriteDesc d{};
    d.frames = pixels;
    d.width = int16_t(w);
    d.height = int16_t(h);
    drawTextIntoSprite(d, 0, x, y, text);
}

void showReadout(const WorldPoint& p) {
    const char* surface;
    readoutTexts(p, InfoPanel.readoutValues, sizeof InfoPanel.readoutValues, &surface);
    std::snprintf(InfoPanel.readoutSurface, sizeof InfoPanel.readoutSurface, "%s", surface);
    ensureWorkBuffers();
    if (Round.puttingMode) {
        // Decoding the blank picture again removes the previous figures before new ones are
        // written. The value box below is renewed in the same way.
        decodeShotPicture("putinfo.cmp", infoPicture(), InfoW * InfoH);
        char a[32], b[32];
        std::snprintf(a, sizeof a, "%s", InfoPanel.readoutValues);
        // Splits the text at its line break, so "12ft" and "+3in" get separate positions. The
        // second part is taken from readoutValues because a is cut at the break.
        char* nl = std::strchr(a, '\n');
        if (nl) *nl = 0;
        std::snprintf(b, sizeof b, "%s", nl ? std::strchr(InfoPanel.readoutValues, '\n') + 1 : "");
        writeInto(infoPicture(), InfoW, InfoH, 30, 33, a);
        writeInto(infoPicture(), InfoW, InfoH, 30, 62, b);
    } else {
        decodeShotPicture("infoback.cmp", valueBox(), BoxW * BoxH);
        writeInto(valueBox(), BoxW, BoxH, 5, 11, InfoPanel.readoutValues);
        writeInto(valueBox(), BoxW, BoxH, 5, 45, InfoPanel.readoutSurface);
    }
}

// Measures to the pin's own position instead of a point found through the view, and names the flag
// as the surface. It has no putting layout because readoutAt does not call it then.
static void flagReadout() {
    const WorldPoint ball = golferBall();
    const WorldPoint& pin = Round.pinPosition;
    std::snprintf(InfoPanel.readoutValues, sizeof InfoPanel.readoutValues, "%3dYds\n %+3dft\n",
                  yardsBetween(pin, ball),
                  int32_t((int64_t(pin.height) * 3 - int64_t(ball.height) * 3) / 189410));
    std::snprintf(InfoPanel.readoutSurface, sizeof InfoPanel.readoutSurface, "%s",
                  gameText(SHOT_SURFACE_FLAG));
    ensureWorkBuffers();
    decodeShotPicture("infoback.cmp", valueBox(), BoxW * BoxH);
    writeInto(valueBox(), BoxW, BoxH, 5, 11, InfoPanel.readoutValues);
    writeInto(valueBox(), BoxW, BoxH, 5, 45, InfoPanel.readoutSurface);
}

// Only an exact match with the pixel in markers[2] and markers[3] selects the flag; one pixel off
// reads the ground at p.
void readoutAt(const WorldPoint& p, int px, int py) {
    if (Round.puttingMode || px != Shot.markers[2] || py != Shot.markers[3])
        showReadout(p);
    else
        flagReadout();
}

void drawInfoPanelPicture() {
    const Rect& r = ShotPanels.panelRects[ICON_INFO];
    drawPicture(infoPicture(), r.x, r.y, InfoW, InfoH, 0);
    if (Round.puttingMode) {
        const int code = slopeCode(InfoPanel.markerPoint, Shot.camera);
        // Arrow offsets from the panel's corner, indexed by slope code: code 0 sits at the top
        // (125, 20) and code 6 at the left (104, 42).
        static const int ax[8] = {125, 143, 150, 143, 125, 112, 104, 112};
        static const int ay[8] = {20, 29, 42, 60, 68, 61, 42, 29};
        drawPicture(compassPicture(), r.x + 96, r.y + 16, CompassSize, CompassSize, 0);
        if (code >= 0)
            drawPicture(shotPicture("putarrow.cmp"), r.x + ax[code], r.y + ay[code], 16, 16, code);
        InfoPanel.lastSlope = code;
    } else {
        drawPicture(valueBox(), r.x + 95, r.y + 16, BoxW, BoxH, 0);
    }
    if (KeptForRun.showWhileAiming)
        drawPicture(shotPicture("info_hi.cmp"), r.x, r.y + 16, 25, 73, 0);
    else
        drawPicture(shotPicture("info_off.cmp"), r.x, r.y + 16, 24, 72, 0);
}

void openInfoForAiming() {
    decodeInfoPictures();
}

// The marker's centre lies 10 pixels right of and below aimX and aimY; infoPanel uses the same
// offset for markerPoint.
static void readoutAtMarker() {
    readoutAt(InfoPanel.markerPoint, ShotScreen.aimX + 10, ShotScreen.aimY + 10);
}

void infoPanel(ShotSetup& shot) {
    decodeInfoPictures();
    // Set before runPanel because the drawing and the readout after the zoom both read
    // markerPoint.
    InfoPanel.markerPoint = unprojectPixel(ShotScreen.aimX + 10, ShotScreen.aimY + 10, shot.camera);
    // A reference, so the frame and drawInfoPanelPicture share one rectangle and the panel is
    // drawn where that rectangle currently stands.
    Rect& r = ShotPanels.panelRects[ICON_INFO];
    // The switch beside the values: 25 x 73 below the title bar.
    constexpr int SwitchW = 25, SwitchH = 73, TitleH = 16;
    auto draw = [] { drawInfoPanelPicture(); };
    auto click = [&](int x, int y, int) {
        if (x < SwitchW && y < TitleH + SwitchH) {
            KeptForRun.showWhileAiming = !KeptForRun.showWhileAiming;
            // The "on" picture is 25 x 73 and the "off" one 24 x 72, so without restoring the view
            // the larger would leave an edge behind when switched off.
            restoreRect(r.x, r.y + TitleH, SwitchW, SwitchH);
            drawInfoPanelPicture();
        }
        return PANEL_STAY;
    };
    PanelFrame frame = {};
    frame.rect = &r;
    frame.zoomFrom = frame.owner = ICON_INFO;
    frame.movable = true;
    frame.pointerKept = true;
    // The panel counts releases in the input poll's own flag.
    ButtonsReleased = 0;
    frame.released = &ButtonsReleased;
    // Writes the figures for the marker once the zoom is over; decodeInfoPictures has by then
    // loaded only the background.
    frame.afterZoom = readoutAtMarker;
    runPanel(frame, draw, click);
}
