// Sample file headers and sound driver files as the game's sound code reads them.
#include <cstddef>
#include <cstdint>

#include "game/sound/sample_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SampleInfo info;
    if (parseSampleHeader(data, size, &info) == SAMPLE_OK && info.length > size - SampleHeaderBytes)
        __builtin_trap();
    driverFileCard(data, size);
    return 0;
}
