/*
 * Lets the player choose club, power, swing type, spin and stance from a panel whose sub-panels
 * open over it. selectClub runs the main loop and opens the others through subPanel, which takes a
 * hit test and a drawing routine and returns a code saying whether another sub-panel follows.
 * Choices go straight into the ShotSetup and Round.swingType, apart from an edited power level,
 * which is written when its sub-panel ends. Afterwards the golfer, marker and shot texts are
 * brought in line with the choice.
 */
#include "game/shot/club_panel.h"

#include <cstdio>

#include "game/base/buffers.h"
#include "game/base/disc_layout.h"
#include "game/base/input.h"
#include "game/base/texts.h"
#include "game/base/work_regions.h"
#include "game/course/golfer_link.h"
#include "game/flight/clubs.h"
#include "game/graphics/display.h"
#include "game/graphics/sprite.h"
#include "game/graphics/text.h"
#include "game/results/round_state.h"
#include "game/shot/golfer.h"
#include "game/shot/meters.h"
#include "game/shot/panels.h"
#include "game/shot/shot_resources.h"
#include "game/shot/shot_state.h"

// Cycles 0, 1, 2, 3; clubs up to 8 go from 1 back to 0, so club 8 alternates between two types
// while club 9 goes on to 2.
int nextSwingType(int club, int swingType) {
    int t = (swingType + 1) % 4;
    if (club <= 8 && t == 2) t = 0;
    return t;
}

int powerLevelLimit(int level) {
    if (level < 3) return 2;
    if (level > 21) return 21;
    return level;
}

int32_t spinLimit(int32_t spin) {
    if (spin > 19) return 18;
    if (spin < 1) return 0;
    return spin;
}

constexpr int ClubW = ClubPanelW, ClubH = ClubPanelH, SubW = 152, SubH = 100, SubY = 120;
// The pictures are decoded into fixed work regions, so a larger panel must still fit them.
static_assert(ClubW * ClubH <= PanelPictureRegion.size && SubW * SubH <= ClubSubPanelRegion.size);
static uint8_t* clubPicture() {
    return workRegion(PanelPictureRegion);
}
static uint8_t* subPicture() {
    return workRegion(ClubSubPanelRegion);
}

// Corner relative to the panel, nine clubs to the first column: k = 10 is column 1, row 1, at (80,
// 50).
static void clubButton(int k, int* x, int* y) {
    const int col = k < 9 ? 0 : 1, row = k < 9 ? k : k - 9;
    *x = 8 + 72 * col;
    *y = 24 + 26 * row;
}

// Putt and types out of range show the full swing's label.
static const char* swingLabel(int t) {
    return gameText(SwingTable[t >= FullSwing && t < Putt ? t : FullSwing].label);
}

static void drawClubPanel(const ShotSetup& shot) {
    const Rect& r = ShotPanels.panelRects[ICON_CLUB];
    drawPicture(clubPicture(), r.x, r.y, ClubW, ClubH, 0);
    for (int k = 0; k < ClubCount; k++) {
        int x, y;
        clubButton(k, &x, &y);
        // Tested first, so a chosen club that is not carried is greyed rather than framed.
        if (!golferCarries(k)) {
            // Clubs not carried: greyed out, every other pixel.
            for (int j = 0; j < 22; j++)
                for (int i = (j & 1); i < 64; i += 2)
                    putPixel(uint32_t((r.y + y + j) * ScreenWidth + r.x + x + i), 61);
        } else if (k == shot.club) {
            for (int i = 0; i < 64; i++) {
                putPixel(uint32_t((r.y + y) * ScreenWidth + r.x + x + i), 42);
                putPixel(uint32_t((r.y + y + 21) * ScreenWidth + r.x + x + i), 42);
            }
            for (int j = 0; j < 22; j++) {
                putPixel(uint32_t((r.y + y + j) * ScreenWidth + r.x + x), 42);
                putPixel(uint32_t((r.y + y + j) * ScreenWidth + r.x + x + 63), 42);
            }
        }
    }
    char text[48];
    std::snprintf(text, sizeof text, "%s %-3d\n%s %d%%", ClubName(shot.club),
                  clubYardage(shot.club), swingLabel(Round.swingType), powerPercent(shot.power));
    fillPanelRect(r.x + 9, r.y + 297, 134, 30, 41);
    drawTextDirect(r.x + 12, r.y + 294, text);
}

