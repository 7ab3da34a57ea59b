/*
 * Turns the moment the player stops a moving bar into a power and a curl on the shot. The swing
 * takes two stops: runSwing sends the bar up for power, which swingPowerStop scales, and down for
 * direction, which swingCurlStop reads, both judged against a zone around position 45 that
 * swingZoneWidth sizes. The putt takes one stop, which puttPower weighs by the chosen scale. Both
 * meters note their stops in LastMeter and leave opening, dragging and closing to runPanel.
 */
#include "game/shot/meters.h"

#include <cstdio>

#include "game/base/buffers.h"
#include "game/base/input.h"
#include "game/base/work_regions.h"
#include "game/course/golfer_link.h"
#include "game/flight/clubs.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/sprite.h"
#include "game/graphics/text.h"
#include "game/results/round_state.h"
#include "game/shot/panels.h"
#include "game/shot/shot_log.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_state.h"
#include "pc/clock.h"
#include "pc/crand.h"

MeterTrace LastMeter;

static int32_t absI(int32_t v) {
    return v < 0 ? -v : v;
}

// An unknown club falls back to club 0 and an unknown lie to index 4. Each step of stance away
// from 3 takes a tenth off the width, each step of spin away from 8 a seventy-fifth.
int32_t swingZoneWidth(int club, int lieIndex, int32_t power, int32_t stance, int32_t spin) {
    if (club < 0 || club >= ClubCount) club = 0;
    if (lieIndex < 0 || lieIndex > 11) lieIndex = 4;
    int32_t w = ClubControlTable[club][lieIndex] * 38 / 100;
    // Only these two exact values, shown as 105 and 110 percent, narrow the zone; a power with a
    // fraction matches neither.
    if (power == (22 << 16)) w = chop(w * 0.9);
    if (power == (23 << 16)) w = chop(w * 0.8);
    w = chop(w * (1.0 - absI(stance - 3) / 10.0));
    w = chop(w * (1.0 - absI(spin - 8) / 75.0));
    return w * 3 / 5;
}

// Inside the zone 42..48 leaves the power alone, and each position below 42 costs two percent: s =
// 40 gives 96. Outside the zone less than half is left: with L0 = 38, s = 30 gives 42 percent.
SwingFirstStop swingPowerStop(int32_t power, int s, int L0, int U0, bool handicapped) {
    SwingFirstStop r = {power, 7};
    const int64_t p = power;
    if (s < L0) {
        r.power = int32_t(p * (50 - (L0 - s)) / 100);
    } else if (s > U0) {
        r.power = int32_t(p * (50 - (s - U0)) / 100);
        if (!handicapped) r.returnPace = 4;
    } else if (s < 42) {
        r.power = int32_t(p * (100 - 2 * (42 - s)) / 100);
    } else if (s > 48) {
        // The stretch from 48 to U0 is cut into steps of a third, at least one position each; each
        // step adds 5 percent and, without a handicap, quickens the way down. With U0 = 60 the
        // step is 4: s = 49 gives 105 percent and pace 6, s = 60 gives n = 4, so 120 percent and
        // pace 3.
        int step = (U0 - 48) / 3;
        if (step < 1) step = 1;
        const int n = (s - 48) / step + 1;
        r.power = int32_t(p * (100 + 5 * n) / 100);
        if (!handicapped) r.returnPace = 7 - n;
    }
    return r;
}

// Two per position outside 42..48 while still in the zone: e = 40 gives -4. A miss starts at 50 on
// its side and r pushes it further out.
int32_t swingCurlStop(int e, int L0, int U0, int r) {
    if (e < L0) return -50 - r;
    if (e > U0) return 50 + r;
    if (e < 42) return -2 * (42 - e);
    if (e > 48) return 2 * (e - 48);
    return 0;
}

// A distance equal to a limit belongs to the next scale: 23 inches gives 0, 24 gives 1.
int puttScaleFor(int32_t inches) {
    static const int32_t limits[6] = {24, 36, 72, 144, 288, 576};
    for (int s = 0; s < 6; s++)
        if (inches < limits[s]) return s;
    return 6;
}

// Each scale doubles the worth of a position, and the factor shrinks as v grows. Scale 3 with k =
// 50 gives v = 400, which passes five limits, so the factor is 250 and the result 100000. The
// twelfth factor serves v from 3700 up.
int32_t puttPower(int scale, int k) {
    const int32_t v = chop(double(1 << scale) * k);
    static const int32_t limit[11] = {40, 77, 155, 230, 310, 480, 650, 1300, 1900, 2500, 3700};
    static const int32_t factor[12] = {1000, 600, 409, 345, 300, 250, 218, 200, 182, 168, 150, 136};
    int i = 0;
    while (i < 11 && v >= limit[i]) i++;
    return v * factor[i];
}

