#include "game/results/slot_screens.h"
#include "game/base/texts.h"

#include "game/base/game_formats.h"
#include "game/base/input.h"
#include "game/base/menu_ids.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/results/between_rounds.h"
#include "game/results/format_state.h"
#include "game/results/results_areas.h"
#include "game/results/saved_game.h"
#include "game/roster/file_replace.h"
#include "game/roster/roster.h"
#include "game/sound/cd_audio.h"
#include "game/ui/help.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"

#include <cstdio>

// Area numbers of the save and load screens.
enum { AreaLeave = 0, AreaAct = 1, AreaHelp = 2, AreaFirstSlot = 3 };
constexpr uint8_t SlotFace = 38, SlotFree = 57, SlotChosen = 40;
// Where the load screen says that a slot cannot be continued.
static const MenuArea MessageArea = {120, 232, 400, 24};
constexpr uint8_t MessageBackground = 41;
constexpr int ButtonPressMs = 70; // how long a refused press shows

// One palette index replaced by another inside the rectangle.
static void recolour(const MenuArea& a, uint8_t from, uint8_t to) {
    menuHidePointer();
    uint8_t line[ScreenWidth];
    for (int y = a.y; y < a.y + a.height && y < ScreenHeight; y++) {
        uint32_t offset = uint32_t(y * ScreenWidth + a.x);
        int n = a.width;
        readRun(offset, line, n);
        bool changed = false;
        for (int i = 0; i < n; i++)
            if (line[i] == from) line[i] = to, changed = true;
        if (changed) writeRun(offset, line, n);
    }
    menuShowPointer();
}

// A button's pixels kept while it looks pressed (the pressed look cannot be undone by
// colours: lettering and face share the pressed colour).
constexpr int KeptButtonPixels = 80 * 40;
static uint8_t KeptButton[KeptButtonPixels];

static void keepButton(const MenuArea& a, bool restore) {
    menuHidePointer();
    for (int y = 0; y < a.height && (y + 1) * a.width <= KeptButtonPixels; y++) {
        uint32_t offset = uint32_t((a.y + y) * ScreenWidth + a.x);
        if (restore)
            writeRun(offset, KeptButton + y * a.width, a.width);
        else
            readRun(offset, KeptButton + y * a.width, a.width);
    }
    menuShowPointer();
}

static const MenuArea& slotArea(int slot) {
    return SaveSlotAreas[AreaFirstSlot + slot - 1];
}
static uint8_t restingFace(int slot) {
    return SlotUsed[slot - 1] ? SlotFace : SlotFree;
}

// Unused slots greyed, the current one lit.
static void drawSlots() {
    for (int s = 1; s <= SlotTotal; s++)
        if (!SlotUsed[s - 1]) recolour(slotArea(s), SlotFace, SlotFree);
    recolour(slotArea(CurrentSlot), restingFace(CurrentSlot), SlotChosen);
}

static void chooseSlot(int slot) {
    recolour(slotArea(CurrentSlot), SlotChosen, restingFace(CurrentSlot));
    recolour(slotArea(slot), restingFace(slot), SlotChosen);
    CurrentSlot = slot;
    waitMs(100);
}

static void sayOnSlotScreen(const char* text) {
    fillRect(MessageArea.x, MessageArea.y, MessageArea.x + MessageArea.width - 1,
             MessageArea.y + MessageArea.height - 1, MessageBackground);
    fieldText(MessageArea, MessageBackground, 8, 4, text);
}

// The first save of the run that failed (this screen's, the automatic one's or the
// roster's), said once on the slot screen.
static void saySaveTrouble() {
    if (!SaveTrouble.screenPending) return;
    SaveTrouble.screenPending = false;
    sayOnSlotScreen(SaveTrouble.screenText);
}

// Until a new press on the screen or Esc.
static void waitForPress(const MenuScreen& screen) {
    ButtonsReleased = 0; // the press that led here is no answer
    while (pressedArea(screen) < 0 && !KeyState[SC_ESC]) menuIdleStep();
}

// The save or load screen faded in, the slots scanned and the proposed one lit.
static void openSlotScreen(const MenuScreen& screen, int (*proposeSlot)()) {
    scanSlots();
    CurrentSlot = proposeSlot();
    openMenuScreen(screen);
    drawSlots();
    fadeInMenuScreen();
    saySaveTrouble();
    MenuClick.clickResult = 0; // the click that led here is not this screen's
}

