// Saved games: slot nn = 01..10 is PLAYnn.GAM (the golfers) and SAVEnn.GAM (the game's
// state) in the working folder. Slot 10 is the automatic one.
#pragma once

#include "game/roster/lineup.h"
#include "game/roster/player_record.h"
#include "game/roster/team_table.h"

#include <cstddef>
#include <cstdint>

constexpr int SlotTotal = 10;
constexpr int AutoSaveSlot = 10;
constexpr int PlayFileBytes = 18352; // RoundSnapshot, then SavedRoster
constexpr int SaveFileBytes = 767;
constexpr int SaveBlockBytes = 700;

extern bool SlotUsed[SlotTotal]; // slot k + 1: both files open for reading
extern int SlotCount;
extern int CurrentSlot; // 1..10, the slot the next save or load uses

void slotFileNames(int slot, char* play, char* save); // buffers of 16 bytes
void scanSlots();
// The save screen's first choice: the first unused slot; 1 when all are used or only
// slot 10 is free. The load screen's: the first used slot, else 1.
int proposeSaveSlot();
int proposeLoadSlot();

// SAVEnn.GAM decoded.
struct SavedGame {
    uint8_t format;
    uint8_t resumeHole;                  // currentHole when saved
    uint8_t round;                       // round of the group's first golfer
    uint8_t cupPlays, cupWave, cupGroup; // low bytes
    uint8_t roundsInTournament;
    LineUp lineUp;          // formats 3..16 and 26
    TeamTableRec teamTable; // format 1
    int16_t sideScores[10];
};

enum SaveRead { SAVE_OK = 0, SAVE_MISSING = -1, SAVE_SHORT = -2, SAVE_BAD_BLOCK = -3 };

// The 767-byte image of the game now being played in `format`.
void buildSaveImage(int format, uint8_t* out);
// Decodes and checks a SAVEnn.GAM image: a line-up of more than 10 golfers, a golfer
// beyond the roster or a team table that is not 16 matches of 4 is SAVE_BAD_BLOCK.
int decodeSaveImage(const uint8_t* data, size_t size, SavedGame& out);
// Decodes a PLAYnn.GAM image (names cut to their field).
int decodePlayImage(const uint8_t* data, size_t size, PlayerRecord* snapshot, PlayerRecord* saved);
// Reads the files of a slot without changing anything (`bytes` tells a short file's size).
int readPlayFile(int slot, PlayerRecord* snapshot, PlayerRecord* saved, long* bytes);
int readSaveFile(int slot, SavedGame& out, long* bytes);

// Writes PLAYnn.GAM then SAVEnn.GAM of CurrentSlot. 0 saved, -1 not (silently); a short
// write is fatal and leaves the old files as they were.
int saveGame(int format);
// Loads CurrentSlot: roster, SavedRoster, side scores and the format's line-up or team
// table. The format, or 255 when SAVEnn.GAM cannot be opened (nothing changed then).
int loadGame();
// Puts a checked game in place: the golfers (when `snapshot` is given: entries 1-74 and
// SavedRoster), the side scores and the format's line-up or team table.
void applySavedGame(const SavedGame& game, const PlayerRecord* snapshot, const PlayerRecord* saved);
// The header of the last game loaded.
extern SavedGame LoadedGame;
