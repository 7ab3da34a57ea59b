/*
 * Runs one human stroke on the course view, from preparing the picture to a code that says how the
 * stroke ended. setView works out a camera's projections of ball, shadow and pin and leaves them
 * in Shot, Scene, ShotScreen and Golfer; refreshShotScreen paints from that state, so it needs a
 * view already set. shotScreen then polls the mouse and offers a click to the aim marker, the
 * icons and the stroke area, in that order. Its loop goes on while the result is negative.
 */
#include "game/shot/shot_screen.h"

#include <cstdio>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/disc_layout.h"
#include "game/base/game_formats.h"
#include "game/base/input.h"
#include "game/course/composite.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/results/between_rounds.h"
#include "game/results/round_state.h"
#include "game/shot/club_panel.h"
#include "game/shot/golfer.h"
#include "game/shot/meters.h"
#include "game/shot/panels.h"
#include "game/shot/probe.h"
#include "game/shot/shot_log.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_state.h"
#include "game/shot/stroke_area.h"
#include "game/shot/zoom_map.h"
#include "game/sound/effects.h"
#include "game/ui/help.h"
#include "pc/clock.h"
#include "pc/crand.h"

// The lie is the table index itself. Lies 6 to 9 share one picture, as do 10 and 11, and a value
// outside 0 to 14 falls back to the first name.
const char* liePictureName(int32_t lie) {
    static const char* names[15] = {"mapvrough.cmp", "maproug1.cmp", "maproug2.cmp", "maproug3.cmp",
                                    "mapwater.cmp",  "maplside.cmp", "mapgreen.cmp", "mapgreen.cmp",
                                    "mapgreen.cmp",  "mapgreen.cmp", "mapteoff.cmp", "mapteoff.cmp",
                                    "mapbunk1.cmp",  "mapbunk2.cmp", "mapbunk3.cmp"};
    return lie >= 0 && lie < 15 ? names[lie] : "mapvrough.cmp";
}

// The lie's picture is loaded over the resident mapgreen.cmp buffer, so that name then stands for
// the current lie rather than the green. Nothing is drawn here; the icon must be redrawn to show
// it.
void showLieIcon(int32_t lie) {
    uint8_t* icon = shotPicture("mapgreen.cmp");
    if (!icon) return;
    char path[64];
    std::snprintf(path, sizeof path, "\\golf\\data\\graphics\\%s", liePictureName(lie));
    loadCmp(icon, 36 * 120, path);
}

void placePinMarkers(const ViewCamera& cam) {
    WorldPoint top = Round.pinPosition;
    // Heights are 16.16 fixed point, so this lifts the point by about 8.5 units above the pin's
    // foot.
    top.height += 555548;
    const ScreenPoint t = projectPoint(top, cam), f = projectPoint(Round.pinPosition, cam);
    Shot.markers[0] = t.x, Shot.markers[1] = t.y, Shot.markers[2] = f.x, Shot.markers[3] = f.y;
    // The box hangs from the flag top and grows with the pin: 60 pixels high gives a width of 7.
    // The added 1 keeps some width when the pin is under 10 pixels high.
    Rect& box = ShotPanels.panelRects[ICON_FLAG];
    box.x = t.x, box.y = t.y, box.h = f.y - t.y, box.w = box.h / 10 + 1;
}

// A new view or a full repaint wipes the marker, the golfer and the flag from the display. The
// flags are dropped without restoring pixels, since what was saved belongs to the old picture.
static void clearSaveAreas() {
    ShotScreen.markerShown = 0;
    Golfer.shown = 0;
    ShotPanels.flagShown = 0;
}

