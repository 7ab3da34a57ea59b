// The game formats' launchers: they play a format's holes and rounds through playHole and
// show the leaderboard after each hole. Each answers the menu screen to go on with.
#pragma once

#include "game/base/menu_ids.h"

// A game answers MENU_TITLE when it ends, a practice MENU_PRACTICE.

int startFormat(int format);
int runFormatRound(int format, int startHole); // 3, 6..16
int runOneClub(int format, int startHole);     // 5
int runTournament(int format, int startHole);  // 4
int runSkins(int format, int startHole);       // 26
int runTeamCup(int format);                    // 1
int runPractice(int format);                   // 2, 17..25

// Skins stake of a hole: 50 for 1-6, 100 for 7-12, 150 for 13-18.
int skinsValue(int hole);
constexpr int SkinsPurse = 1800;
