/*
 * Turns palette indexes into 32-bit pixels row by row, either one to one or scaled to a rectangle.
 * The scaled path first fills the column table in Scaler, which all calls share, so two of them
 * must not run at the same time.
 */
#include "pc/sdl/sdl_scaler.h"

#include <cstring>

namespace {

struct ScalerState {
    int columns[PcSdlMaxOutputW]; // frame column of each output column of the picture
};
ScalerState Scaler;

// The frame position under the centre of output position v: with extent 5 and frame 2, v = 2 gives
// 5 * 2 / 10 = 1.
int sourceOf(int v, int extent, int frame) {
    int p = int((int64_t(v) * 2 + 1) * frame / (int64_t(extent) * 2));
    return p >= frame ? frame - 1 : p;
}

} // namespace

void pcSdlExpandFrame(const uint8_t* frame, int frameW, int frameH, const uint32_t* colours,
                      uint32_t* dest, int destPitch) {
    for (int y = 0; y < frameH; y++) {
        uint32_t* row = dest + int64_t(y) * destPitch;
        const uint8_t* src = frame + y * frameW;
        for (int x = 0; x < frameW; x++) row[x] = colours[src[x]];
    }
}

void pcSdlScaleFrame(const uint8_t* frame, int frameW, int frameH, const uint32_t* colours,
                     uint32_t* dest, int destPitch, PcSdlRect shown) {
    // A wider picture would overrun the column table, so it is not drawn at all.
    if (shown.w <= 0 || shown.h <= 0 || shown.w > PcSdlMaxOutputW) return;
    for (int x = 0; x < shown.w; x++) Scaler.columns[x] = sourceOf(x, shown.w, frameW);
    int lastRow = -1;
    uint32_t* last = nullptr;
    for (int y = 0; y < shown.h; y++) {
        uint32_t* row = dest + int64_t(shown.y + y) * destPitch + shown.x;
        int sy = sourceOf(y, shown.h, frameH);
        // Source rows never decrease as y grows, so comparing with the previous one finds every
        // repeat.
        if (sy == lastRow) {
            std::memcpy(row, last, size_t(shown.w) * 4);
            continue;
        }
        const uint8_t* src = frame + sy * frameW;
        for (int x = 0; x < shown.w; x++) row[x] = colours[src[Scaler.columns[x]]];
        lastRow = sy;
        last = row;
    }
}
