// The CMP encoder every tool and test uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct CmpEncodeStats {
    size_t codes;
    size_t clears;
};

// Encodes bytes into a stream the game's decoder reads back. The table is cleared when it
// is full, or later where that compresses better.
std::vector<uint8_t> cmpEncode(const uint8_t* data, size_t size, CmpEncodeStats* stats = nullptr);
