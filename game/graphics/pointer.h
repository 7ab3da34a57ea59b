// The pointer: hit tests, drag limits, drawing it over the display and taking it away.
#pragma once

#include <cstdint>

struct SpriteDesc;
struct MenuArea;

constexpr int PointerWidth = 13;
constexpr int PointerHeight = 20;

int pointerOver(const SpriteDesc& desc, int dx, int dy);
int pointerInRect(const MenuArea& area);
void setDragLimits(const SpriteDesc* descTable, int index);
void showPointer(const uint8_t* image, int x, int y);
void hidePointer(int x, int y);
void savePointerBackground(int x, int y);
