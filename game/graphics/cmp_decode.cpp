// LZW decoding of CMP streams in one pass.
//
// Every string the decoder emits is a copy of bytes it has already written: an entry is the
// previous code's string followed by the first byte of the next one, and the two lie side by
// side in the output. So the table keeps, per code, where its string was written and how long
// it is, and a string is one forward copy, never walked through prefixes or reversed. The
// colour map applies per byte, so the mapped variant copies mapped bytes the same way.
// An entry is at most one byte longer than the entry before it, so no string can exceed
// 4,096 - 257 bytes and CMP_OVERFLOW never arises here.
//
// Strings are copied in whole 16-byte blocks, so the copy does not branch on their length;
// the bytes a block spills past the output are kept beforehand and put back at the end. A fast
// loop runs while no limit (maxOut, the destination, the source) is near; the careful loop
// handles the rest.
#include "game/graphics/cmp.h"

#include <bit>
#include <cstring>

namespace {

constexpr unsigned ClearCode = 256;
constexpr unsigned EndCode = 257;
constexpr unsigned FirstEntry = 258;
constexpr unsigned TableSize = 4096;
constexpr unsigned MaxWidth = 12;
constexpr unsigned MapZeroColour = 33;

// The wide copy moves whole blocks of WideBlock bytes, at least WideMin, so it may write up to
// WideSpill bytes past the string. Each block is read before it is written, so the string's
// own bytes arrive intact even where the blocks run into d.
constexpr size_t WideBlock = 16;
constexpr size_t WideMin = 16;
constexpr size_t WideSpill = WideMin;

// One decode runs at a time, so one table serves every decoder. A code's string is len bytes
// at str: a byte of the literal row for codes 0..255, earlier output for entries. Codes with
// no string (clear, end, entries not yet defined) have len 0. Once the table is full, new
// entries go to the spare slot past it, which no code reaches.
struct StringTable {
    const uint8_t* str[TableSize + 1];
    uint16_t len[TableSize + 1];
    uint8_t literals[256 + WideMin]; // byte values, or their colours; wide copies read on
};
StringTable CmpStrings;

// Least significant bit first. The register holds `count` valid bits; the bits above them
// are zero or the next bits of the source. Bytes past the end of the source are never read and
// count as missing.
struct BitReader {
    const uint8_t* src;
    size_t size;
    size_t next;
    uint64_t bits;
    unsigned count;
    size_t wideStop; // while next is below this, a whole word can be read at next
};

constexpr size_t WordBytes = 8;

// Tops the register up to at least 56 bits, without a test of how many it holds: a word is
// read at every code while the source has 8 bytes left.
inline void refill(BitReader& r) {
    if (r.next < r.wideStop) [[likely]] {
        uint64_t v;
        std::memcpy(&v, r.src + r.next, 8);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
        r.bits |= v << r.count;
        r.next += (63 - r.count) >> 3;
        r.count |= 56;
    } else {
        while (r.count <= 56 && r.next < r.size) {
            r.bits |= uint64_t(r.src[r.next++]) << r.count;
            r.count += 8;
        }
    }
}

// Copies n >= 1 bytes from s to d exactly; [s, s + n) lies wholly before d.
inline void copyString(uint8_t* d, const uint8_t* s, size_t n) {
    if (n < 4) {
        d[0] = s[0];
        d[n >> 1] = s[n >> 1];
        d[n - 1] = s[n - 1];
    } else if (n <= 8) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else if (n <= 16) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else {
        size_t i = 0;
        for (; i + 16 <= n; i += 16) std::memcpy(d + i, s + i, 16);
        if (i < n) std::memcpy(d + n - 16, s + n - 16, 16);
    }
}

// One block: loaded whole, then stored (the two may overlap).
inline void copyBlock(uint8_t* d, const uint8_t* s) {
    uint8_t b[WideBlock];
    std::memcpy(b, s, WideBlock);
    std::memcpy(d, b, WideBlock);
}

inline void copyWide(uint8_t* d, const uint8_t* s, size_t n) {
    copyBlock(d, s);
    if (n > WideMin) [[unlikely]]
        for (size_t i = WideMin; i < n; i += WideBlock) copyBlock(d + i, s + i);
}

// The wide copy's spill lands on bytes the decode has not written yet, which must read as
// before once it stops. They are kept here, a chunk at a time, ahead of the spill: the ring
// holds the original bytes of the two chunks below `saved` (no string is longer than a chunk).
constexpr size_t SaveChunk = 8192;
constexpr size_t MaxString = TableSize - 257;            // no string is longer
constexpr size_t FastMargin = MaxString + WideSpill + 1; // room the fast loop keeps ahead
constexpr size_t SaveRing = 2 * SaveChunk;

struct SpillGuard {
    uint8_t ring[SaveRing];
    size_t saved;   // bytes of dest below this are written, kept in the ring, or both
    size_t wideEnd; // a wide copy may write below this: min(saved, destSize)
};
SpillGuard CmpSpill;

// Keeps the next chunk of dest; false once the whole destination is kept.
inline bool keepNextChunk(SpillGuard& g, uint8_t* dest, size_t destSize) {
    if (g.saved >= destSize) return false;
    const size_t n = destSize - g.saved < SaveChunk ? destSize - g.saved : SaveChunk;
    std::memcpy(g.ring + (g.saved & (SaveRing - 1)), dest + g.saved, n);
    g.saved += SaveChunk;
    g.wideEnd = g.saved < destSize ? g.saved : destSize;
    return true;
}

// Puts back what the spill covered past the decoded bytes.
inline void undoSpill(const SpillGuard& g, uint8_t* dest, size_t destSize, size_t out) {
    const size_t end = out + WideSpill + WideBlock;
    for (size_t p = out; p < end && p < g.saved && p < destSize; p++)
        dest[p] = g.ring[p & (SaveRing - 1)];
}

// Copies the string of len bytes at s to dest + out: wide where the spill is kept, else exact.
// The caller has checked that len fits. Returns the guard's wideEnd.
size_t copyAt(SpillGuard& g, uint8_t* dest, size_t destSize, size_t out, const uint8_t* s,
              size_t len) {
    while (out + len + WideSpill > g.wideEnd) {
        if (!keepNextChunk(g, dest, destSize)) {
            copyString(dest + out, s, len);
            return g.wideEnd;
        }
    }
    copyWide(dest + out, s, len);
    return g.wideEnd;
}

template <bool Mapped>
CmpResult decode(uint8_t* dest, size_t destSize, const uint8_t* src, size_t srcSize, size_t maxOut,
                 const uint8_t* map) {
    StringTable& t = CmpStrings;
    for (unsigned b = 0; b < 256; b++) {
        uint8_t v = uint8_t(b);
        if constexpr (Mapped) v = map[b] ? map[b] : MapZeroColour;
        t.literals[b] = v;
        t.str[b] = &t.literals[b];
        t.len[b] = 1;
    }
    std::memset(t.len + 256, 0, (TableSize - 256) * sizeof t.len[0]);

    BitReader r{src, srcSize, 0, 0, 0, srcSize >= WordBytes ? srcSize - WordBytes + 1 : 0};
    SpillGuard& g = CmpSpill;
    g.saved = 0;
    g.wideEnd = 0;
    size_t wideEnd = 0; // g.wideEnd, kept in a register
    size_t out = 0;
    unsigned nextCode = FirstEntry;
    unsigned width = 9;
    unsigned mask = (1u << width) - 1;
    unsigned limit = 1u << width; // the code width grows when nextCode reaches this
    bool cleared = false;
    const uint8_t* prevStr = dest; // where the previous code's string was written
    size_t prevLen = 0;            // its length
    int status = CMP_OK;

    // Reads the next code into `code`, or sets status and leaves the loop.
#define CMP_NEXT_CODE(code)                                                                        \
    if (out >= maxOut) {                                                                           \
        status = CMP_OK;                                                                           \
        break;                                                                                     \
    }                                                                                              \
    refill(r);                                                                                     \
    if (r.count < width) {                                                                         \
        status = CMP_TRUNCATED;                                                                    \
        break;                                                                                     \
    }                                                                                              \
    code = unsigned(r.bits) & mask;                                                                \
    r.bits >>= width;                                                                              \
    r.count -= width

    auto clearTable = [&] {
        std::memset(t.len + FirstEntry, 0, (nextCode - FirstEntry) * sizeof t.len[0]);
        nextCode = FirstEntry;
        width = 9;
        mask = (1u << width) - 1;
        limit = 1u << width;
        cleared = true;
    };

    for (bool again = true; again;) {
        // At the start and after a clear: a clear, the end, or a byte that starts the strings.
        again = false;
        unsigned code;
        CMP_NEXT_CODE(code);
        if (code == ClearCode) {
            clearTable();
            again = true;
            continue;
        }
        if (code == EndCode) {
            status = CMP_OK;
            break;
        }
        // Before any clear nothing is defined.
        if (code > 255 || !cleared) {
            status = CMP_BAD_CODE;
            break;
        }
        if (out >= destSize) {
            status = CMP_FULL;
            break;
        }
        dest[out] = t.literals[code];
        prevStr = dest + out;
        prevLen = 1;
        out++;

        // Every code now adds an entry: the previous string and this string's first byte.
        for (;;) {
            // Far from every limit, runs of codes take the fast loop: no string can reach
            // maxOut, the end of the kept spill or the end of the source.
            if (out < maxOut) {
                while (out + FastMargin > g.wideEnd && keepNextChunk(g, dest, destSize)) {
                }
                wideEnd = g.wideEnd;
                size_t fastStop = wideEnd > FastMargin ? wideEnd - FastMargin : 0;
                if (fastStop > maxOut) fastStop = maxOut;
                uint8_t* o = dest + out;
                uint8_t* const oStop = dest + fastStop;
                const uint8_t* in = r.src + r.next;
                const uint8_t* const inStop = r.src + r.wideStop;
                uint64_t bits = r.bits;
                unsigned count = r.count;
                while (o < oStop && in < inStop) {
                    uint64_t v;
                    std::memcpy(&v, in, WordBytes);
                    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
                    bits |= v << count;
                    in += (63 - count) >> 3;
                    count |= 56;
                    code = unsigned(bits) & mask;
                    size_t len = t.len[code];
                    if (len != 0) [[likely]] {
                        copyWide(o, t.str[code], len);
                    } else if (code == nextCode) {
                        len = prevLen + 1; // the previous string and its own first byte
                        copyWide(o, prevStr, prevLen);
                        o[prevLen] = prevStr[0];
                    } else {
                        break; // not read: left for the careful path below
                    }
                    bits >>= width;
                    count -= width;
                    t.str[nextCode] = prevStr;
                    t.len[nextCode] = uint16_t(prevLen + 1);
                    nextCode += nextCode < TableSize;
                    if (nextCode >= limit) [[unlikely]] {
                        width++;
                        mask = (1u << width) - 1;
                        limit = width < MaxWidth ? 1u << width : TableSize + 1;
                    }
                    prevStr = o;
                    prevLen = len;
                    o += len;
                }
                out = size_t(o - dest);
                r.next = size_t(in - r.src);
                r.bits = bits;
                r.count = count;
            }
            CMP_NEXT_CODE(code);
            size_t len = t.len[code];
            if (len != 0) [[likely]] {
                const uint8_t* s = t.str[code];
                if (out + len + WideSpill <= wideEnd) [[likely]] {
                    copyWide(dest + out, s, len);
                } else if (len <= destSize - out) {
                    wideEnd = copyAt(g, dest, destSize, out, s, len);
                } else {
                    size_t room = destSize - out;
                    if (room) wideEnd = copyAt(g, dest, destSize, out, s, room);
                    out = destSize;
                    status = CMP_FULL;
                    break;
                }
            } else if (code == nextCode) {
                // Not yet defined: the previous string followed by its own first byte.
                len = prevLen + 1;
                size_t room = destSize - out;
                if (len > room) {
                    size_t n = room < prevLen ? room : prevLen;
                    if (n) wideEnd = copyAt(g, dest, destSize, out, prevStr, n);
                    out = destSize;
                    status = CMP_FULL;
                    break;
                }
                wideEnd = copyAt(g, dest, destSize, out, prevStr, prevLen);
                dest[out + prevLen] = prevStr[0];
            } else {
                status = code == EndCode ? CMP_OK : CMP_BAD_CODE;
                if (code == ClearCode) clearTable(), again = true;
                break;
            }
            t.str[nextCode] = prevStr;
            t.len[nextCode] = uint16_t(prevLen + 1);
            nextCode += nextCode < TableSize;
            if (nextCode >= limit) [[unlikely]] {
                width++;
                mask = (1u << width) - 1;
                limit = width < MaxWidth ? 1u << width : TableSize + 1;
            }
            prevStr = dest + out;
            prevLen = len;
            out += len;
        }
    }
#undef CMP_NEXT_CODE
    undoSpill(g, dest, destSize, out);

    size_t bitsUsed = r.next * 8 - r.count;
    return CmpResult{status, out, (bitsUsed + 7) / 8};
}

} // namespace

CmpResult cmpDecode(uint8_t* dest, size_t destSize, const uint8_t* src, size_t srcSize,
                    size_t maxOut, const uint8_t* map) {
    if (map) return decode<true>(dest, destSize, src, srcSize, maxOut, map);
    return decode<false>(dest, destSize, src, srcSize, maxOut, nullptr);
}
