// Contact sheets of golfer frames (PNG), for looking at the animations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/discbuild/golfer_render.h"

// One frame as the game shows it: the golfer at its top left, the shadow at its offset.
struct SheetFrame {
    const GolferImage* golfer;
    const GolferImage* shadow;
    int shadowX, shadowY; // shadow picture's top left relative to the golfer frame
    int anchorX, anchorY; // the ball
    bool ballShown;       // frames up to the impact
};

struct SheetRow {
    std::vector<SheetFrame> frames;
    int cellWidth, cellHeight;
};

// Rows of cells on grass; golfer colours from `palette` (768 bytes, 6-bit). Returns 0 or -1.
int writeGolferSheet(const std::string& path, const std::vector<SheetRow>& rows,
                     const uint8_t* palette);
