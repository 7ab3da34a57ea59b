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

// The film being shown: its file, the length of its next record, the pixel under the dot.
struct FlybyState {
    DosFile* file = nullptr;
    int recordLength = 0;
    uint8_t dotUnder = 0;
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
    uint8_t len[2] = {0, 0};
    dosRead(len, 1, 2, Flyby.file);
    std::memcpy(recordBuffer(), len, 2);
    Flyby.recordLength = int16_t(uint16_t(len[0] | len[1] << 8));
}

// Appends up to `count` bytes (all `v`, or `src` when given) to the skip list, as far as
// `limit` lets it grow.
static void pushSkips(uint8_t* skip, size_t& n, size_t limit, const uint8_t* src, uint8_t v,
                      size_t count) {
    const size_t room = n < limit ? limit - n : 0;
    const size_t k = count < room ? count : room;
    for (size_t i = 0; i < k; i++) skip[n + i] = src ? src[i] : v;
    n += k;
}

// The pixel stream is expanded into a chunk first, then laid out in groups of four bytes,
// each group placed 4 * skip bytes on from the last.
constexpr size_t StreamChunk = 4096, StreamBlock = 16, LongestCode = 127;
static uint8_t Stream[StreamChunk + LongestCode + StreamBlock];

struct GroupWriter {
    uint8_t* frame;
    size_t frameSize;
    const uint8_t* skip;
    size_t skips, next, pos, held;

    void startGroup() {
        const uint8_t s = next < skips ? skip[next++] : 0;
        pos += 4 * size_t(s);
    }
    void group(const uint8_t* g, size_t bytes) {
        startGroup();
        if (pos + 4 <= frameSize && bytes == 4) {
            std::memcpy(frame + pos, g, 4);
            return;
        }
        for (size_t j = 0; j < bytes; j++)
            if (pos + j < frameSize) frame[pos + j] = g[j];
    }
    // Lays out the whole groups held; the last, partial one too at the stream's end.
    void flush(bool last) {
        size_t k = 0;
        for (; k + 4 <= held; k += 4) group(Stream + k, 4);
        const size_t rest = held - k;
        if (last) {
            if (rest) group(Stream + k, rest);
            held = 0;
            return;
        }
        std::memmove(Stream, Stream + k, rest);
        held = rest;
    }
    void literal(const uint8_t* src, size_t count, bool roomToRead) {
        if (roomToRead)
            for (size_t j = 0; j < count; j += StreamBlock)
                std::memcpy(Stream + held + j, src + j, StreamBlock);
        else
            std::memcpy(Stream + held, src, count);
        held += count;
        if (held >= StreamChunk) flush(false);
    }
    void repeat(uint8_t v, size_t count) {
        for (size_t j = 0; j < count; j += StreamBlock)
            std::memset(Stream + held + j, v, StreamBlock);
        held += count;
        if (held >= StreamChunk) flush(false);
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
            pushSkips(skip, n, limit, rec + at, 0, avail);
            at += avail;
            if (avail < code) return -1;
        } else if (code < 0xC0) {
            if (at >= size) return -1;
            pushSkips(skip, n, limit, nullptr, rec[at++], code & 0x3F);
        } else {
            pushSkips(skip, n, limit, nullptr, 1, code & 0x3F);
        }
    }
    skip[n] = 0;
    GroupWriter w = {frame, frameSize, skip, n, 0, 0, 0};
    for (;;) {
        if (at >= size) {
            w.flush(true);
            return -1;
        }
        const uint8_t code = rec[at++];
        if (code == 0) break;
        if (code < 0x80) {
            const size_t avail = size - at < code ? size - at : code;
            w.literal(rec + at, avail, size - at >= LongestCode + StreamBlock);
            at += avail;
            if (avail < code) {
                w.flush(true);
                return -1;
            }
        } else {
            if (at >= size) {
                w.flush(true);
                return -1;
            }
            const uint8_t v = rec[at++];
            w.repeat(v, code & 0x7F);
        }
    }
    w.flush(true);
    return int(at);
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
    if (k >= 0 && k <= 124) {
        if (k == 0)
            drawPicture(FlybyBorder, FlybyBorderX, FlybyBorderY, FlybyBorderW, FlybyBorderH, 0);
        uint8_t* rec = recordBuffer();
        const int len =
            Flyby.recordLength > 0 && Flyby.recordLength <= 32767 ? Flyby.recordLength : 0;
        const size_t got = len ? dosRead(rec, 1, size_t(len), Flyby.file) : 0;
        ensureWorkBuffers();
        decodeFlyoverRecord(rec, got, FlybyFrame, FlybyFrameW * FlybyFrameH,
                            workRegion(FlyoverDecodeRegion), size_t(FlyoverDecodeRegion.size));
        syncDisplay();
        for (int r = 0; r < FlybyFrameH; r++)
            writeRun(uint32_t((FlybyFrameY + r) * ScreenWidth + FlybyFrameX),
                     FlybyFrame + r * FlybyFrameW, FlybyFrameW);
        if (got >= 2) Flyby.recordLength = int16_t(uint16_t(rec[got - 2] | rec[got - 1] << 8));
        dotAt(trail[k]);
    } else if (k >= 125 && k <= 399) {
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
