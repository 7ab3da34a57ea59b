// The CMP decoder on any input: plain and mapped, with several destination sizes and output
// limits. Nothing may be written past the destination, and the mapped output must be the
// plain output through the colour map.
#include "game/graphics/cmp.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr size_t Guard = 64;
constexpr uint8_t GuardByte = 0xA5;

void check(bool ok) {
    if (!ok) std::abort();
}

CmpResult run(std::vector<uint8_t>& buf, size_t destSize, const uint8_t* data, size_t size,
              size_t maxOut, const uint8_t* map) {
    buf.assign(destSize + Guard, GuardByte);
    CmpResult r = cmpDecode(buf.data(), destSize, data, size, maxOut, map);
    check(r.written <= destSize);
    check(r.consumed <= size);
    check(r.status >= CMP_OK && r.status <= CMP_OVERFLOW);
    check(r.status != CMP_FULL || r.written == destSize);
    for (size_t i = destSize; i < buf.size(); i++) check(buf[i] == GuardByte);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<uint8_t> plain, mapped, limited;
    uint8_t map[256];
    for (int b = 0; b < 256; b++) map[b] = uint8_t(b * 7 + 3);
    map[0] = 0;
    map[100] = 0;

    const size_t destSizes[] = {0, 1, 17, 4096, 100000, 256832};
    for (size_t destSize : destSizes) {
        CmpResult p = run(plain, destSize, data, size, SIZE_MAX, nullptr);
        CmpResult m = run(mapped, destSize, data, size, SIZE_MAX, map);
        check(p.status == m.status && p.written == m.written && p.consumed == m.consumed);
        for (size_t i = 0; i < p.written; i++) {
            uint8_t want = map[plain[i]] ? map[plain[i]] : 33;
            check(mapped[i] == want);
        }
        // With a limit: the same bytes, up to the first string that reaches the limit.
        for (size_t maxOut : {size_t(0), size_t(1), destSize / 2, destSize}) {
            CmpResult l = run(limited, destSize, data, size, maxOut, nullptr);
            check(l.written <= p.written);
            check(std::memcmp(limited.data(), plain.data(), l.written) == 0);
            if (p.written >= maxOut) {
                check(l.written >= maxOut);
            } else {
                check(l.written == p.written && l.status == p.status);
            }
        }
    }
    return 0;
}
