// The player menu, the options, the playing conditions, the other formats and practice.
#include "game/base/config.h"
#include "game/base/input.h"
#include "game/base/texts.h"
#include "game/flight/flight.h"
#include "game/graphics/palette.h"
#include "game/menus/menus.h"
#include "game/results/format_state.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "game/ui/help.h"
#include "game/ui/menu_areas.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"

#include <algorithm>
#include <cstdio>

// Opens a screen and fades it in.
static void enter(const MenuScreen& s) {
    openMenuScreen(s);
    fadeInMenuScreen();
}

// Runs until a button picks the next screen, whose number is returned. The menu pushes itself
// before opening another screen, so that a popMenu() there leads back here.
int runPlayerMenu() {
    const MenuScreen& s = PlayerMenuScreen;
    enter(s);
    static const int Next[] = {0, MENU_EDIT_PLAYER, MENU_DELETE_PLAYER, MENU_STATISTICS,
                               MENU_NEW_PLAYER};
    for (;;) {
        menuIdleStep();
        int hit = pressedArea(s);
        if (hit == 0) return leaveMenuScreen(s.areas[0], popMenu());
        if (hit >= 1 && hit <= 3) {
            // Areas 1 to 3 need a player to work on. With none, the warning is put up and the loop
            // goes on with nothing pushed.
            if (HumanCount < 1) {
                menuHelpButton(s.areas[hit], HELP_WARNING_NO_PLAYER);
                continue;
            }
            pushMenu(MENU_PLAYERS);
            return leaveMenuScreen(s.areas[hit], Next[hit]);
        }
        if (hit == 4) {
            if (HumanCount >= HumanSlots) {
                menuHelpButton(s.areas[hit], HELP_WARNING_ROSTER_FULL);
                continue;
            }
            pushMenu(MENU_PLAYERS);
            return leaveMenuScreen(s.areas[hit], MENU_NEW_PLAYER);
        }
        if (hit == 5) menuHelpButton(s.areas[5], s.helpTitle);
    }
}

// The options' language field and button.
constexpr int OptionLanguageButton = 5;
constexpr int OptionLanguageField = 6;
constexpr int LanguageTextX = 8, LanguageTextY = 4;

static void drawLanguageName(const MenuScreen& s) {
    fieldText(s.areas[OptionLanguageField], ColourToggleFace, LanguageTextX, LanguageTextY,
              gameText(TEXT_LANGUAGE_NAME));
}

int runOptions() {
    const MenuScreen& s = OptionsScreen;
    openMenuScreen(s);
    drawLanguageName(s);
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        switch (pressedArea(s)) {
        case 0:
            return leaveMenuScreen(s.areas[0], popMenu());
        case 1:
            pushMenu(MENU_OPTIONS);
            return leaveMenuScreen(s.areas[1], MENU_COUNTRIES);
        case 2:
            pushMenu(MENU_OPTIONS);
            return leaveMenuScreen(s.areas[2], MENU_CONDITIONS);
        case 3:
            // Back to the player menu when it opened the options: never 2, 12, 2 on the stack.
            if (topMenu() == MENU_PLAYERS)
                popMenu();
            else
                pushMenu(MENU_OPTIONS);
            return leaveMenuScreen(s.areas[3], MENU_PLAYERS);
        case 4:
            menuHelpButton(s.areas[4], s.helpTitle);
            break;
        case OptionLanguageButton:
            // The other edition, kept in golf.cfg; the screen opens again in its words.
            Language = Language == LANGUAGE_GERMAN ? LANGUAGE_ENGLISH : LANGUAGE_GERMAN;
            LanguageRead = saveLanguage();
            // Nothing is pushed, because the options screen opens itself again: the entry of the
            // menu it came from stays on top for the back button.
            return leaveMenuScreen(s.areas[OptionLanguageButton], MENU_OPTIONS);
        default:
            break;
        }
    }
}

static void drawWindNumber(const MenuArea& field) {
    char text[16];
    // The strength is kept as 0 to 200 but displayed halved, so a step of 10 changes the number by
    // 5.
    std::snprintf(text, sizeof text, "%d", Conditions.windStrength / 2);
    fieldText(field, 63, 5, 4, text);
}

// The two-pixel marker of a setting over its rows, on a cleared track.
static void drawMarker(int x, int y0, int y1) {
    // The whole track is cleared first, which removes the old marker wherever it stood. x runs
    // from 270 to 430, so the marker's second column reaches 431 at most, the last of the track.
    fillRect(270, y0, 431, y1, 30);
    fillRect(x, y0, x + 1, y1, 1);
}

static void drawWindMarker() {
    // Maps 0 to 200 onto 160 pixels: 100 gives 270 + 80 = 350. The multiplication comes first, as
    // 100 / 200 in integers would be 0.
    drawMarker(270 + Conditions.windStrength * 160 / 200, 161, 173);
}

