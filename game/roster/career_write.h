// The careers of a finished round written into the roster file as it is now: the file's
// players and careers stay, and the golfers who played (matched by slot and name) get what
// the round added to their statistics. SavedRoster's statistics blocks hold the careers as
// last written for the game in play, so a loaded game adds only its own rounds.
#pragma once

#include <cstdint>

// SavedRoster's statistics blocks = entries 1-74's (a new game starts from the roster).
void markCareersWritten();
// Merges the careers of `count` PlayerIndexes who finished `round` into the roster file and
// takes the merged statistics into the roster. -1 when the file could not be written (told
// once); without a file the whole roster is saved.
int writeCareers(const uint8_t* players, int count, int round);
