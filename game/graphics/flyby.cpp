#include "game/graphics/flyby.h"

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
    uint8_t len[2] = {0, 0};
    dosRead(len, 1, 2, Flyby.file);
    std::memcpy(recordBuffer(), len, 2);
    Flyby.recordLength = int16_t(uint16_t(len[0] | len[1] << 8));
}

int decodeFlyoverRecord(const uint8_t* rec, size_t size, uint8_t* frame, size_t frameSize,
                        uint8_t* skip, size_t cap) {
    size_t at = 0, n = 0;
    for (;;) {
        if (at >= size) return -1;
        const uint8_t code = rec[at++];
        if (code == 0) break;
        if (code < 0x80) {
            for (int i = 0; i < code; i++) {
                if (at >= size) return -1;
                const uint8_t v = rec[at++];
                if (n < cap - 1) skip[n++] = v;
            }
        } else if (code < 0xC0) {
            if (at >= size) return -1;
            const uint8_t v = rec[at++];
            for (int i = 0; i < (code & 0x3F); i++)
                if (n < cap - 1) skip[n++] = v;
        } else {
            for (int i = 0; i < (code & 0x3F); i++)
                if (n < cap - 1) skip[n++] = 1;
        }
    }
    skip[n] = 0;
    size_t next = 0, pos = 0;
    int g = 0;
    auto put = [&](uint8_t v) {
        if (g == 0) {
            const uint8_t s = next < n ? skip[next++] : 0;
            pos += 4 * size_t(s);
        }
        if (pos + size_t(g) < frameSize) frame[pos + size_t(g)] = v;
        g = (g + 1) & 3;
    };
    for (;;) {
        if (at >= size) return -1;
        const uint8_t code = rec[at++];
        if (code == 0) break;
        if (code < 0x80) {
            for (int i = 0; i < code; i++) {
                if (at >= size) return -1;
                put(rec[at++]);
            }
        } else {
            if (at >= size) return -1;
            const uint8_t v = rec[at++];
            for (int i = 0; i < (code & 0x7F); i++) put(v);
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
