/*
 * Moves the whole roster, or one golfer's record, between memory and the roster file. Loading goes
 * through a staging array, so the roster changes only after a complete read. Saving goes through a
 * ReplaceFile to the name playersTarget picks. That choice hangs on PlayersFile.unreadable, which
 * loadPlayers sets, so loading has to come before the first save. FileImage is scratch space
 * shared by reading and writing and holds nothing between calls.
 */
#include "game/roster/players_file.h"

#include "game/base/exit.h"
#include "game/roster/file_replace.h"
#include "game/roster/roster.h"
#include "pc/dosfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

PlayersFileRec PlayersFile;

void resetPlayersFile() {
    PlayersFile = PlayersFileRec{};
}

const char* playersTarget() {
    return PlayersFile.unreadable ? PlayersFallbackName : PlayersFileName;
}

static uint8_t FileImage[PlayersFileBytes];
static uint8_t CopyBuffer[4096];

long rosterRecordOffset(int player) {
    return long(player) * PlayerRecordSize;
}

void syncRosterImage(SyncDirection d, uint8_t* image, PlayerRecord* records) {
    for (int i = 0; i < GolferCount; i++) {
        syncBytes(d, image + rosterRecordOffset(i), records[i].image, PlayerRecordSize);
        // Only reading cuts names; writing puts the records out as they stand.
        if (d == SYNC_READ) terminateName(records[i]);
    }
}

int decodePlayersImage(const uint8_t* data, size_t size, PlayerRecord* out) {
    if (size < size_t(PlayersFileBytes)) return PLAYERS_SHORT;
    syncRosterImage(SYNC_READ, const_cast<uint8_t*>(data), out);
    return PLAYERS_OK;
}

int readPlayersFile(const char* path, PlayerRecord* out, long* bytesRead) {
    errno = 0;
    DosFile* f = dosOpen(path, "rb");
    if (!f) return errno == ENOENT ? PLAYERS_MISSING : PLAYERS_UNREADABLE;
    size_t n = dosRead(FileImage, 1, PlayersFileBytes, f);
    // Fewer bytes at the end of the file mean a short file, which decodePlayersImage reports;
    // fewer without reaching the end mean the read itself failed.
    bool failed = n < size_t(PlayersFileBytes) && !dosEof(f);
    dosClose(f);
    if (failed) return PLAYERS_UNREADABLE;
    if (bytesRead) *bytesRead = long(n);
    return decodePlayersImage(FileImage, n, out);
}

int loadPlayers() {
    static PlayerRecord staged[GolferCount];
    int r = readPlayersFile(PlayersFileName, staged, nullptr);
    if (r == PLAYERS_MISSING) return -1;
    if (r == PLAYERS_UNREADABLE) {
        // errno is taken at once, before the message output can change it.
        const int why = errno ? errno : EIO;
        if (!PlayersFile.unreadable)
            std::fprintf(stderr,
                         "PLAYERS.DAT kann nicht gelesen werden: %s (the game plays with the "
                         "default players and saves them as %s)\n",
                         std::strerror(why), PlayersFallbackName);
        // From here on saves go to the fallback name, so the unreadable file is never replaced by
        // default players.
        PlayersFile.unreadable = true;
        return -1;
    }
    // Only PLAYERS_SHORT is left at this point.
    if (r != PLAYERS_OK) fatalExit("\nError reading PLAYERS.DAT");
    std::memcpy(PlayerRoster + 1, staged, RosterCopyBytes);
    rosterLoaded();
    return 0;
}

void loadRosterAtStartUp() {
    if (loadPlayers() == -1) defaultRoster();
}

int savePlayers() {
    return writeRosterFile(PlayerRoster + 1);
}

int writeRosterFile(PlayerRecord* records) {
    ReplaceFile out;
    const char* target = playersTarget();
    if (beginReplace(out, target) != 0) return reportSaveFailure(target, out.error);
    syncRosterImage(SYNC_WRITE, FileImage, records);
    if (!replaceWrite(out, FileImage, PlayersFileBytes)) {
        abandonReplace(out);
        return reportSaveFailure(target, out.error);
    }
    if (commitReplace(out) != 0) return reportSaveFailure(target, out.error);
    return 0;
}

// The old file copied to the new one with the record's 124 bytes put at p * 124 (the gap
// up to it, if the old file is shorter, zero as a seek past the end leaves it).
int updatePlayer(int player) {
    if (player < 0 || player >= GolferCount) return -1;
    const char* target = playersTarget();
    // A negative size or a failed open leaves no old file to copy, so the whole roster is written
    // instead.
    long size = dosFileSize(target);
    DosFile* in = size >= 0 ? dosOpen(target, "rb") : nullptr;
    if (!in) return savePlayers();
    ReplaceFile out;
    if (beginReplace(out, target) != 0) {
        dosClose(in);
        return reportSaveFailure(target, out.error);
    }
    const long at = rosterRecordOffset(player), end = at + PlayerRecordSize;
    // A file of 100 bytes and player 2 give at = 248 and end = 372: the old 100 bytes are kept,
    // 100 to 247 become zero and the record follows.
    const long total = size > end ? size : end;
    const uint8_t* record = golfer(player).image;
    bool ok = true;
    for (long pos = 0; pos < total && ok;) {
        size_t chunk =
            size_t(total - pos < long(sizeof CopyBuffer) ? total - pos : sizeof CopyBuffer);
        size_t have = 0;
        if (pos < size) {
            size_t want = size_t(size - pos) < chunk ? size_t(size - pos) : chunk;
            have = dosRead(CopyBuffer, 1, want, in);
            // Fewer bytes than the size promised stop the copy, or old records would be replaced
            // by zeros.
            if (have != want) ok = false;
        }
        std::memset(CopyBuffer + have, 0, chunk - have);
        // A record can straddle two chunks, so each byte is tested by its file position. Player 33
        // starts at 4092: 4 bytes land in the first chunk of 4096 and 120 in the second.
        for (long i = pos; i < pos + long(chunk); i++)
            if (i >= at && i < end) CopyBuffer[i - pos] = record[i - at];
        ok = ok && replaceWrite(out, CopyBuffer, chunk);
        pos += long(chunk);
    }
    // Closed before the commit, since the rename replaces this very file.
    dosClose(in);
    if (!ok) {
        abandonReplace(out);
        // A failed read leaves out.error at 0, so EIO stands in for it.
        return reportSaveFailure(target, out.error ? out.error : EIO);
    }
    if (commitReplace(out) != 0) return reportSaveFailure(target, out.error);
    return 0;
}
