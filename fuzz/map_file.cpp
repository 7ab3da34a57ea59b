// Map files with random queries: the loader never reads or writes past its buffer.
#include <cstddef>
#include <cstdint>

#include "game/base/buffers.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"

// Loads the input as a hole map and, if it is accepted, runs 200 ground queries at points derived
// from the input itself, so the same bytes repeat the same run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureWorkBuffers();
    resetHole();
    resetCurrentGolfer();
    if (loadMapBytes(data, size) != HOLE_OK) return 0;
    uint32_t seed = 2166136261u;
    for (size_t i = 0; i < size && i < 64; i++) seed = (seed ^ data[i]) * 16777619u;
    // Offset and span reach 64 units beyond the map on both sides: a map from 0 to 10 gives 769
    // values, -64 to 704.
    const int32_t minX = Hole.mapMinX * 64, spanX = (Hole.mapMaxX - Hole.mapMinX) * 64 + 129;
    const int32_t minY = Hole.mapMinY * 64, spanY = (Hole.mapMaxY - Hole.mapMinY) * 64 + 129;
    for (int i = 0; i < 200; i++) {
        seed = seed * 1103515245u + 12345u;
        int32_t x = minX - 64 + int32_t((seed >> 8) % uint32_t(spanX > 0 ? spanX : 1));
        seed = seed * 1103515245u + 12345u;
        int32_t y = minY - 64 + int32_t((seed >> 8) % uint32_t(spanY > 0 ? spanY : 1));
        if (i == 100) setGolferLieOverride(GT_BUNKER3);
        queryGround(x, y);
    }
    return 0;
}
