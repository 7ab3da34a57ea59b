// Writing samples (.u8), WAV files and the sound driver files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/discbuild/sound_synth.h"

// A wave as a sample file image: header, then unsigned 8-bit bytes.
std::vector<uint8_t> sampleFileImage(const Wave& w, int rate);
// Raw unsigned 8-bit bytes (as sox writes them) as a sample file image.
std::vector<uint8_t> sampleFileFromU8(const std::vector<uint8_t>& bytes, int rate);
// 16-bit PCM WAV, `channels` interleaved in `frames` (-1..1).
std::vector<uint8_t> wavFileImage(const std::vector<float>& frames, int channels, int rate);
// The stand-in driver file for a card (DRIVER_CARD_SB or DRIVER_CARD_GUS).
std::vector<uint8_t> driverFileImage(uint8_t card);

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
