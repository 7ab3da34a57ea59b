// Display memory through the VESA windows, one 64 KB bank at a time.
#include "game/graphics/display.h"

#include "game/base/config.h"
#include "pc/memory.h"
#include "pc/regs.h"

#include <cstring>

int CurrentBank = BankNone;

// The host bytes behind a window at the video segment while the bank stays mapped: the
// window's 64 KB are one run there, so a pixel is one index. Dropped on every bank or mode set.
struct WindowCache {
    uint32_t window;
    uint8_t* base;
};
constexpr uint32_t VideoSegmentStart = 0xA0000;
static WindowCache ReadCache, WriteCache;

static void dropWindowCaches() {
    ReadCache.base = WriteCache.base = nullptr;
}

static uint8_t* windowBase(WindowCache& c, uint32_t window) {
    if (c.base && c.window == window) return c.base;
    if (window != VideoSegmentStart) return nullptr;
    c = {window, pcLinear(window)};
    return c.base;
}

void setVideoMode(int mode) {
    PcRegs r;
    r.ax = 0x4F02;
    r.bx = uint16_t(mode);
    pcInt(0x10, r);
    CurrentBank = BankNone;
    dropWindowCaches();
}

void setBank(int bank) {
    for (uint16_t window = 0; window < 2; window++) {
        PcRegs r;
        r.ax = 0x4F05;
        r.bx = window;
        r.dx = uint16_t(uint32_t(bank) * uint32_t(BankFactor)); // 16 bits: any "page" value wraps
        pcInt(0x10, r);
    }
    CurrentBank = bank;
    dropWindowCaches();
}

static uint8_t* writeAt(uint32_t offset) {
    return pcLinear(WriteWindow + (offset & 0xFFFF));
}
static uint8_t* readAt(uint32_t offset) {
    return pcLinear(ReadWindow + (offset & 0xFFFF));
}

void putPixel(uint32_t offset, uint8_t colour) {
    mapBankFor(offset);
    if (uint8_t* b = windowBase(WriteCache, WriteWindow)) {
        b[offset & 0xFFFF] = colour;
        return;
    }
    *writeAt(offset) = colour;
}

uint8_t readPixel(uint32_t offset) {
    mapBankFor(offset);
    if (const uint8_t* b = windowBase(ReadCache, ReadWindow)) return b[offset & 0xFFFF];
    return *readAt(offset);
}

uint8_t readPixelWrite(uint32_t offset) {
    mapBankFor(offset);
    if (const uint8_t* b = windowBase(WriteCache, WriteWindow)) return b[offset & 0xFFFF];
    return *writeAt(offset);
}

// Splits [offset, offset + count) at bank edges.
template <typename Fn> static void eachBankPiece(uint32_t offset, int count, Fn fn) {
    int done = 0;
    while (done < count) {
        uint32_t o = offset + uint32_t(done);
        int room = int(0x10000 - (o & 0xFFFF));
        int n = count - done < room ? count - done : room;
        mapBankFor(o);
        fn(o, done, n);
        done += n;
    }
}

void writeRun(uint32_t offset, const uint8_t* src, int count) {
    eachBankPiece(offset, count,
                  [&](uint32_t o, int at, int n) { std::memcpy(writeAt(o), src + at, size_t(n)); });
}

void writeRunMasked(uint32_t offset, const uint8_t* src, int count) {
    eachBankPiece(offset, count, [&](uint32_t o, int at, int n) {
        uint8_t* d = writeAt(o);
        for (int i = 0; i < n; i++)
            if (src[at + i]) d[i] = src[at + i];
    });
}

void readRun(uint32_t offset, uint8_t* dest, int count) {
    eachBankPiece(offset, count,
                  [&](uint32_t o, int at, int n) { std::memcpy(dest + at, readAt(o), size_t(n)); });
}

void showScreen(const uint8_t* buffer) {
    for (int bank = 0; bank < 3; bank++) {
        if (bank != CurrentBank) setBank(bank);
        std::memcpy(pcLinear(WriteWindow), buffer + bank * 65536, 65536);
    }
    if (CurrentBank != 3) setBank(3);
    std::memcpy(pcLinear(WriteWindow), buffer + 3 * 65536, 59392);
}

void clearBottomStrip() {
    if (VideoMode != 257) return;
    static const uint8_t Zero[640] = {};
    for (int line = 400; line < 480; line++) writeRun(uint32_t(line) * 640, Zero, 640);
}
