// The disc's manifest: a file read from a disc is checked against the size and checksum the
// disc builder wrote for it, and a damaged one ends the game with its name.
#pragma once

#include <cstddef>
#include <cstdint>

// CRC-32 (the zlib polynomial) of `size` bytes.
uint32_t discChecksum(const uint8_t* data, size_t size);

enum DiscFileCheck {
    DISC_FILE_INTACT = 0,   // size and checksum as listed
    DISC_FILE_UNLISTED = 1, // no manifest on the disc, or the file is not in it
    DISC_FILE_DAMAGED = 2,  // listed, but another size or another checksum
    DISC_FILE_MISSING = 3   // listed, but not there (its loader says so)
};
// Checks `path` ("D:\golf\...": a drive and a path below the disc's root) against the
// manifest at that drive's root.
int checkDiscFile(const char* path);
// checkDiscFile, ending the game with "File damaged: PATH" when the file is damaged.
void requireIntactDiscFile(const char* path);
