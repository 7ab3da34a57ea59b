/*
 * Turns a screen number into the function that runs it, and feeds the number it returns back in as
 * the next screen. Screens therefore do not call one another to move on; they return where to go.
 * Numbers that start a format or show a line-up are sorted out before the switch over the plain
 * menus.
 */
#include "game/menus/menus.h"
#include "game/results/leaderboard_screen.h"
#include "game/results/lineup_screen.h"
#include "game/results/slot_screens.h"
#include "game/round/launchers.h"
#include "game/sound/cd_audio.h"

int runMenuScreen(int screen) {
    if (int format = formatOfScreen(screen)) return startFormat(format);
    if (isLineUpScreen(screen)) return runLineUp(screen);
    switch (screen) {
    case MENU_MAIN:
        return runMainMenu();
    case MENU_TEAM:
    case MENU_TEAM_AGAIN:
        return runTeamScreen(screen);
    case MENU_PLAYERS:
        return runPlayerMenu();
    case MENU_CONDITIONS:
        return runConditions();
    case MENU_FORMATS:
        return runFormatsMenu();
    case MENU_NEW_PLAYER:
        return runNewPlayer();
    case MENU_STATISTICS:
        return runStatistics();
    case MENU_EDIT_PLAYER:
        return runEditPlayer();
    case MENU_DELETE_PLAYER:
        return runDeletePlayer();
    case MENU_OPTIONS:
        return runOptions();
    case MENU_COUNTRIES:
        return runCountryScreen();
    case MENU_PRACTICE:
        return runPracticeMenu();
    case LB_CUP_GOLFERS:
    case LB_CUP_COUNTRIES:
        return showLeaderboard(screen);
    case MENU_CONTINUE:
        return continueSavedGame();
    // An unknown number also ends up at the title, which leads on to the main menu.
    case MENU_TITLE:
    default:
        return runTitle();
    }
}

void runMenus(int firstScreen) {
    int screen = firstScreen;
    for (;;) {
        stopCdAudio();
        screen = runMenuScreen(screen);
    }
}
