// The menu tree: the dispatcher and the screens it runs by number.
#pragma once

// Screen numbers the dispatcher knows.
enum MenuId : int {
    MENU_MAIN = 0,
    MENU_TEAM = 1,
    MENU_PLAYERS = 2,
    MENU_CONDITIONS = 3,
    MENU_TEAM_AGAIN = 4,
    MENU_START_TEAM_CUP = 5,
    MENU_FORMATS = 6,
    MENU_NEW_PLAYER = 7,
    MENU_BOARD_GOLFERS = 8,
    MENU_STATISTICS = 9,
    MENU_EDIT_PLAYER = 10,
    MENU_DELETE_PLAYER = 11,
    MENU_OPTIONS = 12,
    MENU_COUNTRIES = 13,
    MENU_PRACTICE = 14,
    MENU_START_PRACTICE_HOLE = 16,
    MENU_TITLE = 17,
    MENU_BOARD_COUNTRIES = 18,
    MENU_LINEUP_MEDAL = 19,
    MENU_START_MEDAL = 20,
    MENU_CONTINUE = 58,
};

// Runs screen after screen from `firstScreen`; a number that starts a game format plays it.
// Never returns: the quit screen ends the program.
[[noreturn]] void runMenus(int firstScreen);
// One screen, or the start of a format: the number of the next screen.
int runMenuScreen(int screen);
// The game format a screen number starts (1..26), or 0 when it is a screen.
int formatOfScreen(int screen);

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
