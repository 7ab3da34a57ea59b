// Golfer frame sets: the parser, drawing and erasing a frame, and the wipe between frames.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/shot/golfer_anim_table.h"

// A decoded frame set and the number of its bytes that are valid.
struct FrameSet {
    const uint8_t* data;
    size_t size;
};

extern uint8_t GolferFrames[GolferFramesBytes];
extern uint8_t GolferShadowFrames[GolferShadowFramesBytes];
// The loaded sets (sizes as decoded); drawGolfer takes the shadow from GolferShadowSet.
extern FrameSet GolferSet;
extern FrameSet GolferShadowSet;

// Frames of a set: its count, or 0 when the set's header or frame table does not fit.
int frameCount(const FrameSet& set);
// Frame f's pixel data offset and wipe mask (offset, rows); false when outside the set.
bool framePixels(const FrameSet& set, int frame, size_t* offset);
bool frameWipeMask(const FrameSet& set, int frame, size_t* offset, int* rows);

// Calls visit(x, y, colours, count) for each of frame's runs, one a line, transparent pixels
// (0) included. Returns the runs visited, or as walkFramePixels.
int walkFrameRuns(const FrameSet& set, int frame, int32_t x, int32_t y,
                  void (*visit)(void* ctx, int32_t x, int32_t y, const uint8_t* colours, int count),
                  void* ctx);
// Calls visit(x, y) for every pixel of frame's runs (non-transparent ones, with colour).
// Stops at the end of the set; returns the pixels visited, -1 for a frame that ran past
// the set's end.
int walkFramePixels(const FrameSet& set, int frame, int32_t x, int32_t y,
                    void (*visit)(void* ctx, int32_t px, int32_t py, uint8_t colour), void* ctx);
// Calls visit(x, y) for every pixel the wipe mask marks, at most maxRows rows, above line 399.
int walkWipeMask(const FrameSet& set, int frame, int32_t x, int32_t y, int maxRows,
                 void (*visit)(void* ctx, int32_t px, int32_t py), void* ctx);

void drawGolfer(const FrameSet& set, int frame, int32_t x, int32_t y, int32_t distance);
void eraseGolfer(const FrameSet& set, int frame, int32_t x, int32_t y);
// The wipe between swing frames: shadow mask, then golfer mask, restored from ScreenArray.
void wipeGolfer(const FrameSet& set, int frame, int32_t x, int32_t y);
