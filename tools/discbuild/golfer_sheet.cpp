/*
 * Composes rows of animation frames into one RGB picture and saves it as a PNG. The sheet is
 * measured first, then each cell is painted back to front: grass, shadow, golfer, ball, anchor
 * mark. The pictures are only pointed at, so they must outlive the call; a frame's shadow may be
 * null, its golfer may not.
 */
#include "tools/discbuild/golfer_sheet.h"

#include "pc/png.h"

#include <algorithm>
#include <cstdio>

int writeGolferSheet(const std::string& path, const std::vector<SheetRow>& rows,
                     const uint8_t* palette) {
    const int gap = 4;
    int width = 0, height = gap;
    // Rows may differ in cell size: cells 220 and 72 high give 4 + 224 + 76 = 304.
    for (const SheetRow& r : rows) {
        width = std::max(width, gap + int(r.frames.size()) * (r.cellWidth + gap));
        height += r.cellHeight + gap;
    }
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) rgb[i] = 40, rgb[i + 1] = 40, rgb[i + 2] = 48;
    auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgb[(size_t(y) * width + x) * 3];
        p[0] = r, p[1] = g, p[2] = b;
    };
    auto colour = [&](int c, int x, int y) {
        // Stretches 6-bit components to 8 bits: 63 becomes 255 and 32 becomes 129.
        put(x, y, uint8_t(palette[3 * c] * 255 / 63), uint8_t(palette[3 * c + 1] * 255 / 63),
            uint8_t(palette[3 * c + 2] * 255 / 63));
    };
    int top = gap;
    for (const SheetRow& r : rows) {
        for (size_t i = 0; i < r.frames.size(); i++) {
            const SheetFrame& fr = r.frames[i];
            int left = gap + int(i) * (r.cellWidth + gap);
            // Grass, with a light stripe so the cells read as separate.
            for (int y = 0; y < r.cellHeight; y++)
                for (int x = 0; x < r.cellWidth; x++)
                    put(left + x, top + y, 60, uint8_t(120 + ((y / 8) & 1) * 10), 50);
            const int ox = left;
            // Shadow: a checkerboard over the grass only.
            if (fr.shadow)
                for (int y = 0; y < fr.shadow->height; y++)
                    for (int x = 0; x < fr.shadow->width; x++) {
                        int c = fr.shadow->at(x, y);
                        int gx = fr.shadowX + x, gy = fr.shadowY + y;
                        if (!c || gx >= r.cellWidth || gy >= r.cellHeight || gx < 0 || gy < 0)
                            continue;
                        // The pattern follows cell coordinates, so it stays still when the
                        // shadow's offset changes.
                        if (((gx + gy) & 1) && !fr.golfer->at(gx, gy)) colour(c, ox + gx, top + gy);
                    }
            for (int y = 0; y < std::min(fr.golfer->height, r.cellHeight); y++)
                for (int x = 0; x < std::min(fr.golfer->width, r.cellWidth); x++)
                    if (int c = fr.golfer->at(x, y)) colour(c, ox + x, top + y);
            if (fr.ballShown)
                for (int dy = -1; dy <= 1; dy++)
                    for (int dx = -1; dx <= 1; dx++)
                        if (!fr.golfer->at(fr.anchorX + dx, fr.anchorY + dy))
                            put(ox + fr.anchorX + dx, top + fr.anchorY + dy, 250, 250, 250);
            put(ox + fr.anchorX, top + fr.anchorY, 255, 40, 40); // the anchor itself
        }
        top += r.cellHeight + gap;
    }
    return pcWriteRgbPng(path.c_str(), rgb.data(), width, height);
}
