#include "game/menus/menus.h"
#include "game/results/leaderboard_screen.h"
#include "game/results/lineup_screen.h"
#include "game/results/slot_screens.h"
#include "game/round/launchers.h"
#include "game/sound/cd_audio.h"

// Screen numbers that start a format: 5 the team event, 16 a practice hole, then the line-up
// screens' starts and the practice modes.
static const struct {
    int screen, format;
} FormatStarts[] = {{5, 1},   {16, 2},  {20, 3},  {21, 4},  {23, 5},  {26, 6},  {28, 7},
                    {30, 8},  {32, 9},  {34, 10}, {36, 11}, {38, 12}, {40, 13}, {42, 14},
                    {44, 15}, {46, 16}, {47, 17}, {48, 18}, {49, 19}, {50, 20}, {51, 21},
                    {52, 22}, {53, 23}, {54, 24}, {55, 25}, {57, 26}};

int formatOfScreen(int screen) {
    for (const auto& s : FormatStarts)
        if (s.screen == screen) return s.format;
    return 0;
}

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
    case MENU_BOARD_GOLFERS:
    case MENU_BOARD_COUNTRIES:
        return showLeaderboard(screen);
    case MENU_CONTINUE:
        return continueSavedGame();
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
