// Loading CMP pictures and raw files from the disc.
#include "game/graphics/cmp.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/disc_manifest.h"
#include "game/base/edition.h"
#include "game/base/exit.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/sound/cd_audio.h"
#include "pc/dosfile.h"

#include <cstdio>
#include <cstring>

// Turns a path into the edition's full path, reads the file, checks it against the disc manifest
// and expands it with cmpDecode. A file that cannot be opened or a decode that overflows ends in a
// fatal exit, so the loaders return only byte counts. loadCmpKept adds a cache of decoded pictures
// in front of that path, whose entries hold while discManifestResets() is unchanged. The buffers
// are static and allocated on first use, so each loadCmp overwrites the compressed bytes of the
// one before.
static uint8_t* CmpFileBuffer = nullptr; // one compressed file at a time
static uint8_t* ScreenDecodeBuffer = nullptr;

// On the disc, in the edition's words.
static void fullPath(char* out, size_t size, const char* path) {
    char plain[160];
    std::snprintf(plain, sizeof plain, "%s%s", DriveString, path);
    const char* chosen = editionPath(plain, out, size);
    // editionPath may return a pointer other than out, and then its text is copied. When the
    // result is already in out the copy is skipped, since snprintf must not read and write the
    // same buffer.
    if (chosen != out) std::snprintf(out, size, "%s", chosen);
}

// Reads at most maxBytes of a file, checked against the disc's manifest (the bytes read when
// they are the whole file); -1 when it cannot be opened.
static long readFile(const char* full, uint8_t* dest, size_t maxBytes) {
    DosFile* f = dosOpen(full, "rb");
    if (!f) return -1;
    size_t n = dosRead(dest, 1, maxBytes, f);
    dosClose(f);
    // A short read means dest holds the whole file, so those bytes are checked directly. A full
    // buffer may hold only the file's start, so the file is checked by path instead.
    if (n < maxBytes)
        requireIntactDiscBytes(full, dest, n);
    else
        requireIntactDiscFile(full);
    return long(n);
}

// Only an overflow is fatal here. Other statuses pass: decodeCmp returns them, while loadCmp drops
// them and reports the bytes written.
static void checkOverflow(const CmpResult& r) {
    if (r.status == CMP_OVERFLOW) fatalExit("overflow\n");
}

// loadCmp of the file at `full`, the edition's path on the disc.
static size_t loadCmpAt(uint8_t* dest, size_t destSize, const char* full) {
    if (!CmpFileBuffer) CmpFileBuffer = new uint8_t[CmpFileLimit];
    long n = readFile(full, CmpFileBuffer, CmpFileLimit);
    if (n < 0) fatalExitf("Could not open file %s\n", full);
    CmpResult r = cmpDecode(dest, destSize, CmpFileBuffer, size_t(n), destSize);
    checkOverflow(r);
    return r.written;
}

size_t loadCmp(uint8_t* dest, size_t destSize, const char* path) {
    char full[160];
    fullPath(full, sizeof full, path);
    return loadCmpAt(dest, destSize, full);
}

// Pictures loadCmpKept decoded, the last few: a stroke loads its view and the golfer's frame
// sets, most often ones a stroke before loaded too.
constexpr int KeptPathChars = 160;
// An entry matches on path, destSize and discResets together. destSize belongs to the key because
// it also limits how much was decoded.
struct KeptPicture {
    bool kept;
    char path[KeptPathChars];
    size_t destSize, written;
    uint32_t discResets;
    uint32_t lastUse;
};
struct KeptPicturesState {
    uint8_t* bytes; // KeptPictureSlots pictures of KeptPictureBytes, allocated on first use
    KeptPicture slots[KeptPictureSlots];
    uint32_t clock;
};
static KeptPicturesState KeptPictures;

// Only the marks are cleared; the pixel block stays allocated for reuse.
void resetKeptPictures() {
    for (KeptPicture& k : KeptPictures.slots) k.kept = false;
    KeptPictures.clock = 0;
}

static uint8_t* keptBytes(int slot) {
    return KeptPictures.bytes + size_t(slot) * KeptPictureBytes;
}

