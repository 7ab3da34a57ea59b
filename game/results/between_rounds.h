// The between-rounds dialog and the state a continued game starts from.
#pragma once

// 1 stop the game, 0 go on. Practice formats and a quick practice round stop at once;
// otherwise the pause menu, and the save screen when it asked for it.
int askContinue(int format);
// What the dialog does with the pause menu's answer (0 go on, 1 save and go on, 2 save and
// stop, 3 stop): 1 stop, 0 go on.
int answerPause(int answer, int format);

// After the load screen: `loaded` is what loadGame returned. 255 goes to the main menu (0);
// otherwise the format state is taken from the loaded game, continuingGame set, and the
// screen that starts the format returned (0 for a format without one).
int continueLoadedGame(int loaded);
// The screen that starts a format: 1 -> 5, 3 -> 20, ... 26 -> 57; 0 for others.
int startScreenOf(int format);
