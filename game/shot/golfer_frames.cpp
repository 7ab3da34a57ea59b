/*
 * Parses golfer and shadow frame sets and draws, erases and wipes their frames on the display.
 * Lookups check a frame against its set, walkers decode its bytes, and callbacks decide from the
 * colour already shown whether a pixel may change. Colours therefore carry the layering: golfer
 * pixels are written below 32, drawing leaves 32 to 63 alone, and shadows fall only on colours
 * above 63. Erasing and wiping copy from ScreenArray. Shadow offsets and the impact frame come
 * from GolferShown, which has to describe the set being drawn.
 */
#include "game/shot/golfer_frames.h"

#include "game/base/bytes.h"

#include "game/base/buffers.h"
#include "game/course/composite.h"
#include "game/course/depth.h"
#include "game/graphics/display.h"
#include "game/graphics/display_span.h"

uint8_t GolferFrames[GolferFramesBytes];
uint8_t GolferShadowFrames[GolferShadowFramesBytes];
// With size 0 frameCount returns 0, so drawing, erasing or wiping does nothing until a loaded size
// is stored here.
FrameSet GolferSet = {GolferFrames, 0};
FrameSet GolferShadowSet = {GolferShadowFrames, 0};

// A set starts with a 32-bit count, and its table of 8-byte entries begins at byte 8. Dividing the
// remaining size avoids multiplying an unchecked count: 88 bytes have room for at most 10 entries.
int frameCount(const FrameSet& set) {
    if (!set.data || set.size < 8) return 0;
    const int32_t n = readI32(set.data);
    if (n < 0 || size_t(n) > (set.size - 8) / 8) return 0;
    return n;
}

// The pixel offset is the second half of a table entry, so frame 2 has it at byte 28 and its mask
// fields at byte 24. Only the start is checked here; walkFrameRuns checks each further read.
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
    // The mask offset is 16 bits, low byte first, so a mask can start only within the first 65536
    // bytes of the set.
    const size_t at = size_t(e[0] | e[1] << 8);
    if (at >= set.size) return false;
    *offset = at;
    *rows = int16_t(uint16_t(e[2] | e[3] << 8));
    return true;
}

int walkFrameRuns(const FrameSet& set, int frame, int32_t x, int32_t y,
                  void (*visit)(void*, int32_t, int32_t, const uint8_t*, int), void* ctx) {
    size_t at;
    if (!framePixels(set, frame, &at)) return 0;
    const uint8_t* d = set.data;
    const size_t end = set.size;
    int32_t row = y + d[at++];
    int runs = 0;
    for (;;) {
        if (at + 2 > end) return -1;
        const int start = d[at], count = d[at + 1];
        at += 2;
        if (start == 0 && count == 0) return runs;
        // Checked before the visit so that a callback never reads colours beyond the set. Runs
        // visited earlier stay drawn even though the result is -1.
        if (at + size_t(count) > end) return -1;
        visit(ctx, x + start, row, d + at, count);
        runs++;
        at += count;
        row++;
    }
}

// Carries the caller's pixel callback through walkFrameRuns, whose callback takes whole runs, and
// counts the non-transparent pixels.
struct PixelWalk {
    void (*visit)(void*, int32_t, int32_t, uint8_t);
    void* ctx;
    int visited;
};

static void visitRunPixels(void* ctx, int32_t x, int32_t row, const uint8_t* colours, int count) {
    PixelWalk* w = static_cast<PixelWalk*>(ctx);
    for (int i = 0; i < count; i++) {
        if (!colours[i]) continue;
        w->visit(w->ctx, x + i, row, colours[i]);
        w->visited++;
    }
}

int walkFramePixels(const FrameSet& set, int frame, int32_t x, int32_t y,
                    void (*visit)(void*, int32_t, int32_t, uint8_t), void* ctx) {
    PixelWalk w = {visit, ctx, 0};
    return walkFrameRuns(set, frame, x, y, visitRunPixels, &w) < 0 ? -1 : w.visited;
}

// Each mask row is a byte of lines to advance, then skip and count pairs up to a skip of 254. An
// advance above 100 ends the mask. The line also steps by one after each row, so an advance of 0
// means the very next line.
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
            // The next skip counts from the end of this run: with x 50, the pairs 4, 3 and 2, 1
            // mark columns 54 to 56 and then 59.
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

// The pixels [first, end) of a run at (x, py) to go through the display: left of column right,
// above line bottom, from its first to its last pixel that `used` keeps (empty: none).
struct RunPart {
    int first, end;
};
// Trimming shortens the span passed to the display, but rejected pixels can remain in its middle,
// so callers test each pixel again.
template <typename Used>
static RunPart runPart(int32_t x, int32_t py, int count, int32_t right, int32_t bottom, Used used) {
    RunPart p = {0, 0};
    if (py < 0 || py >= bottom) return p;
    // A run wholly off the left edge leaves first above end (x -20 with count 10 gives 20 and 10),
    // which is why callers test first >= end.
    p.first = x < 0 ? int(-x) : 0;
    p.end = x + count > right ? int(right - x) : count;
    while (p.first < p.end && !used(p.first)) p.first++;
    while (p.end > p.first && !used(p.end - 1)) p.end--;
    return p;
}

struct DrawContext {
    int32_t distance;
};