WorldPoint standingBall(WorldPoint ball, const ViewCamera& cam) {
    // The ground where the golfer stands, about 3 units to the viewer's left of the ball.
    const int32_t gx = int32_t((3 * int64_t(cam.leftAxis.x)) >> 16) + (ball.x >> 16);
    const int32_t gy = int32_t((3 * int64_t(cam.leftAxis.y)) >> 16) + (ball.y >> 16);
    // queryGround takes 64ths of a unit and gives height in the same scale. A ball at x 10.0 with
    // a left axis of 1.0 gives gx 13, passed as 832; the factor 1024 brings the height back to
    // 16.16.
    const int32_t standHeight = queryGround(gx * 64, gy * 64).height * 1024;
    // The ball is only ever raised, so running this again on its own result does not lower it.
    if (standHeight > ball.height) ball.height = standHeight;
    // Scenery just in front of the ball (a bank): the ball goes up until it shows.
    int32_t d = eyeDistance(ball, cam.eye);
    ScreenPoint at = projectPoint(ball, cam);
    // (Bounded: a wall of scenery reaching the sky would not end it otherwise.)
    for (int k = 0; k < 100000; k++) {
        // The gap is how far the ball lies behind the scenery drawn at its pixel. Below 32 it
        // counts as visible, and above 255 the scenery is too far in front to be treated as a
        // bank.
        const int32_t gap = d - depthAt(at.x, at.y);
        if (gap < 32 || gap > 255) break;
        // At 15 a pass, the 100000 passes cap the rise at 1500000, about 23 units.
        ball.height += 15;
        at = projectPoint(ball, cam);
        d = eyeDistance(ball, cam.eye);
        if (d - depthAt(at.x, at.y) <= 10) break;
    }
    return ball;
}

void setView() {
    clearSaveAreas();
    const ViewCamera cam = buildCamera(ShotScreen.currentCamera);
    Shot.camera = cam;
    // The view is loaded before standingBall, which reads the depth at the ball's pixel.
    loadView(ShotScreen.currentCamera, ShotScreen.hole);
    const WorldPoint ball = standingBall(golferBall(), cam);
    ShotScreen.ballEyeDistance = eyeDistance(ball, cam.eye);
    const ScreenPoint anchor = projectPoint(ball, cam);
    // The raised position becomes the golfer's ball, so simulateStroke later launches from the
    // point shown here.
    setGolferBall(ball);
    Scene.puttingMode = Round.puttingMode;
    Scene.ballScreen = anchor;
    // The shadow takes the ground height under the ball itself, which may be lower than the raised
    // ball. WorldPoint holds the height second, between x and y.
    const WorldPoint shadow = {ball.x, queryGround(ball.x >> 10, ball.y >> 10).height * 1024,
                               ball.y};
    Scene.shadowScreen = projectPoint(shadow, cam);
    setBallSize(ball, cam);
    Golfer.pos = anchor;
    loadGolfer(ShotScreen.ballEyeDistance);
    placePinMarkers(cam);
    Shot.ballScreenX = anchor.x;
    Shot.ballScreenY = anchor.y;
}

static void stampHoleCup() {
    // currentCamera counts from 0 and firstGreenCamera from 1: with a first green camera of 4, the
    // cup appears from currentCamera 3 on.
    if (ShotScreen.currentCamera + 1 < Hole.firstGreenCamera) return;
    const uint8_t* cup = shotPicture("hole.cmp");
    if (!cup || !ScreenArray) return;
    const ScreenPoint p = projectPoint(Round.pinPosition, Shot.camera);
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 15; c++) {
            // The 15 by 5 cup is centred on the pin's foot, reaching 7 pixels to each side and 2
            // up and down. Zero pixels are see-through.
            const int x = p.x - 7 + c, y = p.y - 2 + r;
            const uint8_t v = cup[r * 15 + c];
            if (v && x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight)
                ScreenArray[y * ScreenWidth + x] = v;
        }
}

// The palette stays black while the picture is built up, so the layers are not seen arriving one
// by one. The cup goes into ScreenArray before showScreen copies it out, and the texts are written
// before redrawIcons, which shows them.
void refreshShotScreen(int hole) {
    blackPalette();
    stampHoleCup();
    clearSaveAreas();
    showScreen(ScreenArray);
    writeShotTexts(hole);
    redrawIcons();
    drawRestingBall();
    drawStandingGolfer();
    if (!ShotScreen.panelsHidden) drawAimMarker();
    fadeIn(GamePalette);
}

