// The files start-up loads once, in the order it loads them (data only: the disc builder
// and the tests read the same table).
#pragma once

#include <cstdint>

enum ResourceKind : uint8_t {
    RES_CMP = 0,    // decoded at once into its buffer
    RES_RAW = 1,    // read unchanged, at most `size` bytes
    RES_PALETTE = 2 // colours first..first+count-1 into `palette`
};
enum ResourcePalette : uint8_t { PAL_GAME = 0, PAL_CLUB = 1, PAL_MENU = 2 };

struct ResourceEntry {
    const char* path; // after DriveString
    ResourceKind kind;
    uint32_t size;   // RES_RAW: buffer bytes; RES_CMP: decoded bytes the buffer holds
    uint8_t palette; // RES_PALETTE
    uint8_t first, count;
};

extern const ResourceEntry ResourceTable[];
extern const int ResourceCount;

// The entry of a path (exact), or null.
const ResourceEntry* findResource(const char* path);