int powerPercent(int32_t power) {
    // The shift drops the fraction: 21 reads 100 and 1 reads 0. Zero is caught apart because the
    // formula would give -5.
    const int L = power >> 16;
    return L == 0 ? 0 : 5 * L - 5;
}

// ---- the swing meter panel ---------------------------------------------------------------

constexpr int SwingW = 232, SwingH = 88;
static_assert(SwingW * SwingH <= PanelPictureRegion.size);
static uint8_t* swingPicture() {
    return workRegion(PanelPictureRegion);
}

static void drawSwingPanel(int L0, int U0, int32_t power) {
    const Rect& r = ShotPanels.panelRects[PANEL_SWING];
    drawPicture(swingPicture(), r.x, r.y, SwingW, SwingH, 0);
    // The zone under the scale, the perfect band brighter.
    for (int p = L0; p <= U0; p++)
        fillPanelRect(r.x + 22 + 2 * p, r.y + 46, 2, 2, p >= 42 && p <= 48 ? 42 : 44);
    char text[8];
    std::snprintf(text, sizeof text, "%d", powerPercent(power));
    fillPanelRect(r.x + 99, r.y + 57, 44, 22, 41);
    drawTextDirect(r.x + 104, r.y + 60, text);
}

// Switching off copies the two columns back from the decoded panel picture, which must therefore
// stay in its region while the bar runs.
static void drawCursor(int pos, bool on) {
    const Rect& r = ShotPanels.panelRects[PANEL_SWING];
    const int x = r.x + 22 + 2 * pos;
    if (on)
        fillPanelRect(x, r.y + 31, 2, 16, 40);
    else
        for (int y = 31; y < 47; y++)
            for (int i = 0; i < 2; i++) {
                const int px = 22 + 2 * pos + i;
                putPixel(uint32_t((r.y + y) * ScreenWidth + r.x + px),
                         swingPicture()[y * SwingW + px]);
            }
}

// Waits for a fresh click (released, then pressed) while the cursor runs.
struct ClickWatch {
    // Stays set once a poll saw no button, so a caller waiting for a second click has to clear it,
    // as runSwing does.
    bool released;
    bool poll(int ms) {
        const int b = pollInput(ms);
        if (b == 0) {
            released = true;
            return false;
        }
        if (released && b == 1) return true;
        return false;
    }
};

// The way up leaves its marks standing and the way down wipes them. Without a first click s stays
// at MeterTop, and without a second e stays at 1.
static int runSwing(ShotSetup& shot, int L0, int U0) {
    const bool handicapped = golferHandicap() > 0;
    ClickWatch w{false};
    shotLogf("swing start %llu", static_cast<unsigned long long>(pcMicros()));
    int s = MeterTop;
    drawCursor(0, true);
    for (int pos = 1; pos <= MeterTop; pos++) {
        const bool click = w.poll(handicapped ? 10 : 7);
        drawCursor(pos, true);
        if (click) {
            s = pos;
            break;
        }
    }
    LastMeter.firstStop = s;
    const SwingFirstStop first = swingPowerStop(shot.power, s, L0, U0, handicapped);
    shot.power = first.power;
    for (int pos = s + 1; pos <= MeterTop; pos++) {
        pollInput(9);
        drawCursor(pos, true);
    }
    // Down again: the second click sets the direction.
    w.released = false;
    int e = 1;
    for (int pos = MeterTop; pos >= 1; pos--) {
        const bool click = w.poll(pos > 48 ? first.returnPace : 5);
        drawCursor(pos, false);
        if (click) {
            e = pos;
            break;
        }
        if (pos == 1) e = 1;
    }
    LastMeter.secondStop = e;
    // The random part is drawn only for a stop outside the zone.
    const int r = (e < L0 || e > U0) ? crtRand() / 656 : 0;
    shot.curl = swingCurlStop(e, L0, U0, r) / 2;
    drawCursor(e, true);
    return 1;
}

