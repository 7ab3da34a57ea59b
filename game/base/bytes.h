// Little-endian fields of the game's files and records, the field syncs that read or write
// one field list both ways, and the absolute value the 3-D code takes (wrapping, as 32-bit
// arithmetic does, for the most negative value).
#pragma once

#include <cstdint>
#include <cstring>

inline uint32_t readU16(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}
inline int32_t readI16(const uint8_t* p) {
    return int16_t(uint16_t(readU16(p)));
}
inline uint32_t readU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int32_t readI32(const uint8_t* p) {
    return int32_t(readU32(p));
}
inline void writeU16(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void writeU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = uint8_t(v >> (8 * i));
}

// A file layout is one function over its fields: reading fills the record from the image,
// writing fills the image from the record.
enum SyncDirection : uint8_t { SYNC_READ, SYNC_WRITE };

inline void syncU8(SyncDirection d, uint8_t* p, uint8_t& v) {
    if (d == SYNC_READ)
        v = p[0];
    else
        p[0] = v;
}
inline void syncI16(SyncDirection d, uint8_t* p, int16_t& v) {
    if (d == SYNC_READ)
        v = int16_t(readI16(p));
    else
        writeU16(p, uint16_t(v));
}
inline void syncI32(SyncDirection d, uint8_t* p, int32_t& v) {
    if (d == SYNC_READ)
        v = readI32(p);
    else
        writeU32(p, uint32_t(v));
}
inline void syncBytes(SyncDirection d, uint8_t* p, void* v, int count) {
    if (d == SYNC_READ)
        std::memcpy(v, p, size_t(count));
    else
        std::memcpy(p, v, size_t(count));
}

inline int32_t iabs(int32_t v) {
    return v < 0 ? int32_t(0u - uint32_t(v)) : v;
}
