#include "game/base/disc_manifest.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "game/base/disc_layout.h"
#include "game/base/exit.h"
#include "pc/dosfile.h"

constexpr uint32_t CrcPolynomial = 0xEDB88320u;
constexpr int ManifestLineChars = 200;
constexpr size_t ChecksumChunkBytes = 16384;

// The CRC register after `size` more bytes.
static uint32_t crcUpdate(uint32_t crc, const uint8_t* data, size_t size) {
    static uint32_t table[256];
    static bool tableMade = false;
    if (!tableMade) {
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            for (int k = 0; k < 8; k++) c = c & 1 ? CrcPolynomial ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        tableMade = true;
    }
    for (size_t i = 0; i < size; i++) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

uint32_t discChecksum(const uint8_t* data, size_t size) {
    return ~crcUpdate(~0u, data, size);
}

// The part of `path` below its drive's root, and the drive prefix ("D:") into `drive`.
static const char* belowRoot(const char* path, char* drive, size_t driveSize) {
    drive[0] = 0;
    if (path[0] && path[1] == ':') {
        std::snprintf(drive, driveSize, "%c:", path[0]);
        return path + 2;
    }
    return path;
}

static bool samePath(const char* a, const char* b) {
    for (; *a && *b; a++, b++)
        if (std::tolower(uint8_t(*a)) != std::tolower(uint8_t(*b))) return false;
    return *a == *b;
}

// The listed size and checksum of `tail`; false when the manifest or the line is missing.
static bool listedEntry(const char* drive, const char* tail, long* size, uint32_t* crc) {
    char manifest[16];
    std::snprintf(manifest, sizeof manifest, "%s%s", drive, DiscManifestPath);
    DosFile* f = dosOpen(manifest, "r");
    if (!f) return false;
    char line[ManifestLineChars];
    bool found = false;
    while (!found && dosGets(line, sizeof line, f)) {
        unsigned listedCrc = 0;
        long listedSize = 0;
        char name[ManifestLineChars];
        if (std::sscanf(line, "%8x %ld %199s", &listedCrc, &listedSize, name) != 3) continue;
        if (!samePath(name, tail)) continue;
        *size = listedSize;
        *crc = listedCrc;
        found = true;
    }
    dosClose(f);
    return found;
}

int checkDiscFile(const char* path) {
    char drive[4];
    const char* tail = belowRoot(path, drive, sizeof drive);
    long size = 0;
    uint32_t crc = 0;
    if (!listedEntry(drive, tail, &size, &crc)) return DISC_FILE_UNLISTED;
    DosFile* f = dosOpen(path, "rb");
    if (!f) return DISC_FILE_MISSING;
    static uint8_t chunk[ChecksumChunkBytes];
    uint32_t running = ~0u;
    long total = 0;
    size_t got;
    while ((got = dosRead(chunk, 1, sizeof chunk, f)) > 0) {
        running = crcUpdate(running, chunk, got);
        total += long(got);
    }
    dosClose(f);
    return total == size && ~running == crc ? DISC_FILE_INTACT : DISC_FILE_DAMAGED;
}

void requireIntactDiscFile(const char* path) {
    if (checkDiscFile(path) == DISC_FILE_DAMAGED) fatalExitf("File damaged: %s\n", path);
}
