// The title picture, the main menu and the quit screen.
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/base/texts.h"
#include "game/base/work_regions.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/menus/menus.h"
#include "game/results/format_state.h"
#include "game/roster/roster.h"
#include "game/sound/cd_audio.h"
#include "game/ui/help.h"
#include "game/ui/menu_areas.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"
#include "game/ui/splash.h"
#include "pc/dosfile.h"

#include <cstdio>
#include <cstring>

// The title picture in ScreenArray with its frame of colour 255; its colours in MenuPalette.
static void buildTitlePicture() {
    loadPalette(MenuPalette, "\\golf\\data\\palettes\\palette1.pal", 64, 192);
    loadCmp(ScreenArray, ScreenArraySize, "\\golf\\data\\menus\\title.cmp");
    // The frame goes on after loadCmp, which would otherwise overwrite it: top line, bottom line,
    // then the first and last pixel of every line.
    std::memset(ScreenArray, 255, ScreenWidth);
    std::memset(ScreenArray + (ScreenHeight - 1) * ScreenWidth, 255, ScreenWidth);
    for (int y = 0; y < ScreenHeight; y++)
        ScreenArray[y * ScreenWidth] = ScreenArray[y * ScreenWidth + ScreenWidth - 1] = 255;
}

// Only prepares the picture and shows nothing itself; the main menu, which comes next, does the
// opening and fading in.
int runTitle() {
    buildTitlePicture();
    return MENU_MAIN;
}

// Stays (returns) or ends the program.
int runQuitScreen() {
    menuHidePointer();
    fadeOutMenu(MenuPalette);
    const char* path = "\\golf\\data\\menus\\quit.cmp";
    char full[80];
    std::snprintf(full, sizeof full, "%s%s", DriveString, path);
    // Opened only to find out whether the file is there, so that a missing one ends the program
    // with this message before loadCmp is tried.
    DosFile* probe = dosOpen(full, "rb");
    if (!probe) fatalExit("Error loading backdrop\n");
    dosClose(probe);
    loadCmp(ScreenArray, ScreenArraySize, path);
    // The picture's 192 colours, three bytes each, follow directly after its pixels in
    // ScreenArray, which must have room for these 576 bytes beyond ScreenBytes. They go to entries
    // 64-255 of both palettes; the first 64 entries keep their colours.
    std::memcpy(GamePalette + 64 * 3, ScreenArray + ScreenBytes, 192 * 3);
    std::memcpy(MenuPalette + 64 * 3, ScreenArray + ScreenBytes, 192 * 3);
    menuForgetPointer();
    showScreen(ScreenArray);
    PointerX = 320;
    PointerY = 350;
    setPointerPos(PointerX, PointerY);
    fadeIn(MenuPalette);
    menuShowPointer();
    for (;;) {
        menuIdleStep();
        int hit = pressedArea(QuitScreen);
        if (hit == 0) {
            stopCdAudio();
            menuHidePointer();
            fadeOut(MenuPalette);
            // The quit picture has overwritten both ScreenArray and the menu colours, so the title
            // is built again before the main menu opens on it. The display is still faded out on
            // return, and runMainMenu does the fade-in.
            buildTitlePicture();
            openMenuScreen(MainMenuScreen);
            return MENU_MAIN;
        }
        if (hit == 1) {
            stopCdAudio();
            menuHidePointer();
            fadeOut(MenuPalette);
            showClosingScreens();
            fatalExit(gameText(TEXT_END_MESSAGE));
        }
    }
}

// The quick practice round: the practice golfer alone in a medal round from hole 1, the
// roster put aside so that the game leaves it as it was.
static void prepareQuickPractice() {
    FormatState.quickPractice = 1;
    // Must come before the next line, which overwrites record 1 with a copy of the practice golfer
    // in record 0.
    putRosterAside();
    PlayerRoster[1] = PlayerRoster[0];
    LineUp* medal = lineUpOf(GF_MEDAL);
    medal->count = 1;
    medal->members[0] = 0;
    FormatState.startHole = 1;
}

// Entries that lead to a further menu push MENU_MAIN first, so that popMenu there finds its way
// back here. The stack is reset on entry, so returning repeatedly does not pile up old entries.
int runMainMenu() {
    resetMenuStack(MENU_MAIN);
    blackPalette();
    // This is the region smallFontImage returns, so it has to be filled before any screen writes
    // small text. The work buffer must already exist.
    loadCmp(workRegion(SmallFontRegion), SmallFontImageBytes, "\\golf\\data\\graphics\\smfont.cmp");
    const MenuScreen& s = MainMenuScreen;
    openMenuScreen(s);
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        switch (pressedArea(s)) {
        case 0:
            pressButtonLook(s.areas[0]);
            stopCdAudio();
            // The result is ignored because coming back at all means the player stays; the loop
            // simply goes on with the reopened menu.
            runQuitScreen();
            fadeInMenuScreen();
            break;
        case 1:
            pushMenu(MENU_MAIN);
            return leaveMenuScreen(s.areas[1], MENU_TEAM);
        case 2:
            pushMenu(MENU_MAIN);
            return leaveMenuScreen(s.areas[2], MENU_PRACTICE);
        case 3:
            pushMenu(MENU_MAIN);
            return leaveMenuScreen(s.areas[3], MENU_FORMATS);
        case 4:
            // The roster and line-up must be ready before this returns, since MENU_START_MEDAL
            // makes the dispatcher start the round directly.
            prepareQuickPractice();
            pushMenu(MENU_MAIN);
            return leaveMenuScreen(s.areas[4], MENU_START_MEDAL);
        case 5:
            return leaveMenuScreen(s.areas[5], MENU_CONTINUE);
        case 6:
            menuHelpButton(s.areas[6], s.helpTitle);
            break;
        default:
            break;
        }
    }
}