int swingMeter(ShotSetup& shot) {
    ensureWorkBuffers();
    decodeShotPicture("swing.cmp", swingPicture(), SwingW * SwingH);
    const int32_t W = swingZoneWidth(shot.club, Round.lieIndex, shot.power, shot.stance, shot.spin);
    const int L0 = 45 - W / 2, U0 = 45 + W / 2;
    LastMeter.L0 = L0;
    LastMeter.U0 = U0;
    // No played stroke ends with this curl, so it remains only when the player leaves without
    // swinging.
    shot.curl = -100;
    Rect& r = ShotPanels.panelRects[PANEL_SWING];
    int result = 0;
    auto draw = [&] { drawSwingPanel(L0, U0, shot.power); };
    auto click = [&](int x, int y, int) {
        if (y < 56 || y >= 80) return PANEL_STAY;
        const int P = powerPercent(shot.power);
        // Minus works from 10 to 110 percent and so bottoms out at 5; plus works up to 95 and so
        // ends at 100.
        if (x >= 8 && x < 48 && P > 9 && P < 111) shot.power -= 1 << 16;
        if (x >= 52 && x < 92 && P < 96) shot.power += 1 << 16;
        if (x >= 152 && x < 224) {
            result = runSwing(shot, L0, U0);
            waitMs(300);
            return PANEL_DONE;
        }
        draw();
        return PANEL_STAY;
    };
    PanelFrame frame = {};
    frame.rect = &r;
    frame.zoomFrom = frame.owner = PANEL_SWING;
    frame.from = {Golfer.anchor.x, Golfer.anchor.y, 5, 5};
    frame.movable = true;
    frame.outsideIgnored = true;
    runPanel(frame, draw, click);
    return result;
}

// ---- the putting meter -------------------------------------------------------------------

constexpr int PuttW = 71, PuttH = 142;
static_assert(PuttW * PuttH <= PuttPictureRegion.size && 40 * 24 * 7 <= PuttScaleRegion.size);
static uint8_t* puttPicture() {
    return workRegion(PuttPictureRegion);
}
static uint8_t* scalePicture() {
    return workRegion(PuttScaleRegion);
}

// The scale and its two buttons stand left of the meter.
constexpr int ScaleX = -44, ScaleY = 40, ScaleW = 40, ScaleH = 24;
constexpr int ArrowX = -32, ArrowUpY = 20, ArrowDownY = 68, ArrowSize = 16;
constexpr Rect PuttBeside = {ScaleX, ArrowUpY, ScaleW, ArrowDownY + ArrowSize - ArrowUpY};
static void drawPuttPanel(int scale) {
    const Rect& r = ShotPanels.panelRects[PANEL_PUTT];
    drawPicture(puttPicture(), r.x, r.y, PuttW, PuttH, 0);
    drawPicture(scalePicture(), r.x + ScaleX, r.y + ScaleY, ScaleW, ScaleH, scale);
    drawPicture(shotPicture("arrow.cmp"), r.x + ArrowX, r.y + ArrowUpY, ArrowSize, ArrowSize, 0);
    drawPicture(shotPicture("arrow.cmp"), r.x + ArrowX, r.y + ArrowDownY, ArrowSize, ArrowSize, 1);
}

int puttingMeter(ShotSetup& shot) {
    ensureWorkBuffers();
    decodeShotPicture("putting.cmp", puttPicture(), PuttW * PuttH);
    decodeShotPicture("putscale.cmp", scalePicture(), 40 * 24 * 7);
    int scale = puttScaleFor(inchesBetween(golferBall(), Round.pinPosition));
    Rect& r = ShotPanels.panelRects[PANEL_PUTT];
    int result = 0;
    auto draw = [&] { drawPuttPanel(scale); };
    auto click = [&](int x, int y, int) {
        if (x >= -32 && x < -16 && y >= 20 && y < 36 && scale < 6) {
            scale++;
            waitMs(100);
        } else if (x >= -32 && x < -16 && y >= 68 && y < 84 && scale > 0) {
            scale--;
            waitMs(100);
        } else if (x >= 6 && x < 65 && y >= 112 && y < 136) {
            drawPuttPanel(scale);
            ClickWatch w{false};
            shotLogf("putt start %llu", static_cast<unsigned long long>(pcMicros()));
            // Stays at 76, one beyond the last position, when the bar reaches the top without a
            // click.
            int k = 76;
            for (int pos = 0; pos <= 75; pos++) {
                const bool stopped = w.poll(9);
                fillPanelRect(r.x + 26, r.y + 102 - pos, 20, 1, 42);
                if (stopped) {
                    k = pos;
                    break;
                }
            }
            LastMeter.putStop = k;
            LastMeter.putScale = scale;
            shot.power = puttPower(scale, k);
            shot.curl = 1;
            waitMs(1500);
            result = 1;
            return PANEL_DONE;
        }
        drawPuttPanel(scale);
        return PANEL_STAY;
    };
    // outsideIgnored stays false here: the scale arrows stand left of the rectangle, at negative
    // x, and their clicks must reach the handler.
    PanelFrame frame = {};
    frame.rect = &r;
    frame.zoomFrom = frame.owner = PANEL_PUTT;
    frame.from = {Golfer.anchor.x, Golfer.anchor.y, 1, 1};
    frame.beside = PuttBeside;
    frame.movable = true;
    runPanel(frame, draw, click);
    return result;
}
