// LZW encoding into CMP streams.
//
// The encoder's table runs one entry ahead of the decoder's (the decoder learns an entry one
// code later), so the width of each code is taken from a mirror of the decoder's own counter.
// Once the table is full the encoder goes on with it while the compression since the last
// clear holds up, checked every CheckGap input bytes, and clears when it falls off.
#include "game/graphics/cmp_encode.h"

#include <cstring>

namespace {

constexpr unsigned ClearCode = 256;
constexpr unsigned EndCode = 257;
constexpr unsigned FirstEntry = 258;
constexpr unsigned TableSize = 4096;
constexpr unsigned MaxWidth = 12;
constexpr unsigned HashBits = 14;
constexpr unsigned HashSize = 1u << HashBits;
constexpr size_t CheckGap = 8192;

// (prefix code, byte) -> code, open addressing; a key of 0 marks an empty slot.
struct EncodeHash {
    uint32_t key[HashSize];
    uint16_t code[HashSize];
};

inline uint32_t slotOf(uint32_t key) {
    return (key * 2654435761u) >> (32 - HashBits);
}

struct Writer {
    std::vector<uint8_t>* out;
    uint64_t bits = 0;
    unsigned count = 0;
    size_t codes = 0;
    size_t clears = 0;
    size_t totalBits = 0;
    // Mirror of the decoder: its next entry, code width and whether it awaits a first byte.
    unsigned decNext = FirstEntry;
    unsigned width = 9;
    bool afterClear = true;

    void put(unsigned code) {
        bits |= uint64_t(code) << count;
        count += width;
        totalBits += width;
        codes++;
        while (count >= 8) {
            out->push_back(uint8_t(bits));
            bits >>= 8;
            count -= 8;
        }
    }
    void putData(unsigned code) {
        put(code);
        if (afterClear) {
            afterClear = false;
        } else if (decNext < TableSize) {
            decNext++;
            if (decNext >= (1u << width) && width < MaxWidth) width++;
        }
    }
    void putClear() {
        put(ClearCode);
        clears++;
        decNext = FirstEntry;
        width = 9;
        afterClear = true;
    }
    void finish() {
        put(EndCode);
        if (count) out->push_back(uint8_t(bits));
        bits = 0;
        count = 0;
    }
};

} // namespace

std::vector<uint8_t> cmpEncode(const uint8_t* data, size_t size, CmpEncodeStats* stats) {
    std::vector<uint8_t> out;
    out.reserve(size / 2 + 16);
    std::vector<EncodeHash> hashStore(1);
    EncodeHash& h = hashStore[0];
    std::memset(h.key, 0, sizeof h.key);

    Writer w;
    w.out = &out;
    w.putClear();

    if (size > 0) {
        unsigned encNext = FirstEntry;
        size_t inAtClear = 0; // input and output counts at the last clear
        size_t bitsAtClear = w.totalBits;
        size_t nextCheck = 0; // input count of the next ratio check once full
        size_t bestIn = 0, bestBits = 1;
        unsigned cur = data[0];
        for (size_t i = 1; i < size; i++) {
            unsigned c = data[i];
            uint32_t key = (cur << 8 | c) + 1;
            uint32_t s = slotOf(key);
            while (h.key[s] && h.key[s] != key) s = (s + 1) & (HashSize - 1);
            if (h.key[s]) {
                cur = h.code[s];
                continue;
            }
            w.putData(cur);
            if (encNext < TableSize) {
                h.key[s] = key;
                h.code[s] = uint16_t(encNext++);
                if (encNext == TableSize) {
                    nextCheck = i + CheckGap;
                    bestIn = i - inAtClear;
                    bestBits = w.totalBits - bitsAtClear;
                }
            } else if (i >= nextCheck) {
                // Input since the clear per output bit, now against the best seen so far.
                size_t in = i - inAtClear, outBits = w.totalBits - bitsAtClear;
                if (uint64_t(in) * bestBits >= uint64_t(bestIn) * outBits) {
                    bestIn = in;
                    bestBits = outBits;
                    nextCheck = i + CheckGap;
                } else {
                    w.putClear();
                    std::memset(h.key, 0, sizeof h.key);
                    encNext = FirstEntry;
                    inAtClear = i;
                    bitsAtClear = w.totalBits;
                }
            }
            cur = c;
        }
        w.putData(cur);
    }
    w.finish();
    if (stats) {
        stats->codes = w.codes;
        stats->clears = w.clears;
    }
    return out;
}
