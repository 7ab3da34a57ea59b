/*
 * Saves the display as an uncompressed picture file. grabScreen copies the pixels bank by bank
 * into GrabBuffer, reads the colours back from the hardware, then writes the header and the rows.
 * The sizes in the header are constants, so they must change together with the bank loop and
 * GrabRows.
 */
#include "game/graphics/grab.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/graphics/display.h"
#include "pc/dosfile.h"
#include "pc/memory.h"
#include "pc/ports.h"

#include <cstdio>
#include <cstring>

// IFF numbers are stored high byte first: 256816 becomes 00 03 EB 30.
static void put32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
static void put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}

void buildGrabHeader(uint8_t* h, const uint8_t* palette6) {
    std::memset(h, 0, GrabHeaderBytes);
    std::memcpy(h, "FORM", 4);
    // The FORM length leaves out its own 8 bytes: 824 header bytes + 256000 pixels - 8.
    put32(h + 4, 816 + 256000);
    std::memcpy(h + 8, "PBM ", 4);
    std::memcpy(h + 12, "BMHD", 4);
    put32(h + 16, 20);
    put16(h + 20, 640);
    put16(h + 22, 400);
    h[28] = 8;
    put16(h + 32, 255);
    h[34] = 5;
    h[35] = 6;
    put16(h + 36, 320);
    put16(h + 38, 200);
    std::memcpy(h + 40, "CMAP", 4);
    put32(h + 44, 768);
    // Six-bit colour levels become eight-bit ones, 63 giving 252.
    for (int i = 0; i < 768; i++) h[48 + i] = uint8_t(palette6[i] << 2);
    std::memcpy(h + 816, "BODY", 4);
    put32(h + 820, 256000);
}

void grabFileName(const char* path, char* out, int outSize) {
    std::snprintf(out, size_t(outSize), "%s", path);
    char* dot = std::strrchr(out, '.');
    char* slash = std::strrchr(out, '\\');
    // A dot before the last backslash belongs to a directory and stays.
    if (dot && (!slash || dot > slash)) *dot = 0;
    size_t len = std::strlen(out);
    std::snprintf(out + len, size_t(outSize) - len, ".LBM");
}

constexpr int GrabRows = 400;
constexpr size_t GrabRowBytes = 640;

int grabScreen() {
    if (!GrabBuffer) return -1;
    for (int bank = 0; bank < 4; bank++) {
        if (bank != CurrentBank) setBank(bank);
        // Three full banks and 59392 bytes make 256000, which is 640 x 400.
        std::memcpy(GrabBuffer + bank * 65536, pcLinear(ReadWindow), bank < 3 ? 65536 : 59392);
    }
    uint8_t palette[768];
    // Reading starts at colour 0; the hardware steps on by itself through red, green and blue.
    pcOut(0x3C7, 0);
    for (auto& c : palette) c = pcIn(0x3C9);
    char name[64];
    grabFileName("\\golf\\program\\screen.lbm", name, sizeof name);
    DosFile* f = dosOpen(name, "wb");
    if (!f) {
        std::fprintf(stderr, "Screen grab could not be written: cannot create %s\n", name);
        return -1;
    }
    uint8_t header[GrabHeaderBytes];
    buildGrabHeader(header, palette);
    bool written = dosWrite(header, 1, sizeof header, f) == sizeof header;
    for (int row = 0; row < GrabRows && written; row++)
        written = dosWrite(GrabBuffer + row * GrabRowBytes, 1, GrabRowBytes, f) == GrabRowBytes;
    // dosClose stands first so that the file is closed even after a failed write.
    written = dosClose(f) == 0 && written;
    if (!written) {
        // A full disk leaves no half picture behind.
        dosRemove(name);
        std::fprintf(stderr, "Screen grab could not be written to %s (disk full?)\n", name);
        return -1;
    }
    return 0;
}
