#include "game/shot/golfer_frames.h"

#include "game/base/bytes.h"

#include "game/base/buffers.h"
#include "game/course/composite.h"
#include "game/course/depth.h"
#include "game/graphics/display.h"

uint8_t GolferFrames[GolferFramesBytes];
uint8_t GolferShadowFrames[GolferShadowFramesBytes];
FrameSet GolferSet = {GolferFrames, 0};
FrameSet GolferShadowSet = {GolferShadowFrames, 0};

int frameCount(const FrameSet& set) {
    if (!set.data || set.size < 8) return 0;
    const int32_t n = readI32(set.data);
    if (n < 0 || size_t(n) > (set.size - 8) / 8) return 0;
    return n;
}

bool framePixels(const FrameSet& set, int frame, size_t* offset) {
    if (frame < 0 || frame >= frameCount(set)) return false;
    const int32_t at = readI32(set.data + 12 + 8 * size_t(frame));
    if (at < 0 || size_t(at) >= set.size) return false;
    *offset = size_t(at);
    return true;
}

bool frameWipeMask(const FrameSet& set, int frame, size_t* offset, int* rows) {
    if (frame < 0 || frame >= frameCount(set)) return false;
    const uint8_t* e = set.data + 8 + 8 * size_t(frame);
    const size_t at = size_t(e[0] | e[1] << 8);
    if (at >= set.size) return false;
    *offset = at;
    *rows = int16_t(uint16_t(e[2] | e[3] << 8));
    return true;
}

int walkFramePixels(const FrameSet& set, int frame, int32_t x, int32_t y,
                    void (*visit)(void*, int32_t, int32_t, uint8_t), void* ctx) {
    size_t at;
    if (!framePixels(set, frame, &at)) return 0;
    const uint8_t* d = set.data;
    const size_t end = set.size;
    int32_t row = y + d[at++];
    int visited = 0;
    for (;;) {
        if (at + 2 > end) return -1;
        const int start = d[at], count = d[at + 1];
        at += 2;
        if (start == 0 && count == 0) return visited;
        if (at + size_t(count) > end) return -1;
        for (int i = 0; i < count; i++) {
            const uint8_t c = d[at + i];
            if (c) {
                visit(ctx, x + start + i, row, c);
                visited++;
            }
        }
        at += count;
        row++;
    }
}

int walkWipeMask(const FrameSet& set, int frame, int32_t x, int32_t y, int maxRows,
                 void (*visit)(void*, int32_t, int32_t), void* ctx) {
    size_t at;
    int rows;
    if (!frameWipeMask(set, frame, &at, &rows)) return 0;
    const uint8_t* d = set.data;
    const size_t end = set.size;
    int32_t line = y;
    int visited = 0;
    for (int r = 0; r < maxRows; r++) {
        if (at >= end) return -1;
        const int advance = d[at++];
        if (advance > 100) return visited;
        line += advance;
        if (line >= 399) return visited;
        int32_t col = x;
        for (;;) {
            if (at >= end) return -1;
            const int skip = d[at++];
            if (skip == 254) break;
            if (at >= end) return -1;
            const int count = d[at++];
            col += skip;
            for (int i = 0; i < count; i++) {
                visit(ctx, col + i, line);
                visited++;
            }
            col += count;
        }
        line++;
    }
    return visited;
}

static bool onScreen(int32_t px, int32_t py) {
    return px >= 0 && px < ScreenWidth && py >= 0 && py < ScreenHeight;
}
static uint32_t offsetOf(int32_t px, int32_t py) {
    return uint32_t(py * ScreenWidth + px);
}

struct DrawContext {
    int32_t distance;
};

static void drawGolferPixel(void* ctx, int32_t px, int32_t py, uint8_t colour) {
    const DrawContext* c = static_cast<const DrawContext*>(ctx);
    if (py >= 399 || px >= 639 || !onScreen(px, py)) return;
    const uint32_t off = offsetOf(px, py);
    const uint8_t shown = readPixel(off);
    if (shown >= 32 && shown <= 63) return;
    if (depthAt(px, py) <= c->distance - 300) return;
    putPixel(off, colour < 32 ? colour : 30);
}

static void drawShadowPixel(void*, int32_t px, int32_t py, uint8_t colour) {
    if (py >= 399 || !onScreen(px, py) || ((px + py) & 1) == 0) return;
    const uint32_t off = offsetOf(px, py);
    if (readPixel(off) > 63) putPixel(off, colour);
}

// Golfer and shadow pixels still showing golfer colours go back to the clean view.
static void restoreGolferPixel(void*, int32_t px, int32_t py, uint8_t) {
    if (!onScreen(px, py) || !ScreenArray) return;
    const uint32_t off = offsetOf(px, py);
    if (readPixel(off) < 32) putPixel(off, ScreenArray[off]);
}

static void wipeShadowPixel(void*, int32_t px, int32_t py) {
    if (!onScreen(px, py) || !ScreenArray) return;
    const uint32_t off = offsetOf(px, py);
    const uint8_t shown = readPixel(off);
    if (shown > 63 || shown == GolferShown.shadowColour) putPixel(off, ScreenArray[off]);
}

static void wipeGolferPixel(void*, int32_t px, int32_t py) {
    if (!onScreen(px, py) || !ScreenArray) return;
    const uint32_t off = offsetOf(px, py);
    const uint8_t shown = readPixel(off);
    if (shown < 32 || shown > 63) putPixel(off, ScreenArray[off]);
}

static int impactFrame() {
    const int a = GolferShown.animationNumber;
    return a >= 0 && a < GolferAnimationCount ? GolferAnimations[a].impactFrame : 0;
}

static int32_t shadowX(int32_t x) {
    return x - GolferShown.shadowShiftX / 16;
}
static int32_t shadowY(int32_t y) {
    return y + GolferShown.shadowDrop - GolferShown.shadowShiftY / 33;
}

void drawGolfer(const FrameSet& set, int frame, int32_t x, int32_t y, int32_t distance) {
    if (frame < 0 || frame >= frameCount(set)) return;
    size_t at;
    if (!framePixels(set, frame, &at)) return;
    if (y + set.data[at] < ScreenHeight) {
        DrawContext c = {distance};
        walkFramePixels(set, frame, x, y, drawGolferPixel, &c);
    }
    walkFramePixels(GolferShadowSet, frame, shadowX(x), shadowY(y), drawShadowPixel, nullptr);
    if (frame <= impactFrame()) {
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_DRAW, Scene.ballSize);
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_DRAW,
                     Scene.ballSize);
    }
}

void eraseGolfer(const FrameSet& set, int frame, int32_t x, int32_t y) {
    if (frame < 0 || frame >= frameCount(set)) return;
    walkFramePixels(GolferShadowSet, frame, shadowX(x), shadowY(y), restoreGolferPixel, nullptr);
    if (frame < impactFrame()) {
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_ERASE,
                     Scene.ballSize);
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_ERASE,
                     Scene.ballSize);
    }
    walkFramePixels(set, frame, x, y, restoreGolferPixel, nullptr);
}

void wipeGolfer(const FrameSet& set, int frame, int32_t x, int32_t y) {
    if (frame < 0 || frame >= frameCount(set)) return;
    size_t at;
    int rows;
    if (frameWipeMask(GolferShadowSet, frame, &at, &rows))
        walkWipeMask(GolferShadowSet, frame, shadowX(x), shadowY(y), rows, wipeShadowPixel,
                     nullptr);
    if (frameWipeMask(set, frame, &at, &rows))
        walkWipeMask(set, frame, x, y, rows + 1, wipeGolferPixel, nullptr);
}
