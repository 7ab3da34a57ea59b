#include "game/graphics/flyby.h"
#include "game/base/disc_manifest.h"

#include <cstdio>
#include <cstring>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/work_regions.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/sprite.h"
#include "pc/dosfile.h"

uint8_t FlybyFrame[FlybyFrameBytes];
static uint8_t FlybyBorder[FlybyBorderW * FlybyBorderH];

// The film being shown: its file, the length of its next record, the pixel under the dot;
// the frames shown in turn from its start, and whether the file is behind them (frames taken
// from the film memo).
struct FlybyState {
    DosFile* file = nullptr;
    int recordLength = 0;
    uint8_t dotUnder = 0;
    int shown = 0;
    bool fileBehind = false;
    bool memoised = false; // the memo holds frames of this film
};
static FlybyState Flyby;

static void resetFlyby() {
    Flyby = FlybyState{};
}
// Records are read here when golf.cfg gave no fly-over buffer.
static uint8_t OwnRecord[32768];

bool flyoverOpen() {
    return Flyby.file != nullptr;
}

static uint8_t* recordBuffer() {
    return FlybyBuffer ? FlybyBuffer : OwnRecord;
}

// The frames of the last film decoded, each as it followed from the one before: a hole's
// film is shown again for every tee shot. Every frame shown takes the film's next record,
// so the n-th frame since the film opened is always the same. Kept while the disc's manifest
// holds.
constexpr size_t FilmFrameBytes = FlybyFilmFrameBytes;
constexpr int FilmPathChars = 80;
struct FilmMemo {
    uint8_t* frames; // FlybyFilmFrames frames, allocated on first use
    char path[FilmPathChars];
    uint32_t discResets;
    int kept; // frames 0..kept-1
    long offsetAfter[FlybyFilmFrames];
    int recordLengthAfter[FlybyFilmFrames];
};
static FilmMemo Film;

// Starts showing the film at `path` from its first frame.
static void startFilm(const char* path) {
    Flyby.shown = 0;
    Flyby.fileBehind = false;
    Flyby.memoised = Film.kept > 0 && Film.discResets == discManifestResets() &&
                     std::strcmp(Film.path, path) == 0;
    if (Flyby.memoised || std::strlen(path) >= sizeof Film.path) return;
    if (!Film.frames) Film.frames = new uint8_t[FlybyFilmFrames * FilmFrameBytes];
    std::snprintf(Film.path, sizeof Film.path, "%s", path);
    Film.discResets = discManifestResets();
    Film.kept = 0;
    Flyby.memoised = true;
}

// The next frame into FlybyFrame from the memo, when it holds it.
static bool frameFromMemo() {
    const int n = Flyby.shown;
    if (!Flyby.memoised || n >= Film.kept) return false;
    std::memcpy(FlybyFrame, Film.frames + size_t(n) * FilmFrameBytes, FilmFrameBytes);
    Flyby.recordLength = Film.recordLengthAfter[n];
    Flyby.fileBehind = true;
    Flyby.shown++;
    return true;
}

// The next frame read and decoded from the film, and kept when it follows the memo's last.
static void frameFromFilm() {
    const int n = Flyby.shown;
    // After frames from the memo the file still stands where the last record read ended.
    if (Flyby.fileBehind) dosSeek(Flyby.file, Film.offsetAfter[n - 1], 0);
    Flyby.fileBehind = false;
    uint8_t* rec = recordBuffer();
    const int len = Flyby.recordLength > 0 && Flyby.recordLength <= 32767 ? Flyby.recordLength : 0;
    const size_t got = len ? dosRead(rec, 1, size_t(len), Flyby.file) : 0;
    ensureWorkBuffers();
    decodeFlyoverRecord(rec, got, FlybyFrame, FilmFrameBytes, workRegion(FlyoverDecodeRegion),
                        size_t(FlyoverDecodeRegion.size));
    if (got >= 2) Flyby.recordLength = int16_t(uint16_t(rec[got - 2] | rec[got - 1] << 8));
    const bool whole = len > 0 && got == size_t(len);
    if (Flyby.memoised && whole && n == Film.kept && n < FlybyFilmFrames) {
        std::memcpy(Film.frames + size_t(n) * FilmFrameBytes, FlybyFrame, FilmFrameBytes);
        Film.offsetAfter[n] = dosTell(Flyby.file);
        Film.recordLengthAfter[n] = Flyby.recordLength;
        Film.kept++;
    } else {
        Flyby.memoised = false; // the frames after a short record are not kept
    }
    Flyby.shown++;
}

