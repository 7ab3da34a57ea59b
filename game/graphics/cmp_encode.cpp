// LZW encoding into CMP streams.
//
// The encoder's table runs one entry ahead of the decoder's (the decoder learns an entry one
// code later), so the width of each code is taken from a mirror of the decoder's own counter.
// When the table fills, and every CheckGap input bytes while it stays full, the encoder
// prices the next TrialBytes of input both ways, with the full table and with a fresh one,
// and clears only where the fresh table codes them in fewer bits.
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
constexpr size_t CheckGap = 4096;
constexpr size_t TrialBytes = 16384;

// (prefix code, byte) -> code, open addressing; a key of 0 marks an empty slot.
struct EncodeHash {
    uint32_t key[HashSize];
    uint16_t code[HashSize];
};

inline uint32_t slotOf(uint32_t key) {
    return (key * 2654435761u) >> (32 - HashBits);
}

// The slot of key: where it is, or the empty slot where it belongs.
inline uint32_t findSlot(const EncodeHash& h, uint32_t key) {
    uint32_t s = slotOf(key);
    while (h.key[s] && h.key[s] != key) s = (s + 1) & (HashSize - 1);
    return s;
}

// Width of the next code after `emitted` data codes since a clear.
inline unsigned widthAfter(size_t emitted) {
    size_t next = emitted == 0 ? FirstEntry : FirstEntry + emitted - 1;
    return next < 512 ? 9 : next < 1024 ? 10 : next < 2048 ? 11 : 12;
}

// Bits that data[0, n) takes with the full table h (12-bit codes, nothing learnt).
size_t costWithFullTable(const EncodeHash& h, const uint8_t* data, size_t n) {
    size_t codes = 1;
    unsigned cur = data[0];
    for (size_t i = 1; i < n; i++) {
        uint32_t key = (cur << 8 | data[i]) + 1;
        uint32_t s = findSlot(h, key);
        if (h.key[s]) {
            cur = h.code[s];
        } else {
            codes++;
            cur = data[i];
        }
    }
    return codes * MaxWidth;
}

// Bits that data[0, n) takes after a clear, the clear included, learning into scratch.
size_t costAfterClear(EncodeHash& scratch, const uint8_t* data, size_t n) {
    std::memset(scratch.key, 0, sizeof scratch.key);
    size_t bits = MaxWidth, emitted = 0;
    unsigned next = FirstEntry;
    unsigned cur = data[0];
    for (size_t i = 1; i < n; i++) {
        uint32_t key = (cur << 8 | data[i]) + 1;
        uint32_t s = findSlot(scratch, key);
        if (scratch.key[s]) {
            cur = scratch.code[s];
            continue;
        }
        bits += widthAfter(emitted++);
        if (next < TableSize) {
            scratch.key[s] = key;
            scratch.code[s] = uint16_t(next++);
        }
        cur = data[i];
    }
    return bits + widthAfter(emitted);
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
    std::vector<EncodeHash> tables(2); // the table, and scratch for trials
    EncodeHash& h = tables[0];
    std::memset(h.key, 0, sizeof h.key);

    Writer w;
    w.out = &out;
    w.putClear();

    if (size > 0) {
        unsigned encNext = FirstEntry;
        size_t nextCheck = 0; // input position of the next trial while the table is full
        unsigned cur = data[0];
        for (size_t i = 1; i < size; i++) {
            unsigned c = data[i];
            uint32_t key = (cur << 8 | c) + 1;
            uint32_t s = findSlot(h, key);
            if (h.key[s]) {
                cur = h.code[s];
                continue;
            }
            w.putData(cur);
            if (encNext < TableSize) {
                h.key[s] = key;
                h.code[s] = uint16_t(encNext++);
                nextCheck = i + 1; // the first trial follows at the next code
            } else if (i >= nextCheck) {
                size_t n = size - i < TrialBytes ? size - i : TrialBytes;
                if (costAfterClear(tables[1], data + i, n) < costWithFullTable(h, data + i, n)) {
                    w.putClear();
                    std::memset(h.key, 0, sizeof h.key);
                    encNext = FirstEntry;
                } else {
                    nextCheck = i + CheckGap;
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
