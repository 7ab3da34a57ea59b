/*
 * Tests the pointer against rectangles and draws it over the display. The hit tests read the
 * shared pointer position and button state and leave their finding in PointerInside. Drawing keeps
 * the covered pixels in a single buffer, so each showPointer needs a hidePointer at the same x and
 * y before the next one.
 */
#include "game/graphics/pointer.h"

#include "game/base/input.h"
#include "game/graphics/display.h"
#include "game/graphics/menu_area.h"
#include "game/graphics/sprite.h"

static uint8_t PointerSave[PointerWidth * PointerHeight];

// The edges do not count: x 100 with w 20 is hit from 101 to 119. A result of 0 means outside or
// no matching button; PointerInside tells which.
static int hitResult(int x, int y, int w, int h) {
    PointerInside = x < PointerX && PointerX < x + w && y < PointerY && PointerY < y + h;
    if (!PointerInside) return 0;
    return ButtonState == 1 ? 1 : ButtonState == 2 ? 2 : 0;
}

// dx and dy take the place of the descriptor's own origin.
int pointerOver(const SpriteDesc& d, int dx, int dy) {
    return hitResult(dx + d.offsetX, dy + d.offsetY, d.width, d.height);
}

int pointerInRect(const MenuArea& a) {
    return hitResult(a.x, a.y, a.width, a.height);
}

// An area 100 wide starting at 50 lets the drag run from 50 to 135.
void setDragLimits(const SpriteDesc* table, int index) {
    const SpriteDesc& d = table[index];
    DragMinX = d.originX + d.areaX;
    DragMaxX = DragMinX + d.areaWidth - 15;
    DragMinY = d.originY + d.areaY;
    DragMaxY = DragMinY + d.areaHeight - 15;
}

// The pointer's rectangle, cut to the display (the pointer may stand at its right or bottom edge).
static bool onDisplay(int x, int y, int col, int row) {
    return x + col >= 0 && x + col < ScreenWidth && y + row >= 0 && y + row < ScreenHeight;
}

// Call it after onDisplay has agreed, as a negative position would wrap in the unsigned result.
static uint32_t at(int x, int y, int col, int row) {
    return uint32_t((y + row) * ScreenWidth + x + col);
}

// Refreshes the saved pixels without drawing, so a later hidePointer puts back what is on the
// display now.
void savePointerBackground(int x, int y) {
    for (int row = 0; row < PointerHeight; row++)
        for (int col = 0; col < PointerWidth; col++)
            if (onDisplay(x, y, col, row))
                PointerSave[row * PointerWidth + col] = readPixelWrite(at(x, y, col, row));
}

void showPointer(const uint8_t* image, int x, int y) {
    for (int row = 0; row < PointerHeight; row++)
        for (int col = 0; col < PointerWidth; col++)
            if (onDisplay(x, y, col, row))
                PointerSave[row * PointerWidth + col] = readPixel(at(x, y, col, row));
    for (int row = 0; row < PointerHeight; row++)
        for (int col = 0; col < PointerWidth; col++) {
            // Colour 0 of the image is transparent.
            uint8_t c = image[row * PointerWidth + col];
            if (c && onDisplay(x, y, col, row)) putPixel(at(x, y, col, row), c);
        }
}

// Puts back the whole rectangle, also under transparent pixels, so anything drawn there since the
// save is lost.
void hidePointer(int x, int y) {
    for (int row = 0; row < PointerHeight; row++)
        for (int col = 0; col < PointerWidth; col++)
            if (onDisplay(x, y, col, row))
                putPixel(at(x, y, col, row), PointerSave[row * PointerWidth + col]);
}