// ---- the loop ----------------------------------------------------------------------------

static bool onMarker(int x, int y) {
    return !ShotScreen.panelsHidden && x >= ShotScreen.aimX && x < ShotScreen.aimX + 20 &&
           y >= ShotScreen.aimY && y < ShotScreen.aimY + 20;
}

// Follows the pointer for as long as the left button alone is held. The information panel is
// opened for the drag only if the player keeps it on, and its background is put back before the
// icons and marker are redrawn.
static void aimWithPointer(ShotSetup& shot) {
    pointerHide();
    if (KeptForRun.showWhileAiming) openInfoForAiming();
    while (pollInput(10) == 1) {
        clampPointer(10, 10, 626, 390);
        aimAtPointer(shot);
    }
    // One more pass after the release takes in the pointer's last position.
    aimAtPointer(shot);
    {
        char values[32];
        std::snprintf(values, sizeof values, "%s", InfoPanel.readoutValues);
        for (char* c = values; *c; c++)
            if (*c == '\n') *c = '|';
        shotLogf("aim %d,%d vector %d,%d readout %s%s", ShotScreen.aimX + 10, ShotScreen.aimY + 10,
                 shot.aimX, shot.aimY, values, InfoPanel.readoutSurface);
    }
    removeAimMarker();
    if (KeptForRun.showWhileAiming) {
        const Rect& r = ShotPanels.panelRects[ICON_INFO];
        restoreRect(r.x, r.y, r.w, r.h);
    }
    updateGolferPose();
    redrawIcons();
    drawAimMarker();
    pointerShow();
}

// Hiding takes the marker off before the icons give back their backgrounds, then redraws the
// golfer, whose figure an icon may have overlapped. Showing goes the other way, with the marker
// drawn last and so on top.
static void togglePanels() {
    pointerHide();
    if (!ShotScreen.panelsHidden) {
        removeAimMarker();
        for (int i = 0; i < IconCount; i++) restoreIcon(i);
        ShotScreen.panelsHidden = 1;
        eraseStandingGolfer();
        drawStandingGolfer();
    } else {
        ShotScreen.panelsHidden = 0;
        drawStandingGolfer();
        redrawIcons();
        drawAimMarker();
    }
    pointerShow();
}

// Returns -1 to stay on the shot screen, or a SHOT_ code that ends it.
static int iconAction(ShotSetup& shot, int icon, int hole, int format) {
    switch (icon) {
    case ICON_MAP: {
        const int z = zoomMapScreen(shot);
        if (z == 1) return SHOT_PREVIOUS_SPOT;
        if (z == 3) return SHOT_BALL_PLACED;
        return -1;
    }
    case ICON_EXIT: {
        pointerHide();
        fadeOut(GamePalette);
        const int answer = askContinue(format);
        if (answer == 1) return SHOT_STOP;
        // The question took over the display, so the view is loaded again and faded back in.
        setView();
        refreshShotScreen(hole);
        pointerShow();
        return -1;
    }
    case ICON_CLUB:
        selectClub(shot);
        return -1;
    case ICON_PROBE:
        if (format != GF_DRIVING_RANGE) groundProbe(shot);
        return -1;
    case ICON_FLAG:
        flagPointer();
        return -1;
    case ICON_INFO:
        infoPanel(shot);
        return -1;
    case ICON_OPTIONS:
        optionsPanel();
        return -1;
    default:
        return -1;
    }
}

// The topic over the view; the picture comes back as it was, the pointer drawn again.
static void shotHelp() {
    showStrokePointer(false);
    pointerHide();
    showHelp(gameText(HELP_ON_THE_COURSE), HELP_OVER_VIEW);
    pointerShow();
}

