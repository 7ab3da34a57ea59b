// Test data for the codec: hand-packed code streams and generated pictures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Packs codes least significant bit first, each with the width the test gives.
struct CodePacker {
    std::vector<uint8_t> bytes;
    uint64_t bits = 0;
    unsigned count = 0;

    void put(unsigned code, unsigned width) {
        bits |= uint64_t(code) << count;
        count += width;
        while (count >= 8) {
            bytes.push_back(uint8_t(bits));
            bits >>= 8;
            count -= 8;
        }
    }
    std::vector<uint8_t> finish() {
        if (count) bytes.push_back(uint8_t(bits));
        count = 0;
        bits = 0;
        return bytes;
    }
};

enum class PictureKind { Noise, Runs, Scene };

// Generated contents, the same for the same kind, size and seed.
std::vector<uint8_t> makePicture(PictureKind kind, size_t size, unsigned seed = 1);
