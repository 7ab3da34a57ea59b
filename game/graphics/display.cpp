// Display memory through the VESA windows, one 64 KB bank at a time.
#include "game/graphics/display.h"
#include "game/graphics/display_span.h"

#include "game/base/config.h"
#include "pc/memory.h"
#include "pc/regs.h"

#include <cstring>

// Reaches display memory bank by bank: offset >> 16 picks the bank, the low 16 bits the place in
// the window. Runs are split at bank edges, with each piece's bank mapped before its copy.
// CurrentBank and the window caches describe the present mapping, so setBank and setVideoMode
// update both. The ByAddress calls map nothing and need the bank mapped beforehand.
int CurrentBank = BankNone;

constexpr uint32_t VideoSegmentStart = 0xA0000;
WindowCache ReadCache, WriteCache;

static void dropWindowCaches() {
    ReadCache.base = WriteCache.base = nullptr;
}

uint8_t* fillWindowCache(WindowCache& c, uint32_t window) {
    // Any other window stays uncached, and the null sends putPixel to putPixelByAddress.
    if (window != VideoSegmentStart) return nullptr;
    c = {window, pcLinear(window)};
    return c.base;
}

void setVideoMode(int mode) {
    PcRegs r;
    r.ax = 0x4F02;
    r.bx = uint16_t(mode);
    pcInt(0x10, r);
    // No offset in 640 x 480 gives bank 50, so the next access maps its bank afresh.
    CurrentBank = BankNone;
    dropWindowCaches();
}

void setBank(int bank) {
    // Both windows move together, so reads and writes reach the same bank.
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

// The byte of display offset in a window, its bank mapped.
static uint8_t* windowAt(uint32_t window, uint32_t offset) {
    return pcLinear(window + (offset & 0xFFFF));
}

void putPixelByAddress(uint32_t offset, uint8_t colour) {
    *windowAt(WriteWindow, offset) = colour;
}

uint8_t readPixelByAddress(uint32_t window, uint32_t offset) {
    return *windowAt(window, offset);
}

void writeRun(uint32_t offset, const uint8_t* src, int count) {
    eachBankPiece(offset, count, [&](uint32_t o, int at, int n) {
        std::memcpy(windowAt(WriteWindow, o), src + at, size_t(n));
    });
}

void writeRunMasked(uint32_t offset, const uint8_t* src, int count) {
    eachBankPiece(offset, count, [&](uint32_t o, int at, int n) {
        uint8_t* d = windowAt(WriteWindow, o);
        for (int i = 0; i < n; i++)
            if (src[at + i]) d[i] = src[at + i];
    });
}

void readRun(uint32_t offset, uint8_t* dest, int count) {
    eachBankPiece(offset, count, [&](uint32_t o, int at, int n) {
        std::memcpy(dest + at, windowAt(ReadWindow, o), size_t(n));
    });
}

void showScreen(const uint8_t* buffer) {
    for (int bank = 0; bank < 3; bank++) {
        if (bank != CurrentBank) setBank(bank);
        std::memcpy(pcLinear(WriteWindow), buffer + bank * 65536, 65536);
    }
    if (CurrentBank != 3) setBank(3);
    // Bank 3 is partial: 3 * 65536 + 59392 = 256000 = 640 * 400.
    std::memcpy(pcLinear(WriteWindow), buffer + 3 * 65536, 59392);
}

void clearBottomStrip() {
    if (VideoMode != 257) return;
    static const uint8_t Zero[640] = {};
    for (int line = 400; line < 480; line++) writeRun(uint32_t(line) * 640, Zero, 640);
}
