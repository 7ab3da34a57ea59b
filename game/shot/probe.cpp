/*
 * Steers a marker, a ring with a downhill arrow, over the ground of the view while a button is
 * held. groundProbe turns input into two offsets, probePoint makes them a ground point, and
 * drawProbe shows the ring there or, if probePlayable refuses the spot, a label. Ring and arrow
 * pixels are remembered by offset and restored from ScreenArray, the label from a copy of what it
 * covered. Both stores are reused, so the old marker must go before a new one is drawn.
 */
#include "game/shot/probe.h"

#include <cstring>

#include "game/base/buffers.h"
#include "game/base/input.h"
#include "game/course/camera.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/graphics/display.h"
#include "game/graphics/sprite.h"
#include "game/shot/panels.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_state.h"
#include "pc/clock.h"

ProbeState Probe;

constexpr int MaxProbePixels = 12000;
static uint32_t ProbePixels[MaxProbePixels];
static uint8_t LabelSave[29 * 8];

void resetProbe() {
    std::memset(&Probe, 0, sizeof Probe);
    Probe.labelX = Probe.labelY = -1;
    Probe.centreX = -1;
}

WorldPoint probePoint(const ViewCamera& cam, const WorldPoint& ball, int32_t turn, int32_t tilt,
                      bool preview) {
    WorldPoint p;
    // Preview offsets start 300 / 8 = 37.5 axis lengths from the eye, against backAxis; the normal
    // ones start on the ball, where a turn of 10 is one length of leftAxis.
    if (preview) {
        p.x = cam.eye.x + int32_t(int64_t(cam.leftAxis.x) * turn / 8) +
              int32_t(int64_t(cam.backAxis.x) * (tilt - 300) / 8);
        p.y = cam.eye.y + int32_t(int64_t(cam.leftAxis.y) * turn / 8) +
              int32_t(int64_t(cam.backAxis.y) * (tilt - 300) / 8);
    } else {
        p.x = ball.x + int32_t(int64_t(cam.leftAxis.x) * turn / 10) +
              int32_t(int64_t(cam.backAxis.x) * tilt / 10);
        p.y = ball.y + int32_t(int64_t(cam.leftAxis.y) * turn / 10) +
              int32_t(int64_t(cam.backAxis.y) * tilt / 10);
    }
    p.height = groundHeightAt(p);
    return p;
}

bool probePlayable(const WorldPoint& p) {
    // The centre and four points 196608 away, just inside the drawn ring (60 * 3277 = 196620),
    // must be neither water nor off the map.
    static const int dx[5] = {0, 196608, -196608, 0, 0}, dy[5] = {0, 0, 0, 196608, -196608};
    for (int k = 0; k < 5; k++) {
        const int32_t t = queryGround((p.x + dx[k]) / 1024, (p.y + dy[k]) / 1024).groundType;
        if (t == GT_WATER || t == GT_OFF_MAP) return false;
    }
    return true;
}

int32_t probeSlope(const WorldPoint& p, FixedVec* down) {
    const FixedVec n = queryGround(p.x / 1024, p.y / 1024).normal;
    *down = {0, 0, 0, 0};
    // Level ground has no downhill, so the direction stays zero and the slope is 1.
    if (n.height == FixedOne) return 1;
    const FixedVec up = {0, FixedOne, 0, 0};
    FixedVec d = normalize(cross16(n, cross16(n, up)));
    // The double cross product points downhill when its height is negative.
    if (d.height > 0) d = {-d.x, -d.height, -d.y, 0};
    // Ten times the drop, capped at FixedOne and later quartered: a d.height of -FixedOne / 20
    // gives FixedOne / 8. This must be read before the height is cleared to make the direction
    // horizontal.
    int32_t s = -10 * d.height;
    if (s > FixedOne) s = FixedOne;
    d.height = 0;
    d = normalize(d);
    *down = d;
    s /= 4;
    return s < 1 ? 1 : s;
}

static void plot(int x, int y, int32_t distance) {
    if (x < 1 || x > ScreenWidth - 1 || y < 1 || y > ScreenHeight - 1 ||
        Probe.segments >= MaxProbePixels)
        return;
    const uint32_t o = uint32_t(y * ScreenWidth + x);
    // Pixels with values up to 63 stay untouched. The two values written, 64 and 254, both lie in
    // the range that erasePixels restores.
    if (readPixel(o) <= 63) return;
    putPixel(o, depthAt(x, y) > distance - 200 ? 254 : 64);
    ProbePixels[Probe.segments++] = o;
}

