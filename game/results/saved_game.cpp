/*
 * Keeps a game in a numbered slot as two files, the golfers' rosters in one and the game state in
 * the other, and reads such pairs back. The same sync functions write and read the images, so both
 * directions share one layout. A hash of the golfers' image is stored in the state image and tells
 * whether two files come from the same save. Loading therefore reads the state first, then looks
 * for the golfers' file that fits it, and only then changes the live globals. saveGame and
 * loadGame work on CurrentSlot; the proposals rely on the table scanSlots fills.
 */
#include "game/results/saved_game.h"
#include "game/base/texts.h"

#include "game/base/exit.h"
#include "game/results/format_state.h"
#include "game/results/side_scores.h"
#include "game/roster/file_replace.h"
#include "game/roster/roster.h"
#include "pc/dosfile.h"

#include <cstdio>
#include <cstring>

// Index 0 is slot 1. The table is as old as the last scanSlots; saveGame does not update it.
bool SlotUsed[SlotTotal];
int SlotCount;
int CurrentSlot = 1;
// The state last applied; it also carries the resume hole, round and cup position, which
// applySavedGame does not put anywhere else.
SavedGame LoadedGame;

// Shared by reading and saving: a call to readPlayImage overwrites PlayImage, and readSaveFile
// overwrites SaveImage.
static uint8_t PlayImage[PlayFileBytes];
static uint8_t SaveImage[SaveFileBytes];

static int clampSlot(int slot) {
    return slot < 1 ? 1 : slot > SlotTotal ? SlotTotal : slot;
}

// Both buffers need room for 16 characters. Slot 3 gives PLAY03.GAM and SAVE03.GAM; slot 0 is
// clamped and gives the names of slot 1.
void slotFileNames(int slot, char* play, char* save) {
    slot = clampSlot(slot);
    std::snprintf(play, 16, "PLAY%02d.GAM", slot);
    std::snprintf(save, 16, "SAVE%02d.GAM", slot);
}

static bool canOpen(const char* name) {
    DosFile* f = dosOpen(name, "rb");
    if (!f) return false;
    dosClose(f);
    return true;
}

void keptPlayName(int slot, char* kept) {
    std::snprintf(kept, 16, "PLAY%02d.OLD", clampSlot(slot));
}

void scanSlots() {
    SlotCount = 0;
    for (int k = 0; k < SlotTotal; k++) {
        char play[16], save[16], kept[16];
        slotFileNames(k + 1, play, save);
        keptPlayName(k + 1, kept);
        // The kept file counts as well, since a save cut short between two renames can leave no
        // PLAYnn.GAM. Only existence is tested, so a used slot may still fail to load.
        SlotUsed[k] = (canOpen(play) || canOpen(kept)) && canOpen(save);
        if (SlotUsed[k]) SlotCount++;
    }
}

// Proposes the first free slot. If that is the automatic one, or none is free, the answer is 1
// even when slot 1 is in use.
int proposeSaveSlot() {
    for (int k = 0; k < SlotTotal; k++)
        if (!SlotUsed[k]) return k + 1 == AutoSaveSlot ? 1 : k + 1;
    return 1;
}

int proposeLoadSlot() {
    for (int k = 0; k < SlotTotal; k++)
        if (SlotUsed[k]) return k + 1;
    return 1;
}

// The round of the group now playing: its first golfer's in RoundSnapshot.
static uint8_t savedRound(int format) {
    // Stays -1 when the format has no line-up or an empty one; the round is then saved as 1.
    int first = -1;
    if (format == GF_TEAM_CUP)
        first = TeamTable.groups[0].members[0];
    else if (const LineUp* group = lineUpOf(format); group && group->count > 0)
        first = group->members[0];
    return first >= 0 && first < GolferCount ? RoundSnapshot[first].round() : 1;
}

// The state of the game now being played in `format`, as SAVEnn.GAM keeps it.
static SavedGame currentGame(int format) {
    // Zeroed so that the block the format does not use stays empty and `stamped` is false until
    // saveGame sets it.
    SavedGame g = {};
    g.format = uint8_t(format);
    g.resumeHole = uint8_t(FormatState.currentHole);
    g.round = savedRound(format);
    g.cupPlays = uint8_t(FormatState.cupPlays);
    g.cupWave = uint8_t(FormatState.cupWave);
    g.cupGroup = uint8_t(FormatState.cupGroup);
    g.roundsInTournament = FormatState.roundsInTournament;
    if (format == GF_TEAM_CUP)
        g.teamTable = TeamTable;
    else if (hasFormatLineUp(format))
        g.lineUp = *lineUpOf(format);
    for (int k = 0; k < SideCount; k++) g.sideScores[k] = SideScores[k].score;
    return g;
}

