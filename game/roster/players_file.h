// PLAYERS.DAT in the working folder: roster entries 1-74, 124 bytes each, record p at
// byte p * 124.
#pragma once

#include "game/roster/player_record.h"

#include <cstddef>

constexpr const char* PlayersFileName = "PLAYERS.DAT";
// Where the roster is saved while PLAYERS.DAT exists but cannot be read: never over it.
constexpr const char* PlayersFallbackName = "PLAYERS.NEW";
struct PlayersFileRec {
    bool unreadable; // PLAYERS.DAT exists and could not be read at start-up
};
extern PlayersFileRec PlayersFile;
void resetPlayersFile();
// The file the roster is written to: PLAYERS.DAT, or PlayersFallbackName while unreadable.
constexpr int PlayersFileBytes = 74 * PlayerRecordSize; // 9,176

// Where record p starts.
long rosterRecordOffset(int player);
// The 74 records' layout (one file image of PlayersFileBytes), read into `records` or written
// from them; reading cuts names to their field.
void syncRosterImage(SyncDirection d, uint8_t* image, PlayerRecord* records);

// Results of reading a roster file without ending the program.
enum PlayersRead {
    PLAYERS_OK = 0,
    PLAYERS_MISSING = -1,
    PLAYERS_SHORT = -2,
    PLAYERS_UNREADABLE = -3 // there, but opening or reading it failed (errno tells why)
};
const char* playersTarget();

// Reads the first 74 records of `path` into `out` (74 records). A longer file is fine.
// `bytesRead` (if given) tells how much a short file held. `out` is untouched unless OK.
int readPlayersFile(const char* path, PlayerRecord* out, long* bytesRead);
// The same on a file image in memory (74 records from `data`, or PLAYERS_SHORT).
int decodePlayersImage(const uint8_t* data, size_t size, PlayerRecord* out);

// -1 when the file cannot be opened (nothing changes); a short file is fatal.
// Otherwise entries 1-74 are replaced, the humans recounted and sorted; 0.
int loadPlayers();
// Start-up's roster file step: loadPlayers, or the four default players without a file. A
// file that is there but cannot be read is said once on standard error and left alone.
void loadRosterAtStartUp();
// Writes entries 1-74. -1 when the file cannot be written (told once, and play goes on).
int savePlayers();
// Writes 74 records as the roster file (the same way).
int writeRosterFile(PlayerRecord* records);
// Rewrites the record of PlayerIndex p; without a file, savePlayers. -1 when the file cannot
// be rewritten (told once).
int updatePlayer(int player);