int shotScreen(ShotSetup& shot, int hole, int format) {
    ShotScreen.hole = hole;
    ShotScreen.format = format;
    if (!BallSheet) BallSheet = shotPicture("balls.cmp");
    if (!BallShadowSheet) BallShadowSheet = shotPicture("ballshad.cmp");
    // A view the caller has already built is kept; only a missing golfer set makes this load one.
    if (!Golfer.loaded) setView();
    // The caller may have aimed after the view was set up: the pose follows the marker.
    if (golferPoseChanged()) placeGolfer();
    refreshShotScreen(hole);
    if (shotLogOn()) {
        char icons[160];
        int n = 0;
        for (int i = 0; i < IconCount; i++)
            n += std::snprintf(icons + n, sizeof icons - size_t(n), " %d,%d",
                               ShotPanels.icons[i].originX, ShotPanels.icons[i].originY);
        const Rect g = standingGolferBox();
        shotLogf("screen hole %d camera %d club %d putting %d marker %d,%d golfer %d,%d,%d,%d "
                 "icons%s at %llu",
                 hole, ShotScreen.currentCamera, shot.club, Round.puttingMode, ShotScreen.aimX + 10,
                 ShotScreen.aimY + 10, g.x, g.y, g.w, g.h, icons,
                 static_cast<unsigned long long>(pcMicros() / 1000));
    }
    // Counts polls until the next bird call: the first comes at once or after 2000 polls, later
    // ones after 250, 500, 750 or 1000.
    int ambient = crtRand() % 2 ? 2000 : 0;
    setPointerRange(10, 10, 626, 390);
    pointerShow();
    bool released = false;
    int result = -1;
    while (result < 0) {
        const int b = pollInput(10);
        clampPointer(10, 10, 626, 390);
        if (--ambient <= 0) {
            ambient = 250 * (1 + crtRand() % 4);
            static const char* birds[4] = {"tweets1.u8", "tweets2.u8", "tweets3.u8", "tweets4.u8"};
            playEffect(birds[crtRand() % 4]);
        }
        pointerUpdate();
        showStrokePointer(!ShotScreen.previewMode && iconUnderPointer(PointerX, PointerY) < 0 &&
                          onStrokeArea(PointerX, PointerY));
        if (KeyState[SC_H] && KeyState[SC_A] && KeyState[SC_L]) {
            result = SHOT_COMPUTER;
            break;
        }
        if (helpKeyPressed()) {
            shotHelp();
            released = false; // the right button that closed the help is no click here
            continue;
        }
        if (b == 0) {
            // A press counts only after a poll with no button down. A button still held on entry,
            // or after a panel closes, therefore does nothing, and holding one acts once.
            released = true;
            continue;
        }
        if (!released) continue;
        released = false;
        showStrokePointer(false);
        const int x = PointerX, y = PointerY;
        // The golfer's figure wins over a marker lying on it.
        if (b == 1 && onMarker(x, y) && !onGolferFigure(x, y) && !ShotScreen.previewMode) {
            aimWithPointer(shot);
            continue;
        }
        const int icon = ShotScreen.panelsHidden ? -1 : iconUnderPointer(x, y);
        if (icon >= 0) {
            // The left button opens the icon and another button drags it. In preview mode icons
            // cannot be moved.
            if (b == 1)
                result = iconAction(shot, icon, hole, format);
            else if (!ShotScreen.previewMode)
                moveIcon(icon);
            continue;
        }
        if (ShotScreen.previewMode || !onStrokeArea(x, y)) continue;
        if (b == 1) {
            // A meter that returns 0 leaves the result negative, so the player stays here and may
            // aim or change club again.
            const int played = shot.club == ClubPutter ? puttingMeter(shot) : swingMeter(shot);
            if (played) result = SHOT_PLAYED;
        } else {
            togglePanels();
        }
    }
    showStrokePointer(false);
    pointerHide();
    // SHOT_STOP is left out because the exit icon has already faded the screen before asking.
    if (result == SHOT_PREVIOUS_SPOT || result == SHOT_BALL_PLACED) fadeOut(GamePalette);
    return result;
}
