// Cutting a run of pixels on one display line to the 640 x 400 picture.
#pragma once

#include "game/graphics/display.h"

#include <cstdint>

struct DisplaySpan {
    uint32_t offset; // display offset of the first pixel kept
    int skip;        // pixels cut at the left
    int count;       // pixels kept (0: none)
};

// The part of the run (x, y) .. (x + width - 1, y) that lies on the display.
inline DisplaySpan clipToDisplay(int x, int y, int width) {
    DisplaySpan s{0, 0, 0};
    if (y < 0 || y >= ScreenHeight || width <= 0) return s;
    int first = x < 0 ? 0 : x;
    int end = x + width > ScreenWidth ? ScreenWidth : x + width;
    if (first >= end) return s;
    s.offset = uint32_t(y) * ScreenWidth + uint32_t(first);
    s.skip = first - x;
    s.count = end - first;
    return s;
}

// Splits [offset, offset + count) at bank edges: fn(piece offset, pixels before it, pixels),
// each piece's bank mapped first.
template <typename Fn> inline void eachBankPiece(uint32_t offset, int count, Fn fn) {
    int done = 0;
    while (done < count) {
        const uint32_t o = offset + uint32_t(done);
        const int room = int(0x10000 - (o & 0xFFFF));
        const int n = count - done < room ? count - done : room;
        mapBankFor(o);
        fn(o, done, n);
        done += n;
    }
}

// One bank's piece of a run: pixel i is read through ReadWindow (read) or WriteWindow
// (readWrite) and written through WriteWindow. HostPiece when both windows are host bytes,
// BankedPiece (pixel calls) otherwise.
struct HostPiece {
    const uint8_t* readBytes;
    uint8_t* writeBytes;
    uint8_t read(int i) const { return readBytes[i]; }
    uint8_t readWrite(int i) const { return writeBytes[i]; }
    void put(int i, uint8_t colour) const { writeBytes[i] = colour; }
};
struct BankedPiece {
    uint32_t offset;
    uint8_t read(int i) const { return readPixel(offset + uint32_t(i)); }
    uint8_t readWrite(int i) const { return readPixelWrite(offset + uint32_t(i)); }
    void put(int i, uint8_t colour) const { putPixel(offset + uint32_t(i), colour); }
};

// Calls fn(pixels before the piece, pixels, piece) for each bank's piece of a display run. A
// run whose first and last pixels are read or written maps the banks pixel calls would.
template <typename Fn> inline void eachWindowPiece(uint32_t offset, int count, Fn fn) {
    eachBankPiece(offset, count, [&](uint32_t o, int at, int n) {
        const uint8_t* r = windowBase(ReadCache, ReadWindow);
        uint8_t* w = windowBase(WriteCache, WriteWindow);
        if (r && w)
            fn(at, n, HostPiece{r + (o & 0xFFFF), w + (o & 0xFFFF)});
        else
            fn(at, n, BankedPiece{o});
    });
}
