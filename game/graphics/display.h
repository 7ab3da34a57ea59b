// The display: VESA mode, 64 KB banks through the windows, full-screen copy.
#pragma once

#include "game/base/config.h"

#include <cstdint>

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 400;
constexpr int ScreenBytes = ScreenWidth * ScreenHeight;
constexpr int BankNone = 50;

extern int CurrentBank;

void setVideoMode(int mode);
void setBank(int bank);
void showScreen(const uint8_t* buffer);
void clearBottomStrip();

// The bank rule: map bank offset >> 16 if it is not CurrentBank.
inline void mapBankFor(uint32_t offset) {
    int bank = int(offset >> 16);
    if (bank != CurrentBank) setBank(bank);
}
// The host bytes behind a window at the video segment while the bank stays mapped: the
// window's 64 KB are one run there, so a pixel is one index. Dropped on every bank or mode set.
struct WindowCache {
    uint32_t window;
    uint8_t* base;
};
extern WindowCache ReadCache, WriteCache;

// The window's host bytes for the mapped bank; null for a window reached byte by byte.
uint8_t* fillWindowCache(WindowCache& c, uint32_t window);
inline uint8_t* windowBase(WindowCache& c, uint32_t window) {
    if (c.base && c.window == window) return c.base;
    return fillWindowCache(c, window);
}

// A pixel through a window that is not one run of host bytes.
void putPixelByAddress(uint32_t offset, uint8_t colour);
uint8_t readPixelByAddress(uint32_t window, uint32_t offset);

// One pixel at display offset through WriteWindow / read back through ReadWindow or WriteWindow.
inline void putPixel(uint32_t offset, uint8_t colour) {
    mapBankFor(offset);
    if (uint8_t* b = windowBase(WriteCache, WriteWindow)) {
        b[offset & 0xFFFF] = colour;
        return;
    }
    putPixelByAddress(offset, colour);
}
inline uint8_t readPixel(uint32_t offset) {
    mapBankFor(offset);
    if (const uint8_t* b = windowBase(ReadCache, ReadWindow)) return b[offset & 0xFFFF];
    return readPixelByAddress(ReadWindow, offset);
}
inline uint8_t readPixelWrite(uint32_t offset) {
    mapBankFor(offset);
    if (const uint8_t* b = windowBase(WriteCache, WriteWindow)) return b[offset & 0xFFFF];
    return readPixelByAddress(WriteWindow, offset);
}
// A run of bytes at display offset (crossing banks as needed); 0 transparent in the Masked form.
void writeRun(uint32_t offset, const uint8_t* src, int count);
void writeRunMasked(uint32_t offset, const uint8_t* src, int count);
void readRun(uint32_t offset, uint8_t* dest, int count); // through ReadWindow
