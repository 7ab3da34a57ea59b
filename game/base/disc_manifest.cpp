#include "game/base/disc_manifest.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "game/base/disc_layout.h"
#include "game/base/exit.h"
#include "game/base/texts.h"
#include "pc/dosfile.h"

constexpr uint32_t CrcPolynomial = 0xEDB88320u;
constexpr size_t ChecksumChunkBytes = 16384;
constexpr size_t ManifestTextBytes = 512 * 1024; // a disc of some 6000 files
constexpr int ManifestEntryLimit = 8192;
constexpr int DriveChars = 4;      // "D:" and its end
constexpr int ManifestNumbers = 2; // the checksum and the size before the path

struct ManifestEntry {
    uint32_t crc;
    long size;
    const char* name; // below the root, inside ManifestText
    bool checked;     // read through and found intact
};

struct DiscManifestState {
    bool read; // the manifest of `drive` is in the table (or there is none)
    char drive[DriveChars];
    char* text; // the manifest's text, each path ended in place
    ManifestEntry* entries;
    int count;
};
static DiscManifestState Manifest;

void resetDiscManifest() {
    Manifest.read = false;
    Manifest.drive[0] = 0;
    Manifest.count = 0;
}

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

static void ensureTable() {
    if (Manifest.text) return;
    Manifest.text = new char[ManifestTextBytes + 1];
    Manifest.entries = new ManifestEntry[ManifestEntryLimit];
}

// One line "%08x %ld PATH" (its end already cut off) into the table.
static void takeLine(char* line) {
    unsigned crc = 0;
    long size = 0;
    int pathAt = -1;
    if (std::sscanf(line, "%8x %ld %n", &crc, &size, &pathAt) != ManifestNumbers) return;
    if (pathAt < 0 || Manifest.count >= ManifestEntryLimit) return;
    char* name = line + pathAt;
    char* end = name;
    while (*end && !std::isspace(uint8_t(*end))) end++;
    *end = 0;
    if (!*name || size < 0) return;
    Manifest.entries[Manifest.count++] = {crc, size, name, false};
}

// The text in Manifest.text (`size` bytes) cut into lines and listed; a stray end of text
// passes one line over.
static void takeText(size_t size) {
    for (size_t i = 0; i < size; i++)
        if (!Manifest.text[i]) Manifest.text[i] = '\n';
    Manifest.text[size] = 0;
    char* line = Manifest.text;
    for (size_t i = 0; i <= size; i++) {
        char& c = Manifest.text[i];
        if (c != '\n' && c != '\r' && c != 0) continue;
        c = 0;
        takeLine(line);
        line = &c + 1;
    }
}

int takeDiscManifest(const char* drive, const char* text, size_t size) {
    ensureTable();
    resetDiscManifest();
    std::snprintf(Manifest.drive, sizeof Manifest.drive, "%s", drive);
    if (size > ManifestTextBytes) size = ManifestTextBytes;
    if (size > 0) std::memcpy(Manifest.text, text, size); // an empty input may be null
    takeText(size);
    Manifest.read = true;
    return Manifest.count;
}

// The manifest of `drive` read from its root, unless it is the one in the table.
static void readManifest(const char* drive) {
    if (Manifest.read && std::strcmp(Manifest.drive, drive) == 0) return;
    ensureTable();
    resetDiscManifest();
    std::snprintf(Manifest.drive, sizeof Manifest.drive, "%s", drive);
    Manifest.read = true;
    char path[DriveChars + 16];
    std::snprintf(path, sizeof path, "%s%s", drive, DiscManifestPath);
    DosFile* f = dosOpen(path, "rb");
    if (!f) return;
    size_t n = dosRead(Manifest.text, 1, ManifestTextBytes, f);
    dosClose(f);
    takeText(n);
}

static bool samePath(const char* a, const char* b) {
    for (; *a && *b; a++, b++)
        if (std::tolower(uint8_t(*a)) != std::tolower(uint8_t(*b))) return false;
    return *a == *b;
}

// The manifest's line for `path` ("D:\..." or "\..."), or null when it lists none.
static ManifestEntry* listing(const char* path) {
    char drive[DriveChars] = "";
    const char* tail = path;
    if (path[0] && path[1] == ':') {
        std::snprintf(drive, sizeof drive, "%c:", path[0]);
        tail = path + 2;
    }
    readManifest(drive);
    for (int i = 0; i < Manifest.count; i++)
        if (samePath(Manifest.entries[i].name, tail)) return &Manifest.entries[i];
    return nullptr;
}

int checkDiscFile(const char* path) {
    ManifestEntry* e = listing(path);
    if (!e) return DISC_FILE_UNLISTED;
    if (e->checked) return DISC_FILE_INTACT;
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
    e->checked = total == e->size && ~running == e->crc;
    return e->checked ? DISC_FILE_INTACT : DISC_FILE_DAMAGED;
}

int checkDiscBytes(const char* path, const uint8_t* data, size_t size) {
    const ManifestEntry* e = listing(path);
    if (!e) return DISC_FILE_UNLISTED;
    return long(size) == e->size && discChecksum(data, size) == e->crc ? DISC_FILE_INTACT
                                                                       : DISC_FILE_DAMAGED;
}

[[noreturn]] static void endDamaged(const char* path) {
    fatalExitf(gameText(TEXT_FILE_DAMAGED), path);
}

void requireIntactDiscFile(const char* path) {
    if (checkDiscFile(path) == DISC_FILE_DAMAGED) endDamaged(path);
}

void requireIntactDiscBytes(const char* path, const uint8_t* data, size_t size) {
    if (checkDiscBytes(path, data, size) == DISC_FILE_DAMAGED) endDamaged(path);
}
