#include "game/roster/file_replace.h"

#include "pc/dosfile.h"

#include <cstdio>
#include <cstring>

FileFaultsRec FileFaults = {-1, false, false};

void resetFileFaults() {
    FileFaults = {-1, false, false};
}

// "NAME.EXT" -> "NAME.TMP" in the same folder.
static void tempNameFor(const char* target, char* out, size_t size) {
    std::snprintf(out, size, "%s", target);
    char* slash = std::strrchr(out, '\\');
    char* dot = std::strrchr(slash ? slash : out, '.');
    size_t base = dot ? size_t(dot - out) : std::strlen(out);
    std::snprintf(out + base, size - base, ".TMP");
}

int beginReplace(ReplaceFile& out, const char* target) {
    std::memset(&out, 0, sizeof out);
    std::snprintf(out.target, sizeof out.target, "%s", target);
    tempNameFor(target, out.temp, sizeof out.temp);
    if (FileFaults.failCreate) return -1;
    out.file = dosOpen(out.temp, "wb");
    return out.file ? 0 : -1;
}

bool replaceWrite(ReplaceFile& out, const void* data, size_t size) {
    if (!out.file || out.failed) return false;
    size_t allowed = size;
    if (FileFaults.writeBudget >= 0 && long(size) > FileFaults.writeBudget)
        allowed = size_t(FileFaults.writeBudget);
    size_t written = allowed ? dosWrite(data, 1, allowed, out.file) : 0;
    if (FileFaults.writeBudget >= 0) FileFaults.writeBudget -= long(written);
    if (written != size) out.failed = true;
    return !out.failed;
}

int finishReplace(ReplaceFile& out) {
    if (!out.file) return -1;
    bool ok = !out.failed && dosFlush(out.file) == 0;
    ok = dosClose(out.file) == 0 && ok;
    out.file = nullptr;
    if (!ok) out.failed = true;
    return ok ? 0 : -1;
}

int renameReplace(ReplaceFile& out) {
    if (out.failed || FileFaults.failReplace) return -1;
    return dosReplace(out.temp, out.target) == 0 ? 0 : -1;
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
