// The scoring of the leaderboards: after each hole the board of the format turns the
// strokes the round driver left in the records into the format's score, once per hole.
#pragma once

#include <cstdint>

// Board numbers, as the launchers pass them.
enum LeaderBoard : int {
    LB_CUP_GOLFERS = 8,
    LB_MEDAL = 9,
    LB_TOURNAMENT = 10,
    LB_ONE_CLUB = 11,
    LB_FOURBALL_MEDAL = 12,
    LB_FOURSOMES_MEDAL = 13,
    LB_STABLEFORD = 14,
    LB_FOURBALL_STABLEFORD = 15,
    LB_FOURSOMES_STABLEFORD = 16,
    LB_CUP_COUNTRIES = 18,
    LB_MATCH = 19,
    LB_FOURBALL_MATCH = 20,
    LB_FOURSOMES_MATCH = 21,
    LB_GREENSOME_MEDAL = 22,
    LB_GREENSOME_MATCH = 23,
    LB_GREENSOME_STABLEFORD = 24,
    LB_SKINS = 25,
};

int boardForFormat(int format); // 0 for practice and unknown formats
int formatForBoard(int board);  // 0 for unknown boards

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