static void segment(ScreenPoint a, ScreenPoint b, int32_t distance) {
    const int dx = b.x - a.x, dy = b.y - a.y;
    // One step per pixel of the longer axis leaves no gaps: from (0,0) to (10,5), n is 10 and step
    // 5 lands on (5,2). An n of zero is handled apart because the steps divide by it.
    const int n =
        (dx < 0 ? -dx : dx) > (dy < 0 ? -dy : dy) ? (dx < 0 ? -dx : dx) : (dy < 0 ? -dy : dy);
    if (n > 2000) return;
    if (n == 0) {
        plot(a.x, a.y, distance);
        return;
    }
    for (int i = 0; i <= n; i++)
        plot(a.x + int(int64_t(dx) * 4096 * i / n / 4096),
             a.y + int(int64_t(dy) * 4096 * i / n / 4096), distance);
}

static void erasePixels() {
    for (int i = 0; i < Probe.segments; i++) {
        // A pixel since overwritten with a value outside 64 to 254 is left as it is. One
        // remembered twice does no harm, as the value comes from ScreenArray.
        const uint8_t v = readPixel(ProbePixels[i]);
        if (v >= 64 && v <= 254) putPixel(ProbePixels[i], ScreenArray[ProbePixels[i]]);
    }
    Probe.segments = 0;
}

static void removeLabel() {
    if (Probe.labelX < 0) return;
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 29; c++) {
            const int x = Probe.labelX + c, y = Probe.labelY + r;
            if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight)
                putPixel(uint32_t(y * ScreenWidth + x), LabelSave[r * 29 + c]);
        }
    Probe.labelX = Probe.labelY = -1;
}

static void drawLabel(int sx, int sy) {
    if (sx < 1 || sx > ScreenWidth - 1 || sy < 1 || sy > ScreenHeight - 1) return;
    Probe.labelX = sx - 14;
    Probe.labelY = sy;
    const uint8_t* pic = shotPicture("oob.cmp");
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 29; c++) {
            const int x = Probe.labelX + c, y = Probe.labelY + r;
            if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) continue;
            // Saved before the picture covers it; zero bytes of the picture let the view show
            // through.
            LabelSave[r * 29 + c] = readPixel(uint32_t(y * ScreenWidth + x));
            if (pic && pic[r * 29 + c]) putPixel(uint32_t(y * ScreenWidth + x), pic[r * 29 + c]);
        }
}

void eraseProbe() {
    if (Probe.labelX >= 0)
        removeLabel();
    else
        erasePixels();
}

