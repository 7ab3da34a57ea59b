/*
 * Builds sample, WAV and driver files as byte vectors in memory; the disk is touched solely by
 * writeBytes. Float waves are turned into unsigned bytes by sampleFileImage, which passes them to
 * sampleFileFromU8 for the header, so synthesised effects and ready-made speech bytes end in the
 * same layout.
 */
#include "tools/discbuild/sound_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "game/sound/sample_format.h"

std::vector<uint8_t> sampleFileFromU8(const std::vector<uint8_t>& bytes, int rate) {
    std::vector<uint8_t> out(SampleHeaderBytes + bytes.size());
    writeSampleHeader(out.data(), uint32_t(bytes.size()), uint32_t(rate));
    std::copy(bytes.begin(), bytes.end(), out.begin() + SampleHeaderBytes);
    return out;
}

std::vector<uint8_t> sampleFileImage(const Wave& w, int rate) {
    std::vector<uint8_t> bytes(w.size());
    // Silence is 128: 1.0 becomes 255 and -1.0 becomes 1. The clamp keeps louder values from
    // wrapping round in the byte.
    for (size_t i = 0; i < w.size(); i++)
        bytes[i] = uint8_t(std::clamp(std::lround(128 + 127 * double(w[i])), 0L, 255L));
    return sampleFileFromU8(bytes, rate);
}

std::vector<uint8_t> wavFileImage(const std::vector<float>& frames, int channels, int rate) {
    // `frames` counts single values, not left/right pairs, at two bytes each.
    const uint32_t data = uint32_t(frames.size() * 2);
    std::vector<uint8_t> out(44 + data);
    auto p32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) out[at + i] = uint8_t(v >> (8 * i));
    };
    auto p16 = [&](size_t at, uint32_t v) {
        out[at] = uint8_t(v);
        out[at + 1] = uint8_t(v >> 8);
    };
    std::memcpy(&out[0], "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36.
    p32(4, 36 + data);
    std::memcpy(&out[8], "WAVEfmt ", 8);
    p32(16, 16);
    p16(20, 1);
    p16(22, uint32_t(channels));
    p32(24, uint32_t(rate));
    p32(28, uint32_t(rate * channels * 2));
    p16(32, uint32_t(channels * 2));
    p16(34, 16);
    std::memcpy(&out[36], "data", 4);
    p32(40, data);
    for (size_t i = 0; i < frames.size(); i++) {
        long v = std::clamp(std::lround(double(frames[i]) * 32767), -32768L, 32767L);
        p16(44 + 2 * i, uint32_t(uint16_t(int16_t(v))));
    }
    return out;
}

std::vector<uint8_t> driverFileImage(uint8_t card) {
    std::vector<uint8_t> out(64, 0);
    // The jump is two bytes long and skips two more, landing on offset 4.
    out[0] = 0xEB; // jmp short to the IRET
    out[1] = 0x02;
    out[2] = 0x90; // entry: the game writes its own two bytes here
    out[3] = 0x90;
    out[4] = 0xCF; // iret
    std::memcpy(&out[DriverSignatureOffset], DriverSignature, sizeof DriverSignature);
    out[DriverSignatureOffset + sizeof DriverSignature] = card;
    out[DriverSignatureOffset + sizeof DriverSignature + 1] = 1;
    const char* text = card == DRIVER_CARD_GUS ? "stand-in GUS driver" : "stand-in SB driver";
    std::memcpy(&out[32], text, std::strlen(text));
    return out;
}

bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing comes first, so the file is closed after a short write too, and a failed final flush
    // is reported.
    return std::fclose(f) == 0 && ok;
}
