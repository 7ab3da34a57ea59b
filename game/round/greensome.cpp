/*
 * Lets each side of a greensome pick which partner's drive it plays on with. DriveChoice starts
 * from the drive nearer the pin, clicks on the screen change it, and applyDriveChoice finally
 * copies the chosen ball over the other. Until then the two balls stay apart, since the distance,
 * the lie and the view of a ball are all read from the golfer's own record. Members 2t and 2t + 1
 * of the line-up form side t throughout.
 */
#include "game/round/greensome.h"

#include "game/base/buffers.h"
#include "game/base/input.h"
#include "game/base/menu_ids.h"
#include "game/course/camera.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/graphics/display.h"
#include "game/graphics/menu_area.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/results/round_state.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/shot/shot_log.h"
#include "game/ui/backdrop.h"

#include <cstdio>
#include <cstring>

uint8_t DriveChoice[GreensomeSides];

static int sidesOf(const LineUp& group) {
    // An odd last member belongs to no side: seven golfers make three.
    int s = lineUpCount(group) / 2;
    return s > GreensomeSides ? GreensomeSides : s;
}

void defaultDriveChoice(const LineUp& group) {
    std::memset(DriveChoice, 0, sizeof DriveChoice);
    for (int t = 0; t < sidesOf(group); t++) {
        PlayerRecord& a = golfer(group.members[2 * t]);
        PlayerRecord& b = golfer(group.members[2 * t + 1]);
        // The first partner's flag speaks for the side; without it the choice stays 0, the first
        // partner's drive.
        if (!a.has(PF_PLAYS_ON_COURSE)) continue;
        DriveChoice[t] = inchesBetween(ballOf(a), Round.pinPosition) >=
                                 inchesBetween(ballOf(b), Round.pinPosition)
                             ? 1
                             : 0;
    }
}

void applyDriveChoice(const LineUp& group) {
    for (int t = 0; t < sidesOf(group); t++) {
        PlayerRecord& a = golfer(group.members[2 * t]);
        PlayerRecord& b = golfer(group.members[2 * t + 1]);
        PlayerRecord& from = DriveChoice[t] == 0 ? a : b;
        PlayerRecord& to = DriveChoice[t] == 0 ? b : a;
        putBall(to, ballOf(from));
        // A drive that went in counts as holed for both partners; stroke counts are not copied.
        to.holedOut() = from.holedOut();
    }
}

static const MenuArea Done = {272, 328, 88, 16};
static const MenuArea Quit = {8, 352, 65, 40};
static const MenuArea Info = {128, 280, 297, 40};
static const MenuArea Look = {432, 280, 106, 74};

static MenuArea memberArea(int i) {
    // Partners stand side by side, one row per side: i = 3 lands at x 400, y 168.
    return {int16_t(i % 2 ? 400 : 280), int16_t(144 + 24 * (i / 2)), 112, 24};
}
static MenuArea sideArea(int t) {
    return {128, int16_t(144 + 24 * t), 119, 24};
}

static bool inside(const MenuArea& a) {
    // Right and bottom edges are excluded, so on the border between two rows, which are 24 high
    // and 24 apart, the pointer hits just one.
    return PointerX >= a.x && PointerX < a.x + a.width && PointerY >= a.y &&
           PointerY < a.y + a.height;
}

// tableB changes the words for types 1, 2, 13 and 14; the others read the same either way.
static const char* lieName(int32_t t, bool tableB) {
    switch (t) {
    case 0:
        return "lost";
    case 1:
        return tableB ? "rough" : "path";
    case 2:
        return tableB ? "rough" : "woods";
    case 3:
        return "rough";
    case 4:
        return "water";
    case 5:
        return "waterside";
    case 6:
        return "green";
    case 7:
        return "outergreen";
    case 8:
    case 9:
        return "fairway";
    case 10:
    case 11:
        return "tee";
    case 12:
        return "bunker";
    case 13:
        return tableB ? "very rough" : "bunker";
    case 14:
        return tableB ? "O.O.B." : "bunker";
    default:
        return "O.O.B.";
    }
}

static void fillArea(const MenuArea& a, uint8_t colour, bool stipple) {
    // Clipping covers the right and bottom of the screen only, so x and y must not be negative.
    for (int y = a.y; y < a.y + a.height && y < ScreenHeight; y++)
        for (int x = a.x; x < a.x + a.width && x < ScreenWidth; x++)
            if (!stipple || ((x + y) & 1)) putPixel(uint32_t(y) * ScreenWidth + x, colour);
}

