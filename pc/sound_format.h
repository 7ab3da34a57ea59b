// What the sound driver reads: the sample buffer it plays and the driver file it runs from.
#pragma once

#include <cstddef>
#include <cstdint>

// Sample buffer (and sample file .u8): a 32-byte header, then unsigned 8-bit mono samples.
//   0..3   magic "U8SM"
//   4..7   sample bytes that follow (little-endian)
//   8..15  zero
//   16..17 rate in Hz (little-endian)
//   18     format (PC_SAMPLE_U8MONO)
//   19..31 zero, except 30..31 0x80 in files: a spooler that plays from file offset 30 plays
//          them as silence
constexpr size_t PcSampleHeaderBytes = 32;
constexpr uint8_t PcSampleMagic[4] = {'U', '8', 'S', 'M'};
constexpr uint8_t PC_SAMPLE_U8MONO = 1;
constexpr uint32_t PcSampleMinRate = 1000, PcSampleMaxRate = 65535;

struct PcSampleView {
    const uint8_t* samples;
    uint32_t length; // bytes, no more than the buffer holds
    uint32_t rate;
};

// Reads a buffer of `available` bytes as the driver does. A length that runs past the buffer
// is cut to what the buffer holds. False when the header is not one the driver plays.
bool pcReadSampleBuffer(const uint8_t* buffer, size_t available, PcSampleView* view);

// Sound driver file (sbl0.bin, gus0.bin). The program overwrites bytes 2..3 with its own
// entry (8Eh C3h) and points the real-mode vector at offset 2.
//   0..1   jump to the IRET (EBh, 02h)
//   2..3   entry, patched by the program
//   4      IRET (CFh)
//   16..23 "SNDDRV1\0"
//   24     card: 'S' Sound Blaster, 'G' Gravis Ultrasound
//   25     version (1)
constexpr size_t PcDriverSignatureOffset = 16;
constexpr uint8_t PcDriverSignature[8] = {'S', 'N', 'D', 'D', 'R', 'V', '1', 0};
constexpr uint8_t PC_DRIVER_SB = 'S', PC_DRIVER_GUS = 'G';
constexpr size_t PcDriverMinBytes = 32;

// The card a driver image is for (PC_DRIVER_SB or PC_DRIVER_GUS), or 0.
int pcDriverCard(const uint8_t* image, size_t size);