static int slotClicked(int hit) {
    return hit >= AreaFirstSlot && hit < AreaFirstSlot + SlotTotal ? hit - AreaFirstSlot + 1 : 0;
}

void runSaveScreen(int format) {
    menuTakesViewColours();
    openSlotScreen(SaveSlotScreen, proposeSaveSlot);
    for (;;) {
        menuIdleStep();
        clickScan(SaveSlotScreen);
        const int hit = clickedArea();
        if (hit == AreaLeave) {
            pressButtonLook(SaveSlotAreas[hit]);
            stopCdAudio();
            fadeOutMenuScreen(0);
            return;
        }
        if (hit == AreaAct) {
            pressButtonLook(SaveSlotAreas[hit]);
            if (saveGame(format) != 0 && SaveTrouble.screenPending) {
                saySaveTrouble();
                waitForPress(SaveSlotScreen);
            }
            fadeOutMenuScreen(0);
            return;
        }
        if (hit == AreaHelp) {
            menuHelpButton(SaveSlotAreas[hit], SaveSlotScreen.helpTitle);
            MenuClick.clickResult = 255;
            continue;
        }
        const int slot = slotClicked(hit);
        if (slot && slot != CurrentSlot && slot != AutoSaveSlot) chooseSlot(slot);
    }
}

static bool continuable(int format) {
    return isSavedFormat(format);
}

int checkSlot(int slot) {
    static PlayerRecord snapshot[GolferCount], saved[GolferCount];
    SavedGame g;
    int r = readSlot(slot, snapshot, saved, g);
    if (r == SAVE_SHORT || r == SAVE_UNPAIRED || r == SAVE_MISSING) return SlotDamaged;
    if (r != SAVE_OK) return SlotForeign;
    if (!continuable(g.format) || g.resumeHole < 1 || g.resumeHole > 19 || g.round > 4)
        return SlotForeign;
    return SlotFine;
}

static void sayRefused(int slot, int why) {
    char line[48];
    std::snprintf(line, sizeof line,
                  gameText(why == SlotDamaged ? TEXT_SLOT_DAMAGED : TEXT_SLOT_NOT_A_GAME), slot);
    sayOnSlotScreen(line);
}

int runLoadScreen() {
    openSlotScreen(LoadSlotScreen, proposeLoadSlot);
    if (SlotCount == 0) {
        showHelp(gameText(HELP_NO_SAVED_GAMES));
        return fadeOutMenuScreen(MENU_TITLE);
    }
    for (;;) {
        menuIdleStep();
        clickScan(LoadSlotScreen);
        const int hit = clickedArea();
        if (hit == AreaLeave) return leaveMenuScreen(SaveSlotAreas[hit], MENU_TITLE);
        if (hit == AreaAct) {
            keepButton(SaveSlotAreas[hit], false);
            pressButtonLook(SaveSlotAreas[hit]);
            if (int why = checkSlot(CurrentSlot)) {
                // The slot's files stay as they are; another slot may be chosen.
                waitMs(ButtonPressMs);
                keepButton(SaveSlotAreas[hit], true);
                sayRefused(CurrentSlot, why);
                MenuClick.clickResult = 255;
                continue;
            }
            return fadeOutMenuScreen(loadGame());
        }
        if (hit == AreaHelp) {
            menuHelpButton(SaveSlotAreas[hit], LoadSlotScreen.helpTitle);
            MenuClick.clickResult = 255;
            continue;
        }
        const int slot = slotClicked(hit);
        if (slot && slot != CurrentSlot && SlotUsed[slot - 1]) chooseSlot(slot);
    }
}

int continueSavedGame() {
    const int loaded = runLoadScreen();
    if (loaded == MENU_TITLE) return MENU_TITLE;
    return continueLoadedGame(loaded);
}

int runPauseMenu() {
    menuTakesViewColours();
    openMenuScreen(PauseMenuScreen);
    fadeInMenuScreen();
    MenuClick.clickResult = 0; // the click that led here is not this screen's
    for (;;) {
        menuIdleStep();
        clickScan(PauseMenuScreen);
        const int hit = clickedArea();
        if (hit < 0 || hit > 3) continue;
        toggleButtonLook(PauseAreas[hit]);
        return fadeOutMenuScreen(hit);
    }
}