// A sub-panel's input loop, drawn over the club panel: returns the button's code from `hit`
// (negative: stay).
template <typename Hit, typename Draw>
static int subPanel(const char* picture, Hit hit, Draw draw) {
    const Rect& c = ShotPanels.panelRects[ICON_CLUB];
    Rect sub = {c.x, c.y + SubY, SubW, SubH};
    // Decoded once per opening; each redraw copies it afresh and so covers the old values.
    decodeShotPicture(picture, subPicture(), SubW * SubH);
    auto drawAll = [&] {
        drawPicture(subPicture(), sub.x, sub.y, SubW, SubH, 0);
        draw(sub.x, sub.y);
    };
    int result = 0;
    auto click = [&](int x, int y, int) {
        const int h = hit(x, y);
        // Redrawn after the hit test, which may have changed a value.
        drawAll();
        if (h < 0) return PANEL_STAY;
        pointerShow();
        result = h;
        return PANEL_DONE;
    };
    PanelFrame frame = {};
    frame.rect = &sub;
    frame.zoomFrom = frame.owner = PanelNoZoom;
    frame.leavePointerHidden = true;
    runPanel(frame, drawAll, click);
    // Stays 0 when the panel ends without a code, which selectClub takes as no further sub-panel.
    return result;
}

static bool in(int x, int y, int bx, int by, int w, int h) {
    return x >= bx && x < bx + w && y >= by && y < by + h;
}

int selectPowerAndSwing(ShotSetup& shot) {
    // The level is the upper 16 bits of the power. It is written back at the end, so even a visit
    // without clicks drops the fraction and applies the limit.
    int level = powerLevelLimit(shot.power >> 16);
    auto draw = [&](int x0, int y0) {
        // Four pixels a level, as the slider's hit test divides by four: x = 48 gives level 10 and
        // a bar of 40.
        fillPanelRect(x0 + 10, y0 + 26, level * 4 > 132 ? 132 : level * 4, 16, 44);
        char t[8];
        // Level 2 reads 5 and level 21 reads 100.
        std::snprintf(t, sizeof t, "%d", 5 * level - 5);
        fillPanelRect(x0 + 53, y0 + 51, 46, 18, 41);
        drawTextDirect(x0 + 58, y0 + 52, t);
        fillPanelRect(x0 + 9, y0 + 75, 134, 18, 44);
        drawTextDirect(x0 + 12, y0 + 76, swingLabel(Round.swingType));
    };
    auto hit = [&](int x, int y) {
        if (in(x, y, 8, 24, 136, 20)) level = powerLevelLimit((x - 8) / 4);
        if (in(x, y, 8, 50, 40, 20)) level = powerLevelLimit(level - 1), waitMs(60);
        if (in(x, y, 104, 50, 40, 20)) level = powerLevelLimit(level + 1), waitMs(60);
        if (in(x, y, 8, 74, 136, 20)) Round.swingType = nextSwingType(shot.club, Round.swingType);
        // No button here leads on, so the sub-panel stays until runPanel ends it.
        return -1;
    };
    subPanel("ex_power.cmp", hit, draw);
    shot.power = level << 16;
    return 0;
}

int selectSpin(ShotSetup& shot) {
    auto draw = [&](int x0, int y0) {
        fillPanelRect(x0 + 101, y0 + 23, 10, 60, 50);
        // Three pixels a step, matching the click test: spin 5 is drawn 38 down, and a click at 38
        // gives (38 - 22) / 3 = 5.
        fillPanelRect(x0 + 101, y0 + 23 + shot.spin * 3, 10, 3, 44);
        char t[8];
        std::snprintf(t, sizeof t, "%d", shot.spin);
        fillPanelRect(x0 + 40, y0 + 84, 50, 14, 33);
        drawTextDirect(x0 + 40, y0 + 82, t);
    };
    auto hit = [&](int x, int y) {
        // 1 asks selectClub to go on to the stance.
        if (in(x, y, 8, 22, 24, 16)) return 1;
        if (in(x, y, 100, 22, 12, 62)) shot.spin = spinLimit((y - 22) / 3);
        if (in(x, y, 118, 22, 28, 20)) shot.spin = spinLimit(shot.spin - 1);
        if (in(x, y, 118, 64, 28, 20)) shot.spin = spinLimit(shot.spin + 1);
        return -1;
    };
    return subPanel("ex_spin.cmp", hit, draw);
}

