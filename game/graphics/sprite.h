// Sprite descriptors and the operations that draw, compose, save and restore elements.
#pragma once

#include <cstdint>

// One element of a group of elements that share an origin (a panel and its parts).
struct SpriteDesc {
    uint8_t* canvas;          // off-screen picture: composeSprite target, drawArea source
    uint8_t* frames;          // frame after frame, each width x height bytes
    int16_t originX, originY; // display position of the group's origin
    int16_t offsetX, offsetY; // element relative to the origin
    int16_t areaWidth, areaHeight;
    int16_t width, height; // size of the element
    int16_t areaX, areaY;  // relative to the origin (drawArea), absolute (drawAreaSaved)
    int16_t useImage;      // 0 or 1: variant of drawArea / drawAreaSaved
    int16_t frame;         // frame of `frames` to draw
    uint8_t* image;        // picture of the whole area, areaWidth x areaHeight
};

constexpr int AreaSaveBytes = 400;
// Display pixels under the element last drawn with drawAreaSaved.
extern uint8_t AreaSave[AreaSaveBytes];

// Pixels that would fall outside the 640 x 400 display are skipped, never wrapped.
void drawSprite(const SpriteDesc& desc);
// As drawSprite, but colours 32..63 on the display stay in front.
void drawSpriteBehind(const SpriteDesc& desc);
// Into desc.canvas (lines of pitch bytes) at (offsetX, offsetY); 255 is transparent.
void composeSprite(const SpriteDesc& desc, int pitch);
// The area rectangle from canvas (useImage 0, opaque) or from image (useImage 1, 0 transparent).
void drawArea(const SpriteDesc& desc, int pitch);
// useImage 1: saves what lies under image's pixels and draws them; useImage 0: puts it back.
// Areas above AreaSaveBytes pixels draw and restore nothing.
void drawAreaSaved(const SpriteDesc& desc);
// Frame `frame` of a w x h picture at display (x, y), 0 transparent.
void drawPicture(const uint8_t* src, int x, int y, int w, int h, int frame);
