#include "game/sound/sample_format.h"

#include "game/base/bytes.h"

#include <cstring>

int parseSampleHeader(const uint8_t* data, size_t size, SampleInfo* info) {
    if (size < SampleHeaderBytes) return SAMPLE_SHORT;
    if (std::memcmp(data, SampleMagic, 4)) return SAMPLE_BAD_MAGIC;
    SampleInfo got;
    got.length = readU32(data + 4);
    got.rate = uint32_t(data[16]) | uint32_t(data[17]) << 8;
    got.format = data[18];
    if (got.format != SAMPLE_FORMAT_U8MONO || got.rate == 0) return SAMPLE_BAD_FORMAT;
    if (got.length > size - SampleHeaderBytes) return SAMPLE_BAD_LENGTH;
    if (info) *info = got;
    return SAMPLE_OK;
}

void writeSampleHeader(uint8_t* header, uint32_t length, uint32_t rate) {
    std::memset(header, 0, SampleHeaderBytes);
    std::memcpy(header, SampleMagic, 4);
    for (int i = 0; i < 4; i++) header[4 + i] = uint8_t(length >> (8 * i));
    header[16] = uint8_t(rate);
    header[17] = uint8_t(rate >> 8);
    header[18] = SAMPLE_FORMAT_U8MONO;
    header[30] = 0x80;
    header[31] = 0x80;
}

int driverFileCard(const uint8_t* data, size_t size) {
    if (size < DriverFileMinBytes) return 0;
    if (std::memcmp(data + DriverSignatureOffset, DriverSignature, sizeof DriverSignature))
        return 0;
    uint8_t card = data[DriverSignatureOffset + sizeof DriverSignature];
    return card == DRIVER_CARD_SB || card == DRIVER_CARD_GUS ? card : 0;
}