int selectStance(ShotSetup& shot) {
    auto draw = [&](int x0, int y0) {
        // Seven frames of 48 x 48, 16,128 bytes, kept off the stack; the click limits below hold
        // the stance to frames 0 to 6.
        static uint8_t frames[48 * 48 * 7];
        decodeShotPicture("stan_ani.cmp", frames, sizeof frames);
        drawPicture(frames, x0 + 52, y0 + 24, 48, 48, shot.stance);
    };
    auto hit = [&](int x, int y) {
        if (in(x, y, 8, 76, 136, 20)) return 1;
        if (in(x, y, 8, 36, 40, 24) && shot.stance > 0) shot.stance--;
        if (in(x, y, 104, 36, 40, 24) && shot.stance < 6) shot.stance++;
        return -1;
    };
    return subPanel("ex_stance.cmp", hit, draw);
}

void selectClub(ShotSetup& shot) {
    if (Round.puttingMode) return;
    ensureWorkBuffers();
    // Kept to tell afterwards whether the golfer's pose has to change.
    const int oldClub = shot.club, oldSwing = Round.swingType;
    Rect& r = ShotPanels.panelRects[ICON_CLUB];
    decodeShotPicture("clubsel.cmp", clubPicture(), ClubW * ClubH);
    auto draw = [&] { drawClubPanel(shot); };
    auto click = [&](int x, int y, int) {
        for (int k = 0; k < ClubCount; k++) {
            int bx, by;
            clubButton(k, &bx, &by);
            if (!in(x, y, bx, by, 64, 22) || !golferCarries(k)) continue;
            if (k != shot.club) {
                shot.club = k;
                // A new club starts from full power and full swing; spin and stance carry over.
                shot.power = FullPower;
                Round.swingType = FullSwing;
            } else if (k != ClubPutter) {
                selectPowerAndSwing(shot);
            }
        }
        if (in(x, y, 80, 232, 64, 22) && shot.club != ClubPutter) selectPowerAndSwing(shot);
        int next = 0;
        if (in(x, y, 8, 266, 64, 22) && shot.club >= 5) next = 1;
        if (in(x, y, 80, 266, 64, 22)) next = 2;
        // Spin and stance can lead to each other, so this loops until one returns 0. Clubs below 5
        // have no spin panel, so stance ends the chain.
        while (next) {
            if (next == 1)
                next = selectSpin(shot) ? 2 : 0;
            else
                next = selectStance(shot) ? (shot.club >= 5 ? 1 : 0) : 0;
        }
        restoreRect(r.x, r.y, r.w, r.h);
        drawClubPanel(shot);
        return PANEL_STAY;
    };
    PanelFrame frame = {};
    frame.rect = &r;
    frame.zoomFrom = frame.owner = ICON_CLUB;
    frame.movable = true;
    frame.outsideIgnored = true;
    frame.leavePointerHidden = true;
    runPanel(frame, draw, click);
    // Re-aim at the pin when the marker lies below the line above the golfer.
    if (shot.club != ClubPutter && ShotScreen.aimY + 10 > Golfer.anchor.y - 10) {
        removeAimMarker();
        aimAtPin(shot);
        drawAimMarker();
    }
    const bool putterChanged = (oldClub == ClubPutter) != (shot.club == ClubPutter);
    if (putterChanged || oldSwing != Round.swingType) {
        removeAimMarker();
        // Erased before placeGolfer, which changes the position and frames the erasing relies on.
        eraseStandingGolfer();
        placeGolfer();
        drawStandingGolfer();
        drawAimMarker();
    }
    if (Round.currentPlayer >= 0 && Round.currentPlayer < RoundGolfers)
        Round.currentClub[Round.currentPlayer] = shot.club;
    removeAimMarker();
    restoreIcon(ICON_GOLFER_TEXT);
    restoreIcon(ICON_HOLE_TEXT);
    writeShotTexts(ShotScreen.hole);
    redrawOverlays();
    pointerShow();
}
