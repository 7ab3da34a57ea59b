/*
 * Integer arithmetic that sizes the display, places it in an output and maps output points back.
 * The scale and the placement take the presented size, which must be above zero because it is a
 * divisor; the sharpening factors and the point mapping take the placed rectangle.
 */
#include "pc/sdl/sdl_layout.h"

#include "pc/internal.h"

#include <cstdint>

// Only heights below 3/4 of the width grow: 640 x 400 gives 1600 < 1920 and so 480, while 640 x
// 480 stays.
void pcSdlPresentSize(int displayW, int displayH, bool aspect43, int* presentW, int* presentH) {
    *presentW = displayW;
    *presentH = aspect43 && displayH * 4 < displayW * 3 ? displayW * 3 / 4 : displayH;
}

int pcSdlFitScale(int desktopW, int desktopH, int presentW, int presentH, int configured) {
    if (configured > 0) return configured;
    int sx = desktopW / presentW, sy = desktopH / presentH;
    int s = sx < sy ? sx : sy;
    return s < 1 ? 1 : s;
}

PcSdlRect pcSdlPlace(int outW, int outH, int presentW, int presentH, int scaling) {
    PcSdlRect r{};
    int sx = outW / presentW, sy = outH / presentH;
    int s = sx < sy ? sx : sy;
    if (scaling == PC_SCALE_STRETCH) {
        r.w = outW;
        r.h = outH;
    } else if (s >= 1 && scaling == PC_SCALE_INTEGER) {
        r.w = presentW * s;
        r.h = presentH * s;
    } else if (int64_t(outW) * presentH <= int64_t(outH) * presentW) {
        // The width is the tighter limit here: 640 x 480 in 1000 x 1000 becomes 1000 x 750.
        r.w = outW;
        r.h = int(int64_t(outW) * presentH / presentW);
    } else {
        r.h = outH;
        r.w = int(int64_t(outH) * presentW / presentH);
    }
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

static int wholeSteps(int shown, int frame) {
    int f = frame > 0 ? shown / frame : 1;
    return f < 1 ? 1 : f;
}

void pcSdlSharpFactors(PcSdlRect shown, int frameW, int frameH, int* factorX, int* factorY) {
    *factorX = wholeSteps(shown.w, frameW);
    *factorY = wholeSteps(shown.h, frameH);
}

static int toSpace(int v, int origin, int extent, int space) {
    if (extent <= 0 || v < origin) return 0;
    // Doubling keeps the half-pixel centre in integers: with 640 pixels shown 1280 wide, offset 3
    // gives 7 * 640 / 2560 = 1.
    int64_t p = (int64_t(v - origin) * 2 + 1) * space / (int64_t(extent) * 2);
    return p >= space ? space - 1 : int(p);
}

void pcSdlToSpace(PcSdlRect shown, int outX, int outY, int spaceW, int spaceH, int* x, int* y) {
    *x = toSpace(outX, shown.x, shown.w, spaceW);
    *y = toSpace(outY, shown.y, shown.h, spaceH);
}
