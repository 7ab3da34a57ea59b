// Saved games: slot nn = 01..10 is PLAYnn.GAM (the golfers) and SAVEnn.GAM (the game's
// state) in the working folder. Slot 10 is the automatic one.
#pragma once

#include "game/results/side_scores.h"
#include "game/roster/lineup.h"
#include "game/roster/player_record.h"
#include "game/roster/players_file.h"
#include "game/roster/team_table.h"

#include <cstddef>
#include <cstdint>

constexpr int SlotTotal = 10;
constexpr int AutoSaveSlot = 10;
constexpr int PlayFileBytes = 18352; // RoundSnapshot, then SavedRoster
constexpr int SaveFileBytes = 767;
constexpr int SaveBlockBytes = 700;

// Offsets of SAVEnn.GAM's fields: the header, the format's line-up or team table in a block
// of 700 bytes, then the ten sides of 6 bytes each.
enum SaveField : int {
    SG_FORMAT = 0,
    SG_RESUME_HOLE = 1,
    SG_ROUND = 2,
    SG_CUP_PLAYS = 3,
    SG_CUP_WAVE = 4,
    SG_CUP_GROUP = 5,
    SG_ROUNDS_IN_TOURNAMENT = 6,
    SG_BLOCK = 7,
    SG_SIDES = SG_BLOCK + SaveBlockBytes,
};
constexpr int SideEntryBytes = 6;
enum SideField : int { SIDE_NAME = 0, SIDE_SCORE = 4 };
// The pair's save stamp lives in the name references that readers ignore: the ninth side's
// holds SaveStampMark, the tenth's the stamp of the PLAYnn.GAM written with it. SAVEnn.GAM
// is renamed last, so it commits both; a file without the mark (an older save) has no stamp.
constexpr int StampMarkSide = 8;
constexpr int StampSide = 9;
constexpr int32_t SaveStampMark = 0x504D5453; // the letters STMP
static_assert(SG_SIDES + SideCount * SideEntryBytes == SaveFileBytes);

// Offsets of PLAYnn.GAM's two roster images.
enum PlayField : int { PG_SNAPSHOT = 0, PG_SAVED = PlayersFileBytes };
static_assert(PlayFileBytes == 2 * PlayersFileBytes);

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
    int16_t sideScores[SideCount];
    bool stamped;
    uint32_t playStamp; // when stamped: saveStamp of the PLAYnn.GAM image of this save
};

enum SaveRead {
    SAVE_OK = 0,
    SAVE_MISSING = -1,
    SAVE_SHORT = -2,
    SAVE_BAD_BLOCK = -3,
    SAVE_UNPAIRED = -4 // PLAYnn.GAM is not the one written with this SAVEnn.GAM
};

// SAVEnn.GAM's layout, read into `game` or written from it (a format without a line-up leaves
// the block alone).
void syncSaveImage(SyncDirection d, uint8_t* image, SavedGame& game);
// PLAYnn.GAM's layout: RoundSnapshot's image, then SavedRoster's (74 records each).
void syncPlayImage(SyncDirection d, uint8_t* image, PlayerRecord* snapshot, PlayerRecord* saved);
// The 767-byte image of the game now being played in `format`.
void buildSaveImage(int format, uint8_t* out);
// Decodes and checks a SAVEnn.GAM image: a line-up of more than 10 golfers, a golfer
// beyond the roster or a team table that is not 16 matches of 4 is SAVE_BAD_BLOCK.
int decodeSaveImage(const uint8_t* data, size_t size, SavedGame& out);
// Decodes a PLAYnn.GAM image (names cut to their field).
int decodePlayImage(const uint8_t* data, size_t size, PlayerRecord* snapshot, PlayerRecord* saved);
// Reads the files of a slot without changing anything (`bytes` tells a short file's size).
// `stamp` (if given) gets the PLAYnn.GAM image's saveStamp.
int readPlayFile(int slot, PlayerRecord* snapshot, PlayerRecord* saved, long* bytes,
                 uint32_t* stamp = nullptr);
int readSaveFile(int slot, SavedGame& out, long* bytes);
// The stamp of a PLAYnn.GAM image (FNV-1a over its bytes).
uint32_t saveStamp(const uint8_t* playImage, size_t size);
// Both files of a slot, checked as one: SAVE_UNPAIRED when the save's stamp does not match
// the golfers' file. Missing or short files as readPlayFile and readSaveFile say.
int readSlot(int slot, PlayerRecord* snapshot, PlayerRecord* saved, SavedGame& out);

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