void openFlyover(int hole) {
    if (!FlybyAvailable) return;
    if (Flyby.file) {
        dosClose(Flyby.file);
        Flyby.file = nullptr;
    }
    char tail[64], path[80];
    std::snprintf(tail, sizeof tail, FlybyFramePath, hole);
    std::snprintf(path, sizeof path, "%s%s", DriveString, tail);
    if (dosFileSize(path) < 0) {
        FlybyAvailable = false;
        return;
    }
    loadRawFile(tail, FlybyFrame, FlybyFrameBytes);
    loadCmp(FlybyBorder, sizeof FlybyBorder, "\\golf\\data\\graphics\\flybor.cmp");
    std::snprintf(tail, sizeof tail, FlybyFilmPath, hole);
    std::snprintf(path, sizeof path, "%s%s", DriveString, tail);
    Flyby.file = dosOpen(path, "rb");
    if (!Flyby.file) {
        FlybyAvailable = false;
        return;
    }
    requireIntactDiscFile(path);
    startFilm(path);
    uint8_t len[2] = {0, 0};
    dosRead(len, 1, 2, Flyby.file);
    std::memcpy(recordBuffer(), len, 2);
    Flyby.recordLength = int16_t(uint16_t(len[0] | len[1] << 8));
}

// Appends up to `count` bytes (all `v`, or `src` when given) to the skip list, as far as
// `limit` lets it grow; returns the list's new length.
static size_t pushSkips(uint8_t* skip, size_t n, size_t limit, const uint8_t* src, uint8_t v,
                        size_t count) {
    const size_t room = n < limit ? limit - n : 0;
    uint8_t* const to = skip + n;
    const size_t k = count < room ? count : room;
    if (src)
        for (size_t i = 0; i < k; i++) to[i] = src[i];
    else
        for (size_t i = 0; i < k; i++) to[i] = v;
    return n + k;
}

// The pixel stream is expanded into a chunk first, then laid out in groups of four bytes,
// each group placed 4 * skip bytes on from the last (past the skip list's end, on the last);
// bytes past the frame's end are dropped.
constexpr size_t StreamChunk = 4096, StreamBlock = 16, LongestCode = 127;
static uint8_t Stream[StreamChunk + LongestCode + StreamBlock];

// A group of `bytes` at `pos`, as far as it lies inside the frame.
static void putClipped(uint8_t* frame, size_t frameSize, size_t pos, const uint8_t* g,
                       size_t bytes) {
    for (size_t j = 0; j < bytes; j++)
        if (pos + j < frameSize) frame[pos + j] = g[j];
}

// Appends a literal or a repeat to the `held` bytes in Stream in whole blocks, at least one
// (the literal's source must have room to read that far); returns the bytes held after it.
static size_t appendLiteral(size_t held, const uint8_t* src, size_t count) {
    size_t j = 0;
    do std::memcpy(Stream + held + j, src + j, StreamBlock);
    while ((j += StreamBlock) < count);
    return held + count;
}
static size_t appendRepeat(size_t held, uint8_t v, size_t count) {
    const uint64_t eight = v * 0x0101010101010101u;
    size_t j = 0;
    do {
        std::memcpy(Stream + held + j, &eight, 8);
        std::memcpy(Stream + held + j + 8, &eight, 8);
    } while ((j += StreamBlock) < count);
    return held + count;
}

struct GroupWriter {
    uint8_t* frame;
    size_t frameSize;
    const uint8_t* skip;
    size_t skips, next, pos;

    // Lays out the whole groups of the `held` bytes in Stream, and the last, partial one too
    // at the stream's end; returns the bytes left over, moved to Stream's start.
    size_t flush(size_t held, bool last) {
        // Kept in locals: a byte written to the frame could alias any field.
        uint8_t* const f = frame;
        const size_t size = frameSize;
        size_t at = pos, entry = next;
        const size_t groups = held / 4, rest = held % 4;
        const size_t listed = skips - entry < groups ? skips - entry : groups;
        const uint8_t* g = Stream;
        for (const uint8_t* s = skip + entry; g < Stream + 4 * listed; g += 4) {
            at += 4 * size_t(*s++);
            if (at + 4 <= size) [[likely]]
                std::memcpy(f + at, g, 4);
            else
                putClipped(f, size, at, g, 4);
        }
        entry += listed;
        for (; g < Stream + 4 * groups; g += 4) putClipped(f, size, at, g, 4);
        size_t left = rest;
        if (last && rest) {
            if (entry < skips) at += 4 * size_t(skip[entry++]);
            putClipped(f, size, at, g, rest);
            left = 0;
        }
        pos = at, next = entry;
        std::memmove(Stream, g, left);
        return left;
    }
};

