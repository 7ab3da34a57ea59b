// Elements of panels and menus on the display, in their canvases, saved and restored.
#include "game/graphics/sprite.h"

#include "game/graphics/display.h"
#include "game/graphics/display_span.h"

#include <cstddef>

// Holds one area at a time: the next drawing through drawAreaSaved overwrites it.
uint8_t AreaSave[AreaSaveBytes];

// Frames lie one after another without gaps: frame 2 of a 10 x 8 picture starts at byte 160. Null
// tells the callers to draw nothing.
static const uint8_t* frameStart(const uint8_t* src, int w, int h, int frame) {
    if (!src || w <= 0 || h <= 0 || frame < 0) return nullptr;
    return src + size_t(frame) * size_t(w) * size_t(h);
}

void drawPicture(const uint8_t* src, int x, int y, int w, int h, int frame) {
    const uint8_t* pixels = frameStart(src, w, h, frame);
    if (!pixels) return;
    for (int r = 0; r < h; r++) {
        DisplaySpan s = clipToDisplay(x, y + r, w);
        // skip is the number of pixels cut off at the left, so the source moves on by as many.
        if (s.count)
            writeRunMasked(s.offset, pixels + size_t(r) * size_t(w) + size_t(s.skip), s.count);
    }
}

void drawSprite(const SpriteDesc& desc) {
    drawPicture(desc.frames, desc.originX + desc.offsetX, desc.originY + desc.offsetY, desc.width,
                desc.height, desc.frame);
}

// Draws the sprite behind whatever the display shows in colours 32 to 63: those pixels stay,
// others are overwritten. Colour 0 of the sprite is transparent.
void drawSpriteBehind(const SpriteDesc& desc) {
    int w = desc.width, h = desc.height;
    const uint8_t* pixels = frameStart(desc.frames, w, h, desc.frame);
    if (!pixels) return;
    int x = desc.originX + desc.offsetX, y = desc.originY + desc.offsetY;
    for (int r = 0; r < h; r++) {
        DisplaySpan s = clipToDisplay(x, y + r, w);
        const uint8_t* line = pixels + size_t(r) * size_t(w) + size_t(s.skip);
        // Transparent ends are never read: the banks mapped follow the pixels drawn.
        int first = 0, end = s.count;
        while (first < end && !line[first]) first++;
        while (end > first && !line[end - 1]) end--;
        if (first == end) continue;
        const uint8_t* src = line + first;
        // A run may come in several pieces. `at` is where the piece starts within the run and i
        // counts inside the piece, hence src[at + i] beside p.put(i).
        eachWindowPiece(s.offset + uint32_t(first), end - first, [&](int at, int n, auto p) {
            for (int i = 0; i < n; i++) {
                const uint8_t v = src[at + i];
                if (!v) continue;
                const uint8_t under = p.readWrite(i);
                if (under < 32 || under > 63) p.put(i, v);
            }
        });
    }
}

// Draws into the canvas in memory, not on the display, and here 255 is the transparent colour, so
// 0 is copied. The canvas height is not known here: the canvas must have at least offsetY + height
// lines.
void composeSprite(const SpriteDesc& desc, int pitch) {
    int w = desc.width, h = desc.height;
    const uint8_t* pixels = frameStart(desc.frames, w, h, desc.frame);
    if (!pixels || !desc.canvas || pitch <= 0) return;
    int first = desc.offsetX < 0 ? -desc.offsetX : 0;
    // Columns past the pitch would land in the next line. With pitch 100, offsetX 95 and width 10,
    // columns 0 to 4 are drawn.
    int end = desc.offsetX + w > pitch ? pitch - desc.offsetX : w;
    for (int r = 0; r < h; r++) {
        int line = desc.offsetY + r;
        if (line < 0) continue;
        uint8_t* dest = desc.canvas + size_t(line) * size_t(pitch);
        const uint8_t* src = pixels + size_t(r) * size_t(w);
        for (int c = first; c < end; c++)
            if (src[c] != 255) dest[desc.offsetX + c] = src[c];
    }
}

// Shows the area from one of two sources: the image, which holds just the area with lines of
// areaWidth bytes, or the canvas, where the area is a part of lines `pitch` bytes long.
void drawArea(const SpriteDesc& desc, int pitch) {
    int w = desc.areaWidth, h = desc.areaHeight;
    if (w <= 0 || h <= 0) return;
    int x = desc.originX + desc.areaX, y = desc.originY + desc.areaY;
    if (desc.useImage) {
        if (!desc.image) return;
        for (int r = 0; r < h; r++) {
            DisplaySpan s = clipToDisplay(x, y + r, w);
            if (s.count)
                writeRunMasked(s.offset, desc.image + size_t(r) * size_t(w) + size_t(s.skip),
                               s.count);
        }
        return;
    }
    if (!desc.canvas || pitch <= 0) return;
    // Columns that exist in the canvas lines.
    int first = desc.areaX < 0 ? -desc.areaX : 0;
    int end = desc.areaX + w > pitch ? pitch - desc.areaX : w;
    if (first >= end) return;
    for (int r = 0; r < h; r++) {
        int line = desc.areaY + r;
        if (line < 0) continue;
        // The display position moves by `first` as well, so the remaining columns keep their
        // place: with areaX -4, canvas column 0 appears at x + 4.
        DisplaySpan s = clipToDisplay(x + first, y + r, end - first);
        if (!s.count) continue;
        const uint8_t* src =
            desc.canvas + size_t(line) * size_t(pitch) + desc.areaX + first + s.skip;
        writeRun(s.offset, src, s.count);
    }
}

// With useImage set, draws the image and saves the pixels it covers; with useImage 0, puts them
// back. Both calls need the same area fields, since these locate the saved pixels. areaX and areaY
// are display positions here, without the origin. An area larger than the buffer is not drawn at
// all.
void drawAreaSaved(const SpriteDesc& desc) {
    int w = desc.areaWidth, h = desc.areaHeight;
    if (w <= 0 || h <= 0 || w * h > AreaSaveBytes) return;
    bool drawing = desc.useImage != 0;
    if (drawing && !desc.image) return;
    for (int r = 0; r < h; r++) {
        DisplaySpan s = clipToDisplay(desc.areaX, desc.areaY + r, w);
        int row = r * w;
        if (drawing) {
            // A 0 marks a pixel with nothing to put back. The whole row is cleared, clipped
            // columns included, so nothing from an earlier area remains.
            for (int c = 0; c < w; c++) AreaSave[row + c] = 0;
            for (int i = 0; i < s.count; i++) {
                int at = row + s.skip + i;
                uint8_t v = desc.image[at];
                if (!v) continue;
                uint32_t o = s.offset + uint32_t(i);
                AreaSave[at] = readPixel(o);
                putPixel(o, v);
            }
        } else {
            for (int i = 0; i < s.count; i++) {
                uint8_t v = AreaSave[row + s.skip + i];
                if (v) putPixel(s.offset + uint32_t(i), v);
            }
        }
    }
}
