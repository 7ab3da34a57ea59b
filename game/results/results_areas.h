// Hot areas and labels of the line-up, leaderboard, save, load and pause screens (data only).
#pragma once

#include "game/ui/menu_areas.h"

// Line-up layouts (Part of every format's line-up screen; palette menu11.pal).
extern const MenuArea LineUpSinglesAreas[32];
extern const MenuArea LineUpTournamentAreas[36];
extern const MenuArea LineUpOneClubAreas[36];
extern const MenuArea LineUpPairsAreas[33];

// Leaderboard layouts: boards 9 and 11; 10 and 25; 12-16 and 19-24; 8; 18.
extern const MenuArea BoardManAreas[8];
extern const MenuArea BoardMedAreas[8];
extern const MenuArea BoardSkinsAreas[8];
extern const MenuArea BoardMatAreas[8];
extern const MenuArea BoardGolferAreas[11];
extern const MenuArea BoardCountryAreas[11];

extern const MenuArea SaveSlotAreas[13]; // save and load screens
extern const MenuArea PauseAreas[4];     // between-rounds dialog

// One screen per line-up number (19, 35, 29, 56, 22, 24, 41, 45, 43, 25, 37, 31, 27, 39, 33),
// one per leaderboard backdrop, then save, load and pause.
struct LineUpScreen {
    int screen; // menu number
    const MenuScreen* look;
};
extern const LineUpScreen LineUpScreens[15];
extern const MenuScreen BoardGolferScreen, BoardCountryScreen, BoardManScreen, BoardMedScreen,
    BoardMatScreen, BoardSkinsScreen;
extern const MenuScreen SaveSlotScreen, LoadSlotScreen, PauseMenuScreen;
extern const MenuScreen* const ResultsMenuScreens[];
extern const int ResultsMenuScreenCount;