int decodeFlyoverRecord(const uint8_t* rec, size_t size, uint8_t* frame, size_t frameSize,
                        uint8_t* skip, size_t cap) {
    size_t at = 0, n = 0;
    const size_t limit = cap - 1;
    for (;;) {
        if (at >= size) return -1;
        const uint8_t code = rec[at++];
        if (code == 0) break;
        if (code < 0x80) {
            const size_t avail = size - at < code ? size - at : code;
            n = pushSkips(skip, n, limit, rec + at, 0, avail);
            at += avail;
            if (avail < code) return -1;
        } else if (code < 0xC0) {
            if (at >= size) return -1;
            n = pushSkips(skip, n, limit, nullptr, rec[at++], code & 0x3F);
        } else {
            n = pushSkips(skip, n, limit, nullptr, 1, code & 0x3F);
        }
    }
    skip[n] = 0;
    GroupWriter w = {frame, frameSize, skip, n, 0, 0};
    size_t held = 0;
    // Codes that start this far from the record's end lie inside it whole, with room to read
    // whole blocks: those need no checks of its end.
    constexpr size_t Margin = 2 + LongestCode + StreamBlock;
    const size_t unchecked = size > Margin ? size - Margin : 0;
    while (at < unchecked) {
        const uint8_t code = rec[at];
        if (code == 0) break;
        at++;
        if (code < 0x80) {
            held = appendLiteral(held, rec + at, code);
            at += code;
        } else {
            held = appendRepeat(held, rec[at++], code & 0x7F);
        }
        if (held >= StreamChunk) held = w.flush(held, false);
    }
    int used = -1;
    while (at < size) {
        const uint8_t code = rec[at++];
        if (code == 0) {
            used = int(at);
            break;
        }
        if (code < 0x80) {
            const size_t avail = size - at < code ? size - at : code;
            if (size - at >= LongestCode + StreamBlock) {
                held = appendLiteral(held, rec + at, avail);
            } else {
                std::memcpy(Stream + held, rec + at, avail);
                held += avail;
            }
            at += avail;
            if (avail < code) break;
        } else {
            if (at >= size) break;
            held = appendRepeat(held, rec[at++], code & 0x7F);
        }
        if (held >= StreamChunk) held = w.flush(held, false);
    }
    w.flush(held, true);
    return used;
}

static void syncDisplay() {
    waitRetrace();
}

static void dotAt(int32_t v) {
    const uint32_t x = FlybyFrameX + uint32_t(v & 255), y = FlybyFrameY + uint32_t(v >> 8 & 255);
    if (x >= ScreenWidth || y >= ScreenHeight) return;
    const uint32_t o = y * ScreenWidth + x;
    Flyby.dotUnder = readPixel(o);
    putPixel(o, 32);
}

void showFlyoverFrame(int k, const int32_t* trail) {
    if (!FlybyAvailable || !Flyby.file) return;
    if (k >= 0 && k < FlybyFilmFrames) {
        if (k == 0)
            drawPicture(FlybyBorder, FlybyBorderX, FlybyBorderY, FlybyBorderW, FlybyBorderH, 0);
        if (!frameFromMemo()) frameFromFilm();
        syncDisplay();
        for (int r = 0; r < FlybyFrameH; r++)
            writeRun(uint32_t((FlybyFrameY + r) * ScreenWidth + FlybyFrameX),
                     FlybyFrame + r * FlybyFrameW, FlybyFrameW);
        dotAt(trail[k]);
    } else if (k >= FlybyFilmFrames && k < FlybyDotSteps) {
        syncDisplay();
        const int32_t v = trail[k - 1];
        const uint32_t x = FlybyFrameX + uint32_t(v & 255),
                       y = FlybyFrameY + uint32_t(v >> 8 & 255);
        if (x < ScreenWidth && y < ScreenHeight) putPixel(y * ScreenWidth + x, Flyby.dotUnder);
        dotAt(trail[k]);
    }
}

void closeFlyover() {
    if (!FlybyAvailable) return;
    dosCloseAll();
    resetFlyby();
}