static void drawFirmnessMarker() {
    // Firmness runs from -5 to 5, so 5 is added to start the scale at 0: firmness 0 lands at 270 +
    // 5 * 160 / 10 = 350, the middle, and 5 at 430.
    drawMarker(270 + (Conditions.groundFirmness + 5) * 160 / 10, 281, 293);
}

int runConditions() {
    const MenuScreen& s = ConditionsScreen;
    openMenuScreen(s);
    drawWindNumber(s.areas[9]);
    drawWindMarker();
    drawFirmnessMarker();
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        clickScan(s);
        int hit = clickedArea(); // repeats while the button is held
        FlightConditions& c = Conditions;
        switch (hit) {
        case 0:
            return leaveMenuScreen(s.areas[0], popMenu());
        case 1:
            c.windStrength = 100;
            break;
        case 2:
            c.windStrength = 0;
            break;
        case 3:
            c.windStrength = std::min(c.windStrength + 10, 200);
            break;
        case 4:
            c.windStrength = std::max(c.windStrength - 10, 0);
            break;
        case 5:
            c.groundFirmness = -5;
            break;
        case 6:
            c.groundFirmness = 5;
            break;
        case 7:
            c.groundFirmness = std::min(c.groundFirmness + 1, 5);
            break;
        case 8:
            c.groundFirmness = std::max(c.groundFirmness - 1, -5);
            break;
        case 12:
            menuHelpButton(s.areas[12], s.helpTitle);
            MenuClick.clickResult = 255;
            break;
        default:
            break;
        }
        if (hit >= 1 && hit <= 4) {
            drawWindNumber(s.areas[9]);
            // The pause sets the pace while a button is held: going from 0 to 200 takes 20 steps,
            // so about 800 ms of waiting.
            waitMs(40);
            drawWindMarker();
        } else if (hit >= 5 && hit <= 8) {
            waitMs(40);
            drawFirmnessMarker();
        }
    }
}

// The other formats: the line-up screens, conditions and players.
static const int FormatScreens[18] = {0,  19, 29, 22, 35, 56, 25, 37, 31,
                                      27, 39, 33, 41, 45, 43, 24, 3,  2};

// Both ways out of the formats menu come through here, the back button too, so what follows starts
// at hole 1 of round 1, with the side scores at 0 and no saved game being resumed.
static int leaveFormats(const MenuArea& button, int next) {
    FormatState.startHole = 1;
    FormatState.startRound = 1;
    FormatState.continuingGame = 0;
    for (SideScore& side : SideScores) side.score = 0;
    return leaveMenuScreen(button, next);
}

int runFormatsMenu() {
    const MenuScreen& s = FormatsScreen;
    enter(s);
    for (;;) {
        menuIdleStep();
        int hit = pressedArea(s);
        if (hit == 0) return leaveFormats(s.areas[0], popMenu());
        if (hit >= 1 && hit <= 17) {
            pushMenu(MENU_FORMATS);
            // The area number is the index into FormatScreens: area 1 opens screen 19, area 17
            // screen 2. Entry 0 is a filler, as area 0 takes its target from the stack.
            return leaveFormats(s.areas[hit], FormatScreens[hit]);
        }
        if (hit == 18) menuHelpButton(s.areas[18], s.helpTitle);
    }
}

static int leavePractice(const MenuArea& button, int hole, int next) {
    // Hole 0 means that none was chosen, so the back button keeps the earlier practiceHole.
    if (hole) FormatState.practiceHole = hole;
    FormatState.continuingGame = 0;
    return leaveMenuScreen(button, next);
}

int runPracticeMenu() {
    const MenuScreen& s = PracticeScreen;
    LineUp* practice = lineUpOf(GF_PRACTICE_HOLE);
    // The practice line-up is cut to golfer 0 alone before the first click, so it stays that way
    // even when the menu is left by the back button.
    practice->count = 1;
    practice->members[0] = 0;
    enter(s);
    for (;;) {
        menuIdleStep();
        int hit = pressedArea(s);
        // A negative hit would index before the array, so area 0 is taken to keep the reference
        // valid. The tests below all fail for a negative hit, so that area is not acted on.
        const MenuArea& b = s.areas[hit < 0 ? 0 : hit];
        if (hit == 0) return leavePractice(b, 0, MENU_MAIN);
        if (hit >= 1 && hit <= 18) return leavePractice(b, hit, MENU_START_PRACTICE_HOLE);
        // Areas 19 to 36 are a second set of 18 holes, leading to another screen: area 36 gives
        // hole 18.
        if (hit >= 19 && hit <= 36) return leavePractice(b, hit - 18, 47);
        // Areas 37 to 43 lead to screens 48 to 54 and set hole 1: area 40 gives 48 + 40 - 37 = 51.
        if (hit >= 37 && hit <= 43) return leavePractice(b, 1, 48 + hit - 37);
        if (hit == 44) return leavePractice(b, 19, 55);
        if (hit == 45) menuHelpButton(b, s.helpTitle);
    }
}
