// golf.cfg as any file may hold it.
#include "fuzz/config_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startOnce("/tmp/fuzz-golfcfg-XXXXXX");
    if (!readConfigFile(data, size)) return 0;
    if (DriveString[2] != 0) std::abort();
    freeConfigBuffers();
    return 0;
}
