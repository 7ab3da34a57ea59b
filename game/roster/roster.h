// The roster: entry 0 the practice golfer, 1-10 the human slots, 11-74 the computer golfers.
// Outside the array golfers are PlayerIndexes: 0-73 = entry + 1; 10 and above are computers.
#pragma once

#include "game/roster/player_record.h"

#include <cstdint>

constexpr int RosterEntries = 75;
constexpr int GolferCount = 74; // PlayerIndex 0..73
constexpr int HumanSlots = 10;
constexpr int RosterCopyBytes = GolferCount * PlayerRecordSize; // 9,176

extern PlayerRecord PlayerRoster[RosterEntries];
extern int HumanCount;    // names not empty among entries 1-10
extern int ComputerCount; // always 64
extern uint8_t SortedHumans[HumanSlots];
// The roster at the start of the current hole, and the roster put aside by a game that
// alters the golfers (both entries 1-74).
extern PlayerRecord RoundSnapshot[GolferCount];
extern PlayerRecord SavedRoster[GolferCount];

inline bool isComputer(int player) {
    return player >= HumanSlots;
}
// The record of PlayerIndex p; an index outside 0..73 gets a scratch record.
PlayerRecord& golfer(int player);

// Start-up's roster initialisation (before PLAYERS.DAT is read): bags, flags, countries,
// the practice golfer, the team table, the counts and SortedHumans.
void initRoster();
// Entries 1-10 cleared, entries 1-4 the four default players.
void defaultRoster();

int countHumans();   // recounts HumanCount
void sortHumans();   // SortedHumans = 0-9 in name order
void rosterLoaded(); // both, after anything replaced entries 1-74

void takeRoundSnapshot();    // RoundSnapshot = entries 1-74
void restoreRoundSnapshot(); // entries 1-74 = RoundSnapshot
void putRosterAside();       // SavedRoster = entries 1-74
void restoreSavedRoster();   // entries 1-74 = SavedRoster

// The defaults every line-up and team screen re-establishes: computer golfers generated
// (playsOnCourse clear) with teamMark 0x80, human slots played on the course.
void controlDefaults();
// Computer golfers in pairs k = 0-31 get country k.
void pairCountries();

// The image of roster entry 0..74 (for code that works on the record bytes).
uint8_t* rosterRecordImage(int entry);
