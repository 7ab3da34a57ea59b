/*
 * Puts up a menu screen's picture: ScreenArray is shown first because the backdrop is drawn over
 * it, then the palette is loaded and the pointer confined.
 */
#include "game/ui/backdrop.h"

#include "game/base/buffers.h"
#include "game/base/input.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/ui/help.h"

void showMenuBackdrop(const char* cmpPath, const char* palPath) {
    HelpKeys.screenTitle = TEXT_NONE; // a screen with a topic names it after its backdrop
    showScreen(ScreenArray);
    drawCmpToScreen(WorkBuffer, cmpPath);
    loadPalette(MenuPalette, palPath, 0, 64);
    setPointerRange(10, 10, 626, 390);
    clampPointer(10, 10, 626, 390);
}
