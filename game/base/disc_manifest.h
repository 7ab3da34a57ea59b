// The disc's manifest: a file read from a disc is checked against the size and checksum the
// disc builder wrote for it, and a damaged one ends the game with its name. The manifest is
// read once per disc; a disc change forgets it.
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

// Takes `size` bytes of manifest text as the listing of `drive` ("D:", or "" for the current
// drive), as if read from its root; lines other than "%08x %ld PATH" are passed over.
// Returns the number of files listed.
int takeDiscManifest(const char* drive, const char* text, size_t size);
// Forgets the manifest read, as after a disc change: the next check reads it again.
void resetDiscManifest();
// How often the manifest was forgotten: what a loader keeps of the disc's files holds while
// this stays the same.
uint32_t discManifestResets();

// Checks `path` ("D:\golf\...": a drive and a path below the disc's root) against the
// manifest at that drive's root, reading the file through (once: a file found intact is not
// read again until the disc changes).
int checkDiscFile(const char* path);
// Checks the `size` bytes a loader read whole from `path` without reading them again.
int checkDiscBytes(const char* path, const uint8_t* data, size_t size);

// checkDiscFile and checkDiscBytes, ending the game with "File damaged: PATH" (in the game's
// language) when the file is damaged.
void requireIntactDiscFile(const char* path);
void requireIntactDiscBytes(const char* path, const uint8_t* data, size_t size);