static int keptSlotFor(const char* full, size_t destSize) {
    for (int i = 0; i < KeptPictureSlots; i++) {
        const KeptPicture& k = KeptPictures.slots[i];
        if (k.kept && k.destSize == destSize && k.discResets == discManifestResets() &&
            std::strcmp(k.path, full) == 0)
            return i;
    }
    return -1;
}

static void keepPicture(const char* full, size_t destSize, const uint8_t* dest, size_t written) {
    if (written > KeptPictureBytes || std::strlen(full) >= KeptPathChars) return;
    if (!KeptPictures.bytes) KeptPictures.bytes = new uint8_t[KeptPictureSlots * KeptPictureBytes];
    int slot = 0;
    for (int i = 0; i < KeptPictureSlots; i++) {
        const KeptPicture& k = KeptPictures.slots[i];
        // An empty slot, or one from before a manifest reset, is taken at once. Otherwise the
        // smallest lastUse loses: with 7, 3, 5 in three valid slots, slot 1 is replaced.
        if (!k.kept || k.discResets != discManifestResets()) {
            slot = i;
            break;
        }
        if (k.lastUse < KeptPictures.slots[slot].lastUse) slot = i;
    }
    KeptPicture& k = KeptPictures.slots[slot];
    std::memcpy(keptBytes(slot), dest, written);
    // This assignment also zeroes path, so the path has to be written after it.
    k = {true, {}, destSize, written, discManifestResets(), ++KeptPictures.clock};
    std::snprintf(k.path, sizeof k.path, "%s", full);
}

size_t loadCmpKept(uint8_t* dest, size_t destSize, const char* path) {
    char full[160];
    fullPath(full, sizeof full, path);
    const int slot = keptSlotFor(full, destSize);
    if (slot < 0) {
        const size_t written = loadCmpAt(dest, destSize, full);
        keepPicture(full, destSize, dest, written);
        return written;
    }
    // A hit needs no file data, but the file must still be on the disc, so a missing one fails
    // with the same message as on a miss.
    if (dosFileSize(full) < 0) fatalExitf("Could not open file %s\n", full);
    KeptPicture& k = KeptPictures.slots[slot];
    std::memcpy(dest, keptBytes(slot), k.written);
    k.lastUse = ++KeptPictures.clock;
    return k.written;
}

// A file longer than maxBytes is cut there without an error, and the count returned is what was
// read.
size_t loadRawFile(const char* path, uint8_t* dest, size_t maxBytes) {
    char full[160];
    fullPath(full, sizeof full, path);
    long n = readFile(full, dest, maxBytes);
    if (n < 0) fatalExitf("%s - no file to open\n", full);
    return size_t(n);
}

int decodeCmp(uint8_t* dest, size_t destSize, const uint8_t* src, size_t srcSize, size_t maxOut) {
    CmpResult r = cmpDecode(dest, destSize, src, srcSize, maxOut);
    checkOverflow(r);
    return r.status;
}

int decodeCmpMapped(uint8_t* dest, size_t destSize, const uint8_t* src, size_t srcSize,
                    size_t maxOut) {
    CmpResult r = cmpDecode(dest, destSize, src, srcSize, maxOut, ScreenArray + ColourMapOffset);
    checkOverflow(r);
    return r.status;
}

// buffer receives the compressed file and needs room for DrawCmpFileBytes. The picture is decoded
// elsewhere and drawn from offset 0, with 0 pixels leaving the display as it was.
void drawCmpToScreen(uint8_t* buffer, const char* path) {
    stopCdAudio();
    char full[160];
    fullPath(full, sizeof full, path);
    long n = readFile(full, buffer, DrawCmpFileBytes);
    if (n < 0) fatalExit("Can not load file.");
    constexpr size_t DisplayBytes = 640 * 480;
    if (!ScreenDecodeBuffer) ScreenDecodeBuffer = new uint8_t[DisplayBytes];
    CmpResult r = cmpDecode(ScreenDecodeBuffer, DisplayBytes, buffer, size_t(n), DisplayBytes);
    checkOverflow(r);
    writeRunMasked(0, ScreenDecodeBuffer, int(r.written));
}
