// hole.dat text: the values, the 10-character rule and the counts the buffers hold.
#include <cstddef>
#include <cstdint>

#include "game/course/hole.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    resetHole();
    parseHoleDat(reinterpret_cast<const char*>(data + 1), size - 1, 1 + data[0] % 19);
    return 0;
}
