// MANIFEST.TXT as the disc checks read it: the input is the manifest, then every file it
// could list is checked against a few bytes of the input, listed or not.
#include "game/base/disc_manifest.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    takeDiscManifest("", reinterpret_cast<const char*>(data), size);
    const char* const names[] = {"\\golf\\data\\hole1\\hole.dat",
                                 "\\EN\\GOLF\\DATA\\MENUS\\GOLF.HLP", "\\a", "",
                                 "\\golf\\data\\sounds\\hit.u8"};
    for (const char* name : names) checkDiscBytes(name, data, size < 16 ? size : 16);
    resetDiscManifest();
    return 0;
}
