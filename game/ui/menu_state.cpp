/*
 * Holds what menu screens share while they run: the screen stack, the last click result and the
 * pointer's drawn position. openMenuScreen prepares a screen, fadeInMenuScreen reveals it, and
 * each menuIdleStep then sets the scan back to the first area. A scan that hits uses up the click
 * by clearing ButtonsReleased. MenuPointer keeps the place of the drawn image apart from the live
 * PointerX and PointerY, so hiding restores the right spot.
 */
#include "game/ui/menu_state.h"

#include "game/base/config.h"
#include "game/base/input.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/pointer.h"
#include "game/sound/cd_audio.h"
#include "game/ui/backdrop.h"
#include "game/ui/help.h"
#include "game/ui/menu_draw.h"
#include "pc/ports.h"

#include <cstdio>
#include <cstring>

uint8_t MenuStack[256];
MenuClickRec MenuClick;
MenuImagesRec MenuImages;
MenuPointerRec MenuPointer = {false, 0, 0, 10, 10, 626, 390};

void resetMenuStack(int screen) {
    MenuStack[0] = 1;
    MenuStack[1] = uint8_t(screen);
}

void pushMenu(int screen) {
    // 255 is the last index of the array, since byte 0 holds the depth itself.
    if (MenuStack[0] >= 255) return;
    MenuStack[0]++;
    MenuStack[MenuStack[0]] = uint8_t(screen);
}

int popMenu() {
    if (MenuStack[0] == 0) return 0;
    return MenuStack[MenuStack[0]--];
}

int topMenu() {
    return MenuStack[0] ? MenuStack[MenuStack[0]] : -1;
}

static int scanAreas(const MenuArea* areas, int count) {
    // Where areas overlap, the lower index wins. A miss leaves ButtonsReleased as it was, so the
    // next scan tests again.
    for (int i = MenuClick.scanFrom; i < count; i++) {
        MenuClick.clickedArea = i;
        MenuClick.clickResult = pointerInRect(areas[i]);
        if (MenuClick.clickResult == 1) {
            ButtonsReleased = 0;
            return 1;
        }
    }
    MenuClick.clickResult = 0;
    MenuClick.clickedArea = count - 1;
    return 0;
}

int clickScan(const MenuArea* areas, int count) {
    if (ButtonsReleased != 1) return MenuClick.clickResult;
    return scanAreas(areas, count);
}

int pressedArea(const MenuArea* areas, int count) {
    if (ButtonsReleased != 1) return -1;
    return scanAreas(areas, count) == 1 ? MenuClick.clickedArea : -1;
}

int clickScanAlways(const MenuArea* areas, int count) {
    return scanAreas(areas, count);
}

void menuShowPointer() {
    // Shows are not counted: the first one brings the pointer back, so a helper called between
    // another function's hide and show must not have a pair of its own.
    if (MenuPointer.shown || !MenuImages.pointer) return;
    MenuPointer.x = PointerX;
    MenuPointer.y = PointerY;
    showPointer(MenuImages.pointer, MenuPointer.x, MenuPointer.y);
    MenuPointer.shown = true;
}

void menuHidePointer() {
    if (!MenuPointer.shown) return;
    hidePointer(MenuPointer.x, MenuPointer.y);
    MenuPointer.shown = false;
}

void menuForgetPointer() {
    // No hidePointer here, as it would put pixels of the old screen onto the new one.
    MenuPointer.shown = false;
}

void setMenuPointerLimits(int x0, int y0, int x1, int y1) {
    MenuPointer.minX = x0;
    MenuPointer.minY = y0;
    MenuPointer.maxX = x1;
    MenuPointer.maxY = y1;
}

void waitRetraceStart() {
    // Bit 3 of this VGA status port is set during vertical retrace. Without the first loop, a call
    // in mid-retrace would return at once.
    while (pcIn(0x3DA) & 8) {
    }
    while (!(pcIn(0x3DA) & 8)) {
    }
}

void menuMusicStep() {
    if (SoundCard != 0 && MenuMusicCounter < 500) MenuMusicCounter++;
    // The counter stops at 500, so the call repeats on each step while it stands there.
    if (MenuMusicCounter == 500) startCdAudio(2);
}

void menuIdleStep() {
    pollInput(8);
    menuHelpKeys();
    clampPointer(MenuPointer.minX, MenuPointer.minY, MenuPointer.maxX, MenuPointer.maxY);
    waitRetraceStart();
    if (MenuPointer.shown && (PointerX != MenuPointer.x || PointerY != MenuPointer.y)) {
        menuHidePointer();
        menuShowPointer();
    }
    MenuClick.scanFrom = 0;
    menuMusicStep();
}

void openMenuScreen(const MenuScreen& screen) {
    char cmp[64], pal[64];
    std::snprintf(cmp, sizeof cmp, "\\golf\\data\\menus\\%s", screen.backdrop);
    std::snprintf(pal, sizeof pal, "\\golf\\data\\menus\\%s", screen.palette);
    menuForgetPointer();
    ButtonsReleased = 0; // a press held from the screen before is none of this screen's
    showMenuBackdrop(cmp, pal);
    setMenuPointerLimits(10, 10, 626, 390);
    HelpKeys.screenTitle = screen.helpTitle;
}

void fadeInMenuScreen() {
    fadeInMenu(MenuPalette);
    menuShowPointer();
}

int fadeOutMenuScreen(int next) {
    menuHidePointer();
    fadeOutMenu(MenuPalette);
    return next;
}

int leaveMenuScreen(const MenuArea& button, int next) {
    // Has to come before the fade: it ends by showing the pointer, which fadeOutMenuScreen then
    // hides.
    pressButtonLook(button);
    return fadeOutMenuScreen(next);
}

// MenuImages is left alone, so the pointer can still be drawn after a reset.
void resetMenuState() {
    std::memset(MenuStack, 0, sizeof MenuStack);
    MenuClick = MenuClickRec{};
    MenuPointer = MenuPointerRec{false, 0, 0, 10, 10, 626, 390};
    resetHelpKeys();
}