void syncSaveImage(SyncDirection d, uint8_t* image, SavedGame& g) {
    // The format has to be synced first: when reading, it decides below whether the block is a
    // team table, a line-up or neither.
    syncU8(d, image + SG_FORMAT, g.format);
    syncU8(d, image + SG_RESUME_HOLE, g.resumeHole);
    syncU8(d, image + SG_ROUND, g.round);
    syncU8(d, image + SG_CUP_PLAYS, g.cupPlays);
    syncU8(d, image + SG_CUP_WAVE, g.cupWave);
    syncU8(d, image + SG_CUP_GROUP, g.cupGroup);
    syncU8(d, image + SG_ROUNDS_IN_TOURNAMENT, g.roundsInTournament);
    if (g.format == GF_TEAM_CUP)
        syncTeamTable(d, image + SG_BLOCK, g.teamTable);
    else if (hasFormatLineUp(g.format))
        syncLineUp(d, image + SG_BLOCK, g.lineUp);
    for (int k = 0; k < SideCount; k++) {
        uint8_t* side = image + SG_SIDES + SideEntryBytes * k;
        // the side's name, by its number in the side table; not read back
        int32_t name = k;
        // A stamped save puts its mark and its stamp in the name fields of two sides, so the file
        // needs no extra bytes. When reading, syncI32 replaces whatever was set here.
        if (g.stamped && k == StampMarkSide) name = SaveStampMark;
        if (g.stamped && k == StampSide) name = int32_t(g.playStamp);
        syncI32(d, side + SIDE_NAME, name);
        syncI16(d, side + SIDE_SCORE, g.sideScores[k]);
        // The mark has to be met before the stamp, so StampMarkSide must stay below StampSide. An
        // ordinary side number in the mark's place leaves the save unstamped, and the other field
        // is then ignored.
        if (d == SYNC_READ && k == StampMarkSide) g.stamped = name == SaveStampMark;
        if (d == SYNC_READ && k == StampSide && g.stamped) g.playStamp = uint32_t(name);
    }
}

// This is 32-bit FNV-1a: xor the byte, then multiply, with the unsigned product wrapping. Changing
// it would make the stamps of existing saves stop matching their golfers' files.
uint32_t saveStamp(const uint8_t* image, size_t size) {
    constexpr uint32_t FnvBasis = 2166136261u, FnvPrime = 16777619u;
    uint32_t h = FnvBasis;
    for (size_t i = 0; i < size; i++) h = (h ^ image[i]) * FnvPrime;
    return h;
}

// `out` must hold SaveFileBytes. The image built here carries no stamp.
void buildSaveImage(int format, uint8_t* out) {
    SavedGame g = currentGame(format);
    std::memset(out, 0, SaveFileBytes);
    syncSaveImage(SYNC_WRITE, out, g);
}

// Decodes into a local copy, so `out` is untouched unless the result is SAVE_OK. Bytes beyond
// SaveFileBytes are ignored.
int decodeSaveImage(const uint8_t* data, size_t size, SavedGame& out) {
    if (size < size_t(SaveFileBytes)) return SAVE_SHORT;
    SavedGame g = {};
    syncSaveImage(SYNC_READ, const_cast<uint8_t*>(data), g);
    if (g.format == GF_TEAM_CUP) {
        if (!teamTableValid(g.teamTable)) return SAVE_BAD_BLOCK;
    } else if (hasFormatLineUp(g.format)) {
        if (!lineUpValid(g.lineUp)) return SAVE_BAD_BLOCK;
    }
    out = g;
    return SAVE_OK;
}

void syncPlayImage(SyncDirection d, uint8_t* image, PlayerRecord* snapshot, PlayerRecord* saved) {
    syncRosterImage(d, image + PG_SNAPSHOT, snapshot);
    syncRosterImage(d, image + PG_SAVED, saved);
}

static int readWhole(const char* name, uint8_t* buffer, int size, long* bytes) {
    DosFile* f = dosOpen(name, "rb");
    if (!f) return SAVE_MISSING;
    size_t n = dosRead(buffer, 1, size_t(size), f);
    dosClose(f);
    // Set for a short file too, but not for a missing one, where the caller's own starting value
    // stands.
    if (bytes) *bytes = long(n);
    return n < size_t(size) ? SAVE_SHORT : SAVE_OK;
}

int decodePlayImage(const uint8_t* data, size_t size, PlayerRecord* snapshot, PlayerRecord* saved) {
    if (size < size_t(PlayFileBytes)) return SAVE_SHORT;
    syncPlayImage(SYNC_READ, const_cast<uint8_t*>(data), snapshot, saved);
    return SAVE_OK;
}