// Golfer pixels go behind colours 32..63 and behind scenery nearer than the golfer.
static void drawGolferRun(void* ctx, int32_t x, int32_t py, const uint8_t* colours, int count) {
    const int32_t distance = static_cast<const DrawContext*>(ctx)->distance;
    const RunPart r = runPart(x, py, count, ScreenWidth - 1, ScreenHeight - 1,
                              [&](int i) { return colours[i] != 0; });
    if (r.first >= r.end) return;
    const DepthLine depth = depthLine(py);
    const uint8_t* src = colours + r.first;
    const int32_t left = x + r.first;
    eachWindowPiece(offsetOf(left, py), r.end - r.first, [&](int at, int n, auto p) {
        for (int i = 0; i < n; i++) {
            const uint8_t colour = src[at + i];
            if (!colour) continue;
            const uint8_t shown = p.read(i);
            if (shown >= 32 && shown <= 63) continue;
            // The margin keeps scenery only slightly nearer from hiding the golfer: at distance
            // 2000 a depth of 1700 hides the pixel and 1701 does not.
            if (depthOnLine(depth, left + at + i) <= distance - 300) continue;
            // Colours from 32 up become 30, because restoreGolferRun recognises golfer pixels by
            // their being below 32.
            p.put(i, colour < 32 ? colour : 30);
        }
    });
}

// Every other shadow pixel, over scenery colours only.
static void drawShadowRun(void*, int32_t x, int32_t py, const uint8_t* colours, int count) {
    const auto used = [&](int i) { return colours[i] != 0 && ((x + i + py) & 1) != 0; };
    const RunPart r = runPart(x, py, count, ScreenWidth, ScreenHeight - 1, used);
    if (r.first >= r.end) return;
    eachWindowPiece(offsetOf(x + r.first, py), r.end - r.first, [&](int at, int n, auto p) {
        for (int i = 0; i < n; i++) {
            // Pieces count from the trimmed start, while `used` and colours count from the start
            // of the whole run.
            const int k = r.first + at + i;
            if (used(k) && p.read(i) > 63) p.put(i, colours[k]);
        }
    });
}

// Golfer and shadow pixels still showing golfer colours go back to the clean view.
static void restoreGolferRun(void*, int32_t x, int32_t py, const uint8_t* colours, int count) {
    if (!ScreenArray) return;
    const RunPart r =
        runPart(x, py, count, ScreenWidth, ScreenHeight, [&](int i) { return colours[i] != 0; });
    if (r.first >= r.end) return;
    const uint32_t start = offsetOf(x + r.first, py);
    eachWindowPiece(start, r.end - r.first, [&](int at, int n, auto p) {
        const uint8_t* clean = ScreenArray + start + uint32_t(at);
        for (int i = 0; i < n; i++)
            if (colours[r.first + at + i] && p.read(i) < 32) p.put(i, clean[i]);
    });
}

// Other colours up to 63 are left in place, so the shadow's mask does not wipe golfer pixels
// unless they have the shadow's colour.
static void wipeShadowPixel(void*, int32_t px, int32_t py) {
    if (!onScreen(px, py) || !ScreenArray) return;
    const uint32_t off = offsetOf(px, py);
    const uint8_t shown = readPixel(off);
    if (shown > 63 || shown == GolferShown.shadowColour) putPixel(off, ScreenArray[off]);
}

// Colours 32 to 63 are skipped because drawGolferRun never paints over them.
static void wipeGolferPixel(void*, int32_t px, int32_t py) {
    if (!onScreen(px, py) || !ScreenArray) return;
    const uint32_t off = offsetOf(px, py);
    const uint8_t shown = readPixel(off);
    if (shown < 32 || shown > 63) putPixel(off, ScreenArray[off]);
}

// An animation number outside the table gives 0, so drawGolfer then draws the ball with frame 0
// only and eraseGolfer never erases it.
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

// The golfer goes first: his pixels are below 32, so the shadow, which needs a colour above 63
// beneath it, cannot cover him. The ball is added last, up to and including the impact frame.
void drawGolfer(const FrameSet& set, int frame, int32_t x, int32_t y, int32_t distance) {
    if (frame < 0 || frame >= frameCount(set)) return;
    size_t at;
    if (!framePixels(set, frame, &at)) return;
    if (y + set.data[at] < ScreenHeight) {
        DrawContext c = {distance};
        walkFrameRuns(set, frame, x, y, drawGolferRun, &c);
    }
    walkFrameRuns(GolferShadowSet, frame, shadowX(x), shadowY(y), drawShadowRun, nullptr);
    if (frame <= impactFrame()) {
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_DRAW, Scene.ballSize);
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_DRAW,
                     Scene.ballSize);
    }
}

void eraseGolfer(const FrameSet& set, int frame, int32_t x, int32_t y) {
    if (frame < 0 || frame >= frameCount(set)) return;
    walkFrameRuns(GolferShadowSet, frame, shadowX(x), shadowY(y), restoreGolferRun, nullptr);
    // The comparison is strict, unlike the one in drawGolfer, so the ball drawn with the impact
    // frame itself is not erased here.
    if (frame < impactFrame()) {
        drawBallCell(SHEET_BALL, Scene.ballScreen.x, Scene.ballScreen.y, CELL_ERASE,
                     Scene.ballSize);
        drawBallCell(SHEET_SHADOW, Scene.shadowScreen.x, Scene.shadowScreen.y, CELL_ERASE,
                     Scene.ballSize);
    }
    walkFrameRuns(set, frame, x, y, restoreGolferRun, nullptr);
}

// Each mask is looked up separately, so a shadow set without this frame does not stop the golfer
// from being wiped.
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
