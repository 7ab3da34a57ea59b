// Sample files (.u8) and sound driver files: the layouts the sound driver reads.
#pragma once

#include "pc/sound_format.h"

#include <cstddef>
#include <cstdint>

// Sample file: the driver's sample buffer layout (pc/sound_format.h). The game rewrites bytes
// 4..7 (length) per spooled block and clears 8..15 before playing it.
constexpr size_t SampleHeaderBytes = PcSampleHeaderBytes;
constexpr uint16_t SampleDefaultRate = 11025;
enum SampleFormat : uint8_t { SAMPLE_FORMAT_U8MONO = PC_SAMPLE_U8MONO };

struct SampleInfo {
    uint32_t length; // sample bytes after the header
    uint32_t rate;   // Hz
    uint8_t format;
};

enum SampleParseResult {
    SAMPLE_OK = 0,
    SAMPLE_SHORT = 1, // fewer than 32 bytes
    SAMPLE_BAD_MAGIC = 2,
    SAMPLE_BAD_FORMAT = 3, // unknown format byte or a rate of 0
    SAMPLE_BAD_LENGTH = 4  // the length field promises more bytes than there are
};

// Reads the header of a sample image of `size` bytes (a whole file or a player's buffer).
int parseSampleHeader(const uint8_t* data, size_t size, SampleInfo* info);
// Writes a header for `length` sample bytes at `rate`.
void writeSampleHeader(uint8_t* header, uint32_t length, uint32_t rate);

// Sound driver file (sbl0.bin, gus0.bin): layout in pc/sound_format.h.
constexpr size_t DriverSignatureOffset = PcDriverSignatureOffset;
inline constexpr const uint8_t (&DriverSignature)[8] = PcDriverSignature;
enum DriverCard : uint8_t { DRIVER_CARD_SB = PC_DRIVER_SB, DRIVER_CARD_GUS = PC_DRIVER_GUS };
constexpr size_t DriverFileMinBytes = PcDriverMinBytes;

// The card a driver image is for, or 0 when it is not a driver file.
int driverFileCard(const uint8_t* data, size_t size);