static int readPlayImage(const char* name, PlayerRecord* snapshot, PlayerRecord* saved, long* bytes,
                         uint32_t* stamp) {
    int r = readWhole(name, PlayImage, PlayFileBytes, bytes);
    // The stamp is taken over the raw bytes, just as saveGame takes it; it is left unset when the
    // file is missing or short.
    if (r == SAVE_OK && stamp) *stamp = saveStamp(PlayImage, PlayFileBytes);
    return r == SAVE_OK ? decodePlayImage(PlayImage, PlayFileBytes, snapshot, saved) : r;
}

int readPlayFile(int slot, PlayerRecord* snapshot, PlayerRecord* saved, long* bytes,
                 uint32_t* stamp) {
    char play[16], save[16];
    slotFileNames(slot, play, save);
    return readPlayImage(play, snapshot, saved, bytes, stamp);
}

int readSaveFile(int slot, SavedGame& out, long* bytes) {
    char play[16], save[16];
    slotFileNames(slot, play, save);
    DosFile* f = dosOpen(save, "rb");
    if (!f) return SAVE_MISSING;
    size_t n = dosRead(SaveImage, 1, SaveFileBytes, f);
    dosClose(f);
    if (bytes) *bytes = long(n);
    return decodeSaveImage(SaveImage, n, out);
}

// Tries the current golfers' file, then the kept one. If a save died after its PLAYnn.GAM was in
// place but before its SAVEnn.GAM was, the state still has the old stamp; the new golfers' file
// does not match it, PLAYnn.OLD does, and the old save is read whole. On a result other than
// SAVE_OK the two arrays may hold golfers of either file.
int readPlayFor(int slot, const SavedGame& game, PlayerRecord* snapshot, PlayerRecord* saved,
                long* bytes, int* which) {
    uint32_t stamp = 0;
    int r = readPlayFile(slot, snapshot, saved, bytes, &stamp);
    if (which) *which = PLAY_CURRENT;
    // Without a stamp there is nothing to compare, so a whole current file is accepted as it is.
    if (r == SAVE_OK && (!game.stamped || game.playStamp == stamp)) return SAVE_OK;
    // The previous golfers' file, kept while a save is committed: taken when it is this
    // state's (a stamp that matches, or the only file of an unstamped save).
    char kept[16];
    keptPlayName(slot, kept);
    uint32_t keptStamp = 0;
    long keptBytes = 0;
    int k = readPlayImage(kept, snapshot, saved, &keptBytes, &keptStamp);
    // For an unstamped save the kept file stands in only when the current one is missing, not when
    // it is short.
    bool match = k == SAVE_OK && (game.stamped ? keptStamp == game.playStamp : r == SAVE_MISSING);
    // A whole current file with the wrong stamp gives SAVE_UNPAIRED; otherwise the current file's
    // own failure is passed on.
    if (!match) return r == SAVE_OK ? SAVE_UNPAIRED : r;
    if (bytes) *bytes = keptBytes;
    if (which) *which = PLAY_KEPT;
    return SAVE_OK;
}

int readSlot(int slot, PlayerRecord* snapshot, PlayerRecord* saved, SavedGame& out) {
    int r = readSaveFile(slot, out, nullptr);
    if (r == SAVE_MISSING) {
        // no state: the golfers' file alone tells what is missing or short
        int play = readPlayFile(slot, snapshot, saved, nullptr);
        // With a good golfers' file the answer is still SAVE_MISSING, as the state is what the
        // slot lacks.
        return play != SAVE_OK ? play : r;
    }
    if (r != SAVE_OK) return r;
    return readPlayFor(slot, out, snapshot, saved, nullptr, nullptr);
}

// Which golfers' file the slot's SAVEnn.GAM pairs with now, looked at before a save replaces
// them: PLAY_NONE when the slot holds no loadable pair.
static int pairedPlayFile(int slot) {
    // Separate arrays, so that looking at the old pair leaves the live rosters about to be saved
    // alone.
    static PlayerRecord snapshot[GolferCount], saved[GolferCount];
    SavedGame g;
    if (readSaveFile(slot, g, nullptr) != SAVE_OK) return PLAY_NONE;
    int which = PLAY_NONE;
    // readPlayFor sets `which` to PLAY_CURRENT before it knows the outcome, so the value counts
    // only together with SAVE_OK.
    return readPlayFor(slot, g, snapshot, saved, nullptr, &which) == SAVE_OK ? which : PLAY_NONE;
}

