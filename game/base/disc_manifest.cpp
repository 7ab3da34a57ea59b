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
constexpr int IndexSlots = 2 * ManifestEntryLimit; // a power of two, half full at most
constexpr int NoEntry = -1;
constexpr size_t CrcSlices = 8;    // bytes taken a round by the sliced CRC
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
    int* index;      // IndexSlots slots: an entry for each name, by its hash; NoEntry when free
    uint32_t resets; // resetDiscManifest calls so far
};
static DiscManifestState Manifest;

void resetDiscManifest() {
    Manifest.read = false;
    Manifest.drive[0] = 0;
    Manifest.count = 0;
    Manifest.resets++;
}

uint32_t discManifestResets() {
    return Manifest.resets;
}

// The CRC register after `size` more bytes, eight at a time: table[k][n] is the register
// for byte n followed by k zero bytes.
static uint32_t crcUpdate(uint32_t crc, const uint8_t* data, size_t size) {
    static uint32_t table[CrcSlices][256];
    static bool tableMade = false;
    if (!tableMade) {
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            for (int k = 0; k < 8; k++) c = c & 1 ? CrcPolynomial ^ (c >> 1) : c >> 1;
            table[0][n] = c;
        }
        for (size_t k = 1; k < CrcSlices; k++)
            for (uint32_t n = 0; n < 256; n++)
                table[k][n] = table[0][table[k - 1][n] & 0xFF] ^ (table[k - 1][n] >> 8);
        tableMade = true;
    }
    size_t i = 0;
    for (; i + CrcSlices <= size; i += CrcSlices) {
        const uint8_t* b = data + i;
        const uint32_t low = crc ^ (uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 |
                                    uint32_t(b[3]) << 24);
        crc = table[7][low & 0xFF] ^ table[6][(low >> 8) & 0xFF] ^ table[5][(low >> 16) & 0xFF] ^
              table[4][low >> 24] ^ table[3][b[4]] ^ table[2][b[5]] ^ table[1][b[6]] ^
              table[0][b[7]];
    }
    for (; i < size; i++) crc = table[0][(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

uint32_t discChecksum(const uint8_t* data, size_t size) {
    return ~crcUpdate(~0u, data, size);
}

static void ensureTable() {
    if (Manifest.text) return;
    Manifest.text = new char[ManifestTextBytes + 1];
    Manifest.entries = new ManifestEntry[ManifestEntryLimit];
    Manifest.index = new int[IndexSlots];
}

// DOS names are one case: the manifest's and the asked paths are compared in upper case.
static char foldCase(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

static uint32_t nameHash(const char* name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (; *name; name++) h = (h ^ uint8_t(foldCase(*name))) * 16777619u;
    return h;
}

// Whether `listed` (in upper case) is `name` in any case.
static bool sameName(const char* listed, const char* name) {
    for (; *listed && foldCase(*name) == *listed; listed++, name++) {
    }
    return *listed == 0 && *name == 0;
}

// The index slot holding `name`, or the free slot where it would go.
static int slotFor(const char* name) {
    int slot = int(nameHash(name) & (IndexSlots - 1));
    while (Manifest.index[slot] != NoEntry &&
           !sameName(Manifest.entries[Manifest.index[slot]].name, name))
        slot = (slot + 1) & (IndexSlots - 1);
    return slot;
}

// Every entry in the index; of two lines for one path the first is the one asked.
static void indexEntries() {
    for (int i = 0; i < IndexSlots; i++) Manifest.index[i] = NoEntry;
    for (int i = 0; i < Manifest.count; i++) {
        const int slot = slotFor(Manifest.entries[i].name);
        if (Manifest.index[slot] == NoEntry) Manifest.index[slot] = i;
    }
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
    while (*end && !std::isspace(uint8_t(*end))) {
        *end = foldCase(*end);
        end++;
    }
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
    indexEntries();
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

// The manifest's line for `path` ("D:\..." or "\..."), or null when it lists none.
static ManifestEntry* listing(const char* path) {
    char drive[DriveChars] = "";
    const char* tail = path;
    if (path[0] && path[1] == ':') {
        std::snprintf(drive, sizeof drive, "%c:", path[0]);
        tail = path + 2;
    }
    readManifest(drive);
    if (Manifest.count == 0) return nullptr;
    const int at = Manifest.index[slotFor(tail)];
    return at == NoEntry ? nullptr : &Manifest.entries[at];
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
