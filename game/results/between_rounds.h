// The between-rounds dialog and the state a continued game starts from. The screens (the
// pause menu, the save screen, the load screen) are hooks that the menus fill.
#pragma once

struct ResultsScreensRec {
    // The pause menu: 0 go on, 1 save and go on, 2 save and stop, 3 stop.
    int (*runPauseMenu)();
    // The save screen for the format being played.
    void (*runSaveScreen)(int format);
};
extern ResultsScreensRec ResultsScreens;
void resetResultsScreens(); // pause menu answers stop, no save screen

// 1 stop the game, 0 go on. Practice formats and a quick practice round stop at once.
int askContinue(int format);

// After the load screen: `loaded` is what loadGame returned. 255 goes to the main menu (0);
// otherwise the format state is taken from the loaded game, continuingGame set, and the
// screen that starts the format returned (0 for a format without one).
int continueLoadedGame(int loaded);
// The screen that starts a format: 1 -> 5, 3 -> 20, ... 26 -> 57; 0 for others.
int startScreenOf(int format);
