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

static uint8_t* CmpFileBuffer = nullptr; // one compressed file at a time
static uint8_t* ScreenDecodeBuffer = nullptr;

// On the disc, in the edition's words.
static void fullPath(char* out, size_t size, const char* path) {
    char plain[160];
    std::snprintf(plain, sizeof plain, "%s%s", DriveString, path);
    const char* chosen = editionPath(plain, out, size);
    if (chosen != out) std::snprintf(out, size, "%s", chosen);
}

// Reads at most maxBytes of a file, checked against the disc's manifest (the bytes read when
// they are the whole file); -1 when it cannot be opened.
static long readFile(const char* full, uint8_t* dest, size_t maxBytes) {
    DosFile* f = dosOpen(full, "rb");
    if (!f) return -1;
    size_t n = dosRead(dest, 1, maxBytes, f);
    dosClose(f);
    if (n < maxBytes)
        requireIntactDiscBytes(full, dest, n);
    else
        requireIntactDiscFile(full);
    return long(n);
}

static void checkOverflow(const CmpResult& r) {
    if (r.status == CMP_OVERFLOW) fatalExit("overflow\n");
}

size_t loadCmp(uint8_t* dest, size_t destSize, const char* path) {
    char full[160];
    fullPath(full, sizeof full, path);
    if (!CmpFileBuffer) CmpFileBuffer = new uint8_t[CmpFileLimit];
    long n = readFile(full, CmpFileBuffer, CmpFileLimit);
    if (n < 0) fatalExitf("Could not open file %s\n", full);
    CmpResult r = cmpDecode(dest, destSize, CmpFileBuffer, size_t(n), destSize);
    checkOverflow(r);
    return r.written;
}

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