// Both files are written in full and flushed before either replaces its old file. The
// previous golfers' file that pairs with the old SAVEnn.GAM is kept as PLAYnn.OLD until the
// new SAVEnn.GAM (with the stamp of its PLAYnn.GAM) is in place, so whenever the game dies
// the readers find the old save or the new one whole. A failure puts the old pair back, is
// told once, and play goes on.
int saveGame(int format) {
    char playName[16], saveName[16], keptName[16];
    slotFileNames(CurrentSlot, playName, saveName);
    keptPlayName(CurrentSlot, keptName);
    // Has to come before the images are built, because it reads the old files through the same
    // PlayImage and SaveImage.
    const int paired = pairedPlayFile(CurrentSlot);
    syncPlayImage(SYNC_WRITE, PlayImage, RoundSnapshot, SavedRoster);
    SavedGame g = currentGame(format);
    g.stamped = true;
    // Hashes the very bytes that are written below; PlayImage must not change between here and
    // replaceWrite.
    g.playStamp = saveStamp(PlayImage, PlayFileBytes);
    std::memset(SaveImage, 0, SaveFileBytes);
    syncSaveImage(SYNC_WRITE, SaveImage, g);

    ReplaceFile play, save;
    if (beginReplace(play, playName) != 0) return reportSaveFailure(playName, play.error);
    if (!replaceWrite(play, PlayImage, PlayFileBytes)) {
        abandonReplace(play);
        return reportSaveFailure(playName, play.error);
    }
    if (beginReplace(save, saveName) != 0) {
        abandonReplace(play);
        return reportSaveFailure(saveName, save.error);
    }
    const ReplaceFile* failed = nullptr;
    bool putBack = false; // PLAYnn.OLD is the old save's and PLAYnn.GAM no longer is
    // Each step runs only if the one before it succeeded, and no file is renamed until both new
    // ones are finished.
    if (!replaceWrite(save, SaveImage, SaveFileBytes))
        failed = &save;
    else if (finishReplace(play) != 0)
        failed = &play;
    else if (finishReplace(save) != 0)
        failed = &save;
    // Only a current file that pairs with the old state is moved to PLAYnn.OLD. With PLAY_KEPT the
    // right golfers are already there, and moving the unpaired PLAYnn.GAM over them would lose the
    // old save.
    if (!failed && paired == PLAY_CURRENT) {
        if (dosReplace(playName, keptName) == 0)
            putBack = true;
        else
            failed = &play;
    }
    if (!failed && renameReplace(play) != 0) failed = &play;
    if (!failed) {
        // PLAYnn.GAM is now the new one, so if the last rename fails the old golfers must come
        // back from PLAYnn.OLD, whether they were moved there just now or by an earlier save.
        putBack = paired != PLAY_NONE;
        // This rename commits the save: before it the slot reads as the old game, after it as the
        // new one.
        if (renameReplace(save) != 0) failed = &save;
    }
    if (failed) {
        const int error = failed->error;
        const char* name = failed == &play ? playName : saveName;
        abandonReplace(play);
        abandonReplace(save);
        if (putBack) dosReplace(keptName, playName);
        return reportSaveFailure(name, error);
    }
    // The new state matches the new PLAYnn.GAM, so the kept file is no longer needed. One left
    // behind is not picked, since readPlayFor tries the current file first.
    dosRemove(keptName);
    return 0;
}

// A null `snapshot` leaves both rosters as they are and `saved` unread; otherwise both must hold a
// full roster.
void applySavedGame(const SavedGame& g, const PlayerRecord* snapshot, const PlayerRecord* saved) {
    if (snapshot) {
        // Entry 0 of PlayerRoster is skipped: golfer 0 of the snapshot goes to PlayerRoster[1].
        std::memcpy(PlayerRoster + 1, snapshot, RosterCopyBytes);
        std::memcpy(SavedRoster, saved, RosterCopyBytes);
        rosterLoaded();
    }
    for (int k = 0; k < SideCount; k++) SideScores[k].score = g.sideScores[k];
    if (g.format == GF_TEAM_CUP)
        TeamTable = g.teamTable;
    else if (hasFormatLineUp(g.format))
        *lineUpOf(g.format) = g.lineUp;
    LoadedGame = g;
}

// Returns the format loaded, or 255 with nothing changed when the slot has no state file or its
// two files do not match. A damaged file ends the program.
int loadGame() {
    static PlayerRecord snapshot[GolferCount], saved[GolferCount];
    SavedGame g;
    int r = readSaveFile(CurrentSlot, g, nullptr);
    if (r == SAVE_MISSING) return 255;
    if (r != SAVE_OK) fatalExit(gameText(TEXT_ERROR_LOADING_GAME));
    int play = readPlayFor(CurrentSlot, g, snapshot, saved, nullptr, nullptr);
    if (play == SAVE_SHORT) fatalExit("\nError reading PLAYERS.DAT");
    if (play == SAVE_UNPAIRED) return 255; // not one save

    // Here `play` is SAVE_OK or SAVE_MISSING. With the golfers' file missing, the state is still
    // applied over the rosters already in memory.
    applySavedGame(g, play == SAVE_OK ? snapshot : nullptr, saved);
    return g.format;
}