static void drawInfo(const LineUp& group, int shown, bool tableB) {
    fillArea(Info, 58, false);
    const PlayerRecord& r = golfer(group.members[shown]);
    char line[80];
    // shown = 3 is side 1, player 2.
    std::snprintf(line, sizeof line, "%s   player %d", SideScores[shown / 2].name, shown % 2 + 1);
    drawText(Info, 58, 4, 2, line);
    const WorldPoint ball = ballOf(r);
    std::snprintf(line, sizeof line, "Yards to hole %d  %s ",
                  int(yardsBetween(ball, Round.pinPosition)), lieName(groundTypeAt(ball), tableB));
    drawText(Info, 58, 4, 20, line);
}

static void drawNames(const LineUp& group) {
    const int n = sidesOf(group) * 2;
    for (int i = 0; i < n; i++) {
        MenuArea a = memberArea(i);
        fillArea(a, 58, false);
        drawText(a, 58, 4, 4, golfer(group.members[i]).name());
    }
    for (int t = 0; t < sidesOf(group); t++) {
        // Shades the drive not chosen. It comes after the names, whose own fill would wipe it, and
        // paints every second pixel so that the name below still shows.
        fillArea(memberArea(2 * t + (DriveChoice[t] == 1 ? 0 : 1)), 33, true);
        drawText(sideArea(t), 58, 4, 4, SideScores[t].name);
    }
}

// Drawn over the hole view in ScreenArray: the menu palette takes the view's colours.
static void showScreenParts(const LineUp& group, int shown) {
    menuTakesViewColours();
    showMenuBackdrop("\\golf\\data\\menus\\choosepc.cmp", "\\golf\\data\\menus\\choosepc.pal");
    drawInfo(group, shown, false);
    drawNames(group);
}

// The hole from a view of the displayed golfer's ball, until a click; 0 when none shows it.
static int lookAtBall(const LineUp& group, int shown) {
    const WorldPoint ball = ballOf(golfer(group.members[shown]));
    const int cam = chooseCamera(ball, 0, MaxCameras);
    // Checked before any fade, so the menu stays as it is when no camera shows the ball.
    if (cam == MaxCameras || groundTypeAt(ball) == GT_OFF_MAP) return 0;
    fadeOutMenu(MenuPalette);
    loadView(cam, Round.currentHole);
    showScreen(ScreenArray);
    fadeIn(GamePalette);
    // before starts at 1 because the button that opened the view may still be down; it has to be
    // released before a new press ends the view.
    for (int before = 1;;) {
        const int b = pollInput(10);
        if (b && !before) break;
        before = b;
    }
    fadeOut(GamePalette);
    // The view has replaced the menu picture, so its parts are drawn again before the fade in.
    showScreenParts(group, shown);
    fadeInMenu(MenuPalette);
    return 1;
}

int chooseGreensomeDrives(const LineUp& group) {
    // drawNames reads DriveChoice, so the defaults come before the first drawing.
    defaultDriveChoice(group);
    int shown = 0;
    // The first golfer played on the course is displayed; with none, member 0.
    for (int i = 0; i < lineUpCount(group); i++)
        if (golfer(group.members[i]).has(PF_PLAYS_ON_COURSE)) {
            shown = i;
            break;
        }
    fadeOut(GamePalette);
    showScreenParts(group, shown);
    fadeInMenu(MenuPalette);
    int answer = 0;
    int before = 1;
    while (!answer) {
        int b = pollInput(10);
        // A click is the change from no button to some button, so a held button acts once.
        const bool click = b && !before;
        before = b;
        if (!click) continue;
        if (b == 1 && inside(Done)) answer = 1;
        if (b == 1 && inside(Quit)) answer = MENU_TITLE;
        if (b == 1 && inside(Look)) lookAtBall(group, shown);
        for (int i = 0; i < sidesOf(group) * 2 && !answer; i++) {
            if (!inside(memberArea(i))) continue;
            const int t = i / 2;
            if (b == 1) {
                // The same test as in defaultDriveChoice: a side whose first partner is not played
                // on the course keeps choice 0.
                if (golfer(group.members[2 * t]).has(PF_PLAYS_ON_COURSE))
                    DriveChoice[t] = uint8_t(i % 2);
                drawNames(group);
            } else {
                // Any other button just displays the golfer and leaves the choice alone.
                shown = i;
                drawInfo(group, shown, true);
            }
        }
    }
    // Runs once, after the loop: copying on each click would overwrite the rejected drive, and the
    // side could not change back.
    applyDriveChoice(group);
    shotLogf("drives chosen %d %d %d %d %d answer %d", DriveChoice[0], DriveChoice[1],
             DriveChoice[2], DriveChoice[3], DriveChoice[4], answer);
    fadeOutMenu(MenuPalette);
    return answer;
}
