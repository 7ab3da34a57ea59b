// The menu tree: the dispatcher and the screens it runs by number.
#pragma once

#include "game/base/game_formats.h"
#include "game/base/menu_ids.h"

// Runs screen after screen from `firstScreen`; a number that starts a game format plays it.
// Never returns: the quit screen ends the program.
[[noreturn]] void runMenus(int firstScreen);
// One screen, or the start of a format: the number of the next screen.
int runMenuScreen(int screen);

// Settings of the practice menu and the playing conditions live in their records
// (FormatState.practiceHole, Conditions); the screens:
int runTitle();
int runMainMenu();
int runQuitScreen(); // returns only to stay
int runPlayerMenu();
int runNewPlayer();
int runEditPlayer();
int runDeletePlayer();
int runStatistics();
int runOptions();
int runConditions();
int runFormatsMenu();
int runPracticeMenu();
int runTeamScreen(int screen);
int runCountryScreen();
