// Fly-over film records: the skip and pixel streams decoded into a frame, records one after
// another as the window reads them from the .out file.
#include <cstddef>
#include <cstdint>

#include "game/graphics/flyby.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static uint8_t frame[FlybyFrameW * FlybyFrameH];
    static uint8_t skip[40000];
    size_t at = 0;
    for (int k = 0; k < 8 && at < size; k++) {
        const int used =
            decodeFlyoverRecord(data + at, size - at, frame, sizeof frame, skip, sizeof skip);
        if (used <= 0) break;
        at += size_t(used) + 2;
    }
    return 0;
}
