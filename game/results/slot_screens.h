// The screens of the saved games: the save screen, the load screen and the pause menu.
#pragma once

#include "game/base/menu_ids.h"

// Slots 1..9 to choose from; "Sichern" saves the game being played in `format`.
void runSaveScreen(int format);
// The load screen: MENU_TITLE when left or when no game is saved, otherwise
// what loadGame answered (the format, 255 when SAVEnn.GAM could not be opened). A slot whose
// files are damaged or not a game's is refused with a message and left as it is.
int runLoadScreen();
// Screen 58: the load screen, then the screen that starts the loaded format (MENU_TITLE when the
// load screen was left, 0 the main menu when nothing could be loaded).
int continueSavedGame();
// The between-rounds dialog's menu: 0 go on, 1 save and go on, 2 save and stop, 3 stop.
int runPauseMenu();

// 0 when the slot's two files are a whole saved game this program can continue; otherwise
// the reason (SlotDamaged, SlotForeign).
enum SlotCheck { SlotFine = 0, SlotDamaged = 1, SlotForeign = 2 };
int checkSlot(int slot);
