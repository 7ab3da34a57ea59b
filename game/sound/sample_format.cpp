/*
 * Checks and writes the 32-byte sample header, with the length at byte 4, the rate at 16 and the
 * format at 18, and tells which card a driver image is for.
 */
#include "game/sound/sample_format.h"

#include "game/base/bytes.h"

#include <cstring>

int parseSampleHeader(const uint8_t* data, size_t size, SampleInfo* info) {
    if (size < SampleHeaderBytes) return SAMPLE_SHORT;
    if (std::memcmp(data, PcSampleMagic, 4)) return SAMPLE_BAD_MAGIC;
    // Filled locally so that a rejected header leaves the caller's info unchanged.
    SampleInfo got;
    got.length = readU32(data + 4);
    got.rate = readU16(data + 16);
    got.format = data[18];
    if (got.format != SAMPLE_FORMAT_U8MONO || got.rate == 0) return SAMPLE_BAD_FORMAT;
    // The size check above keeps this subtraction from wrapping.
    if (got.length > size - SampleHeaderBytes) return SAMPLE_BAD_LENGTH;
    if (info) *info = got;
    return SAMPLE_OK;
}

void writeSampleHeader(uint8_t* header, uint32_t length, uint32_t rate) {
    std::memset(header, 0, SampleHeaderBytes);
    std::memcpy(header, PcSampleMagic, 4);
    writeU32(header + 4, length);
    writeU16(header + 16, rate);
    header[18] = SAMPLE_FORMAT_U8MONO;
    header[30] = 0x80;
    header[31] = 0x80;
}

int driverFileCard(const uint8_t* data, size_t size) {
    return pcDriverCard(data, size);
}
