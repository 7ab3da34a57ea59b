// Start-up's calls into subsystems that are not built yet. The menu dispatcher shows the
// title picture and waits until the player clicks, presses Enter or closes the window.
// The shot interface's state flag does not exist yet either.
#include "game/base/buffers.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/pointer.h"
#include "game/startup/startup.h"
#include "game/startup/startup_hooks.h"

#include <cstring>

void startupClearShotState() {}
void startupWireSprites() {}
void showSplash() {}

static void showTitlePicture() {
    loadPalette(MenuPalette, "\\golf\\data\\palettes\\palette1.pal", 64, 192);
    loadCmp(ScreenArray, ScreenBytes, "\\golf\\data\\menus\\title.cmp");
    std::memset(ScreenArray, 255, 640);
    std::memset(ScreenArray + 399 * 640, 255, 640);
    for (int y = 0; y < 400; y++) ScreenArray[y * 640] = ScreenArray[y * 640 + 639] = 255;
    blackPalette();
    showScreen(ScreenArray);
    fadeInMenu(MenuPalette);
}

void runMenus(int firstScreen) {
    if (firstScreen == 17) showTitlePicture();
    ButtonsReleased = 0;
    const uint8_t* pointer = residentData("mouse.cmp");
    int shownX = PointerX, shownY = PointerY;
    showPointer(pointer, shownX, shownY);
    for (;;) {
        int buttons = pollInput(10);
        clampPointer(0, 0, 626, 379);
        if (PointerX != shownX || PointerY != shownY) {
            hidePointer(shownX, shownY);
            shownX = PointerX;
            shownY = PointerY;
            showPointer(pointer, shownX, shownY);
        }
        if (buttons == 0)
            ButtonsReleased = 1;
        else if (ButtonsReleased)
            break;
    }
    hidePointer(shownX, shownY);
    fadeOutMenu(MenuPalette);
    normalEnd();
}
