// Pieces the player screens share.
#pragma once

#include "game/roster/player_record.h"

struct MenuScreen;

constexpr int MaxHandicapMale = 28;
constexpr int MaxHandicapFemale = 36;
constexpr int MinClubs = 2;  // putter included
constexpr int MaxClubs = 14; // putter included

// Clubs carried, putter included.
int clubsCarriedCount(const PlayerRecord& r);
// Club 0-15 taken out (while more than 2 are carried) or put in (while fewer than 14):
// true when the bag changed.
bool flipClub(PlayerRecord& r, int club);
// A typed handicap lowered to the limit of the player's sex.
int limitHandicap(int typed, bool female);
// The first free human slot's PlayerIndex, or -1.
int firstFreeHuman();
// Five names of SortedHumans from `first` in areas 1-5 and the thumb in track 8.
void drawPlayerRows(const MenuScreen& s, int first);
