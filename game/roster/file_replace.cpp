/*
 * Replaces a file by way of a temporary one beside it. A ReplaceFile goes through beginReplace,
 * any number of replaceWrite calls, then commitReplace or abandonReplace. The first error sticks
 * in it, and after a failed write later writes and the rename refuse. FileFaults can force
 * failures at these steps, and callers hand the error to reportSaveFailure.
 */
#include "game/roster/file_replace.h"

#include "game/base/texts.h"
#include "pc/dosfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

FileFaultsRec FileFaults = {-1, false, false};
SaveTroubleRec SaveTrouble;

void resetSaveTrouble() {
    SaveTrouble = SaveTroubleRec{};
}

int reportSaveFailure(const char* file, int error) {
    // One message per run: later failures still return -1 but leave the first file's screen text
    // alone.
    if (SaveTrouble.told) return -1;
    SaveTrouble.told = true;
    std::fprintf(stderr, "%s could not be saved: %s; the game goes on without saving it\n", file,
                 std::strerror(error ? error : EIO));
    std::snprintf(SaveTrouble.screenText, sizeof SaveTrouble.screenText, gameText(TEXT_NOT_SAVED),
                  file);
    SaveTrouble.screenPending = true;
    return -1;
}

static void noteError(ReplaceFile& out, int error) {
    out.failed = true;
    if (!out.error) out.error = error ? error : EIO;
}

void resetFileFaults() {
    FileFaults = {-1, false, false};
}

// "NAME.EXT" -> "NAME.TMP" in the same folder.
static void tempNameFor(const char* target, char* out, size_t size) {
    std::snprintf(out, size, "%s", target);
    // The dot is looked for after the last backslash, so one in a folder name is not taken for the
    // extension. PLAYERS.DAT gives PLAYERS.TMP; a name without a dot gets .TMP appended.
    char* slash = std::strrchr(out, '\\');
    char* dot = std::strrchr(slash ? slash : out, '.');
    size_t base = dot ? size_t(dot - out) : std::strlen(out);
    std::snprintf(out + base, size - base, ".TMP");
}

int beginReplace(ReplaceFile& out, const char* target) {
    std::memset(&out, 0, sizeof out);
    std::snprintf(out.target, sizeof out.target, "%s", target);
    tempNameFor(target, out.temp, sizeof out.temp);
    if (FileFaults.failCreate) {
        out.error = EACCES;
        return -1;
    }
    errno = 0;
    out.file = dosOpen(out.temp, "wb");
    if (!out.file) out.error = errno ? errno : EACCES;
    return out.file ? 0 : -1;
}

bool replaceWrite(ReplaceFile& out, const void* data, size_t size) {
    if (!out.file || out.failed) return false;
    size_t allowed = size;
    if (FileFaults.writeBudget >= 0 && long(size) > FileFaults.writeBudget)
        allowed = size_t(FileFaults.writeBudget);
    errno = 0;
    size_t written = allowed ? dosWrite(data, 1, allowed, out.file) : 0;
    if (FileFaults.writeBudget >= 0) FileFaults.writeBudget -= long(written);
    // With a budget of 100, a 4096-byte write puts out 100 bytes and counts as ENOSPC; errno is
    // used only when dosWrite itself fell short of what was allowed.
    if (written != size) noteError(out, written < allowed ? errno : ENOSPC);
    return !out.failed;
}

int finishReplace(ReplaceFile& out) {
    if (!out.file) return -1;
    errno = 0;
    bool ok = !out.failed && dosFlush(out.file) == 0;
    // The close stands left of && so that the handle is released even after a failed write or
    // flush.
    ok = dosClose(out.file) == 0 && ok;
    out.file = nullptr;
    if (!ok) noteError(out, errno);
    return ok ? 0 : -1;
}

int renameReplace(ReplaceFile& out) {
    if (out.failed) return -1;
    errno = 0;
    if (!FileFaults.failReplace && dosReplace(out.temp, out.target) == 0) return 0;
    noteError(out, FileFaults.failReplace ? EACCES : errno);
    return -1;
}

int commitReplace(ReplaceFile& out) {
    if (finishReplace(out) == 0 && renameReplace(out) == 0) return 0;
    dosRemove(out.temp);
    return -1;
}

void abandonReplace(ReplaceFile& out) {
    if (out.file) dosClose(out.file);
    out.file = nullptr;
    dosRemove(out.temp);
}
