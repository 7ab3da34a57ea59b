// The display: VESA mode, 64 KB banks through the windows, full-screen copy.
#pragma once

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
// One pixel at display offset through WriteWindow / read back through ReadWindow or WriteWindow.
void putPixel(uint32_t offset, uint8_t colour);
uint8_t readPixel(uint32_t offset);      // through ReadWindow
uint8_t readPixelWrite(uint32_t offset); // through WriteWindow
// A run of bytes at display offset (crossing banks as needed); 0 transparent in the Masked form.
void writeRun(uint32_t offset, const uint8_t* src, int count);
void writeRunMasked(uint32_t offset, const uint8_t* src, int count);
void readRun(uint32_t offset, uint8_t* dest, int count); // through ReadWindow