void drawProbe(const ShotSetup& shot, int32_t turn, int32_t tilt) {
    const ViewCamera& cam = shot.camera;
    const WorldPoint ball = golferBall();
    const WorldPoint p = probePoint(cam, ball, turn, tilt, ShotScreen.previewMode != 0);
    const ScreenPoint s = projectPoint(p, cam);
    if (s.x < 0 || s.x > ScreenWidth || s.y > ScreenHeight) return;
    if (!probePlayable(p)) {
        // With a label up, the ring was already erased when that label was drawn.
        if (Probe.labelX < 0) erasePixels();
        removeLabel();
        drawLabel(s.x, s.y);
        return;
    }
    removeLabel();
    erasePixels();
    const int32_t dist = eyeDistance(p, cam.eye);
    plot(s.x, s.y, dist);
    static const int ring[21][2] = {
        {60, 0},    {57, 18},  {48, 35},  {35, 48},  {18, 57},   {0, 59},    {-18, 57},
        {-35, 48},  {-48, 35}, {-57, 18}, {-59, 0},  {-57, -18}, {-48, -35}, {-35, -48},
        {-18, -57}, {0, -59},  {18, -57}, {35, -48}, {48, -35},  {57, -18},  {60, 0}};
    ScreenPoint prev{};
    for (int k = 0; k < 21; k++) {
        WorldPoint q = {p.x + ring[k][0] * 3277, 0, p.y + ring[k][1] * 3277};
        // Each corner takes its own ground height, so the ring follows the terrain.
        q.height = groundHeightAt(q);
        const ScreenPoint qs = projectPoint(q, cam);
        if (k > 0) segment(prev, qs, eyeDistance(q, cam.eye));
        prev = qs;
    }
    FixedVec d;
    const int32_t st = probeSlope(p, &d);
    // Moves from p by dir * scale / 16384 and settles on the ground there: a dir.x of 65536 and a
    // scale of 49152 give 4096 * 49152 / 1024 = 196608.
    auto along = [&](const FixedVec& dir, int64_t scale) {
        WorldPoint q = {p.x + int32_t(((int64_t(dir.x >> 4)) * scale) >> 10), 0,
                        p.y + int32_t(((int64_t(dir.y >> 4)) * scale) >> 10)};
        q.height = groundHeightAt(q);
        return q;
    };
    ScreenPoint a = s;
    // Nine short pieces bend the shaft over the ground, the last ending at 9 * st / 3, the same 3
    // * st as the tip. On level ground d is zero and the whole arrow falls on the centre.
    for (int i = 1; i < 10; i++) {
        const WorldPoint q = along(d, int64_t(i) * st / 3);
        const ScreenPoint qs = projectPoint(q, cam);
        segment(a, qs, eyeDistance(q, cam.eye));
        a = qs;
    }
    const WorldPoint tip = along(d, int64_t(st) * 3);
    const FixedVec e = cross16(d, {0, FixedOne, 0, 0});
    for (int side = -1; side <= 1; side += 2) {
        // The barbs end seven tenths of the way along the shaft, a tenth of its length to either
        // side.
        const FixedVec h = {(7 * d.x + side * e.x) / 10, 0, (7 * d.y + side * e.y) / 10, 0};
        const WorldPoint q = along(h, int64_t(st) * 3);
        segment(projectPoint(tip, cam), projectPoint(q, cam), eyeDistance(q, cam.eye));
    }
}

void groundProbe(const ShotSetup& shot) {
    pointerHide();
    const int px = PointerX, py = PointerY;
    int mx, my;
    if (MousePresent) readMickeys(&mx, &my);
    drawProbe(shot, Probe.mapTurn, Probe.mapTilt);
    int centreA = JoystickCentreA, centreB = JoystickCentreB;
    for (;;) {
        const int32_t turn = Probe.mapTurn, tilt = Probe.mapTilt;
        pcDelayMs(10);
        if (KeyState[SC_LEFT]) Probe.mapTurn += 2;
        if (KeyState[SC_RIGHT]) Probe.mapTurn -= 2;
        if (KeyState[SC_DOWN]) Probe.mapTilt += 1;
        if (KeyState[SC_UP]) Probe.mapTilt -= 2;
        // Space, mouse buttons and joystick buttons are asked in turn, a later device only if the
        // earlier ones are not held. Holding space therefore stops the mouse from steering, while
        // the arrow keys work with each of them.
        bool held = KeyState[SC_SPACE] != 0;
        if (!held && MousePresent) {
            readMickeys(&mx, &my);
            Probe.mapTurn -= mx / 8;
            Probe.mapTilt += my / 8;
            held = mouseButtonsHeld() != 0;
        }
        if (!held && JoystickButtons != 255) {
            int a, b;
            const int jb = readJoystick(&a, &b);
            if (jb != 255) {
                centreA += (a - centreA) / 1000;
                centreB += (b - centreB) / 1000;
                // A dead zone of 150 surrounds the centre: with a centre of 500, b must exceed 650
                // or fall below 350 to turn the probe.
                if (b > centreB + 150) Probe.mapTurn -= 4;
                if (b < centreB - 150) Probe.mapTurn += 4;
                if (a > centreA + 150) Probe.mapTilt += 4;
                if (a < centreA - 150) Probe.mapTilt -= 4;
                held = jb != 0;
            }
        }
        if (!held) break;
        if (turn != Probe.mapTurn || tilt != Probe.mapTilt)
            drawProbe(shot, Probe.mapTurn, Probe.mapTilt);
    }
    eraseProbe();
    // The position must be back before pointerShow, which draws at PointerX and PointerY.
    PointerX = px, PointerY = py;
    setPointerPos(px, py);
    Probe.mapTurn = Probe.mapTilt = 0;
    pointerShow();
}
