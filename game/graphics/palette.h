// Palette buffers, palette files and fades of the hardware colour table.
#pragma once

#include <cstdint>

constexpr int PaletteBytes = 768;

extern uint8_t GamePalette[PaletteBytes];
extern uint8_t ClubPalette[PaletteBytes];
extern uint8_t MenuPalette[PaletteBytes];
extern int FadeLevel;

uint8_t* loadPalette(uint8_t* dest, const char* path, int first, int count);
void blackPalette();
// MenuPalette takes the hole view's colours (64..255 of GamePalette), for a menu screen
// drawn over the round.
void menuTakesViewColours();
void setPaletteRange(uint8_t* dest, const uint8_t* src, int first, int count);
void writePaletteScaled(const uint8_t* palette, int level);
// The menu fades' scaling: from byte 195 on, a product below 100 is sent as 0.
void writeMenuPaletteScaled(const uint8_t* palette, int level);
void waitRetrace();
void fadeIn(const uint8_t* palette);
void fadeOut(const uint8_t* palette);
void fadeOutStep(const uint8_t* palette);
void fadeInMenu(const uint8_t* palette);
void fadeOutMenu(const uint8_t* palette);
