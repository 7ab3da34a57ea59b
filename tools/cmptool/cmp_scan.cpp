// Code counting over a CMP stream: the decoder's width rule without its strings.
#include "tools/cmptool/cmp_scan.h"

// Steps through the packed codes, low bit first, tracking only how wide the next one is; a stream
// that runs out mid-code leaves ended false.
CmpScan scanCmp(const uint8_t* src, size_t size) {
    CmpScan s{0, 0, false};
    size_t bitPos = 0;
    const size_t totalBits = size * 8;
    unsigned nextCode = 258, width = 9;
    bool afterClear = true;
    while (bitPos + width <= totalBits) {
        unsigned code = 0;
        for (unsigned b = 0; b < width; b++, bitPos++)
            code |= unsigned(src[bitPos >> 3] >> (bitPos & 7) & 1) << b;
        s.codes++;
        if (code == 257) {
            s.ended = true;
            break;
        }
        if (code == 256) {
            s.clears++;
            nextCode = 258;
            width = 9;
            afterClear = true;
            continue;
        }
        if (afterClear) {
            afterClear = false;
        } else if (nextCode < 4096) {
            // The first code after a clear adds no entry; 254 more take nextCode from 258 to 512,
            // so width becomes 10.
            nextCode++;
            if (nextCode >= (1u << width) && width < 12) width++;
        }
    }
    return s;
}
