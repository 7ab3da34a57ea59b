// The scoring of the leaderboards: after each hole the board of the format turns the
// strokes the round driver left in the records into the format's score, once per hole.
#pragma once

#include "game/base/game_formats.h"
#include "game/base/menu_ids.h"

#include <cstdint>

// Stroke index of hole 1..18 (0 outside).
int strokeIndex(int hole);
// Strokes off on `hole` for an allowance: one when A >= SI, a second when A - 18 >= SI.
int handicapStrokes(int allowance, int hole);
// Net strokes against par held within -2..+2: 4, 3, 2, 1, 0 points.
int stablefordPoints(int strokes, int par);

// Scores the hole just played for the board (Medal, Stableford and the pairs boards change
// the records and sides each time: once per hole and group).
void scoreHole(int board);

// Team event by country: 32 entries, two per match.
struct CountryEntry {
    const char* name;
    int16_t score;
    uint8_t hole;
};
constexpr int CountryEntryCount = 32;
extern CountryEntry CountryEntries[CountryEntryCount];
void buildCountryEntries();

// The board lists the sides of a pairs format.
bool boardListsSides(int board);
// The board's entries in its order: PlayerIndexes, side numbers or country entries.
// Returns the count (at most 64).
int boardEntries(int board, uint8_t* out);
// The value of an entry's score column (match boards show it halved).
int boardScore(int board, uint8_t entry);
// The hole column of an entry.
int boardHole(int board, uint8_t entry);

int compareSidesAscending(uint8_t a, uint8_t b);
int compareSidesDescending(uint8_t a, uint8_t b);
int compareCountries(uint8_t a, uint8_t b);
