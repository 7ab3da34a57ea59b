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
    if (src)
        std::memcpy(skip + n, src, k);
    else
        std::memset(skip + n, v, k);
    n += k;
}

// Lays the pixel stream out in groups of four bytes, each group placed 4 * skip bytes on from
// the last (past the skip list's end, on the last). Groups after a skip of 1 lie side by
// side, so a run of them is one stretch of the frame; bytes past the frame's end are dropped.
struct GroupWriter {
    uint8_t* frame;
    size_t frameSize;
    const uint8_t* skip; // ends in a 0 after its `skips` entries
    size_t skips, next;
    size_t pos, left; // where the next byte goes; bytes left in the stretch open there

    void openStretch() {
        const uint8_t s = next < skips ? skip[next++] : 0;
        pos = pos - 4 + 4 * size_t(s);
        left = 4;
        if (s == 1)
            for (; skip[next] == 1; next++) left += 4;
    }
    // The next up to `count` bytes that lie side by side: how many, and how many of them
    // fall inside the frame (at frame + pos).
    size_t stretch(size_t count, size_t& inside) {
        if (left == 0) openStretch();
        const size_t m = count < left ? count : left;
        inside = pos >= frameSize ? 0 : frameSize - pos < m ? frameSize - pos : m;
        return m;
    }
    void literal(const uint8_t* src, size_t count) {
        for (size_t m, inside; count > 0; src += m, count -= m, pos += m, left -= m) {
            m = stretch(count, inside);
            if (inside) std::memcpy(frame + pos, src, inside);
        }
    }
    void repeat(uint8_t v, size_t count) {
        for (size_t m, inside; count > 0; count -= m, pos += m, left -= m) {
            m = stretch(count, inside);
            if (inside) std::memset(frame + pos, v, inside);
        }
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
    // The first group goes 4 * skip bytes on from 0, as if one had just ended at 4.
    GroupWriter w = {frame, frameSize, skip, n, 0, 4, 0};
    for (;;) {
        if (at >= size) return -1;
        const uint8_t code = rec[at++];
        if (code == 0) break;
        if (code < 0x80) {
            const size_t avail = size - at < code ? size - at : code;
            w.literal(rec + at, avail);
            at += avail;
            if (avail < code) return -1;
        } else {
            if (at >= size) return -1;
            w.repeat(rec[at++], code & 0x7F);
        }
    }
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
