// Sample files (.u8) and sound driver files: the layouts the sound driver reads.
#pragma once

#include <cstddef>
#include <cstdint>

// Sample file: a 32-byte header, then the sample bytes.
//   0..3   magic "U8SM"
//   4..7   sample bytes that follow (little-endian); the game rewrites it per spooled block
//   8..15  zero (the game clears them before playing a block)
//   16..17 rate in Hz (little-endian)
//   18     format (SAMPLE_FORMAT_U8MONO)
//   19..29 zero
//   30..31 0x80: the spooler plays the file from offset 30, so these two play as silence
constexpr size_t SampleHeaderBytes = 32;
constexpr uint8_t SampleMagic[4] = {'U', '8', 'S', 'M'};
constexpr uint16_t SampleDefaultRate = 11025;
enum SampleFormat : uint8_t { SAMPLE_FORMAT_U8MONO = 1 };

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

// Sound driver file (sbl0.bin, gus0.bin). The game overwrites bytes 2..3 and enters at
// offset 2; byte 4 returns from the interrupt. A signature follows for the player:
//   0..1   jump to the IRET (EBh, 02h)
//   2..3   entry, patched by the game
//   4      IRET (CFh)
//   16..23 "SNDDRV1\0"
//   24     card: 'S' Sound Blaster, 'G' Gravis Ultrasound
//   25     version (1)
constexpr size_t DriverSignatureOffset = 16;
constexpr uint8_t DriverSignature[8] = {'S', 'N', 'D', 'D', 'R', 'V', '1', 0};
enum DriverCard : uint8_t { DRIVER_CARD_SB = 'S', DRIVER_CARD_GUS = 'G' };
constexpr size_t DriverFileMinBytes = 32;

// The card a driver image is for, or 0 when it is not a driver file.
int driverFileCard(const uint8_t* data, size_t size);
