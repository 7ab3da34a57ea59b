// TARNEK.DAT: one hole's fly-over record, then every fly-over camera of it.
#include <cstddef>
#include <cstdint>

#include "game/course/camera.h"
#include "game/course/hole.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    resetHole();
    if (loadFlyoverBytes(data + 1, size - 1, 1 + data[0] % 19) != HOLE_OK) return 0;
    for (int t = 0; t < 128; t++) {
        ViewCamera c = flybyCamera(t);
        projectPoint({FlyoverTable[3] * 2048, 0, FlyoverTable[5] * 2048}, c);
    }
    return 0;
}
