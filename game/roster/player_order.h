// The golfer orders: comparisons of two PlayerIndexes as for a standard sort.
#pragma once

#include <cstdint>

// Byte by byte with A-Z folded to lower case, to the first difference or the end of both;
// at most 14 bytes (a record's name field). The difference of the folded bytes.
int compareNames(const char* a, const char* b);

// Human lists: empty names after all others (+1 even when both are empty).
int compareByName(uint8_t a, uint8_t b);
// Stroke boards: lower eventScore first; see the notes in player_order.cpp.
int compareByScoreAscending(uint8_t a, uint8_t b);
// Points boards: higher eventScore first.
int compareByScoreDescending(uint8_t a, uint8_t b);

using PlayerCompare = int (*)(uint8_t, uint8_t);
// A stable insertion sort; orders answering +1 both ways (two free slots) keep their places.
void sortPlayers(uint8_t* players, int count, PlayerCompare compare);
