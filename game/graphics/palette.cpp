// Palette buffers, palette files and the fades.
#include "game/graphics/palette.h"

#include "game/base/config.h"
#include "game/base/disc_manifest.h"
#include "game/base/exit.h"
#include "game/graphics/display.h"
#include "pc/dosfile.h"
#include "pc/ports.h"

#include <cstdio>
#include <cstring>

uint8_t GamePalette[PaletteBytes];
uint8_t ClubPalette[PaletteBytes];
uint8_t MenuPalette[PaletteBytes];

constexpr uint16_t DacIndexPort = 0x3C8, DacDataPort = 0x3C9, InputStatusPort = 0x3DA;
constexpr uint8_t RetraceBit = 8;
constexpr int FullLevel = 64;    // a fade level that shows the palette as it is
constexpr int MenuDimFrom = 195; // the menu fades' first byte whose dim products go black
constexpr int MenuDimBelow = 100;
constexpr int FadeStep = 2; // levels a frame of fadeIn and fadeOut

// Kept between calls for fadeOutStep alone; the looping fades count their own levels and leave it
// as it is.
int FadeLevel = FullLevel;

// Reads `count` colours from `first` on into the same place of dest, so dest must hold a whole
// palette. Both are cut to the 256 colours: first 250 with count 10 reads 6. A file that cannot be
// opened ends in fatalExit.
uint8_t* loadPalette(uint8_t* dest, const char* path, int first, int count) {
    char full[160];
    std::snprintf(full, sizeof full, "%s%s", DriveString, path);
    DosFile* f = dosOpen(full, "rb");
    if (!f) fatalExit("cannot palette file\n");
    requireIntactDiscFile(full);
    if (first < 0) first = 0;
    if (first > 256) first = 256;
    if (count < 0) count = 0;
    if (first + count > 256) count = 256 - first;
    dosSeek(f, long(first) * 3, SEEK_SET);
    dosRead(dest + first * 3, 1, size_t(count) * 3, f);
    dosClose(f);
    // Colour 0 becomes black whichever range was read.
    dest[0] = dest[1] = dest[2] = 0;
    return dest;
}

void blackPalette() {
    static const uint8_t black[PaletteBytes] = {};
    pcOut(DacIndexPort, 0);
    pcOutBlock(DacDataPort, black, PaletteBytes);
}

void menuTakesViewColours() {
    std::memcpy(MenuPalette + 64 * 3, GamePalette + 64 * 3, 192 * 3);
}

// src points at the first colour of the range, while dest is a whole palette: with first 64,
// src[0] goes to dest[192]. memmove allows src to lie inside dest.
void setPaletteRange(uint8_t* dest, const uint8_t* src, int first, int count) {
    pcOut(DacIndexPort, uint8_t(first));
    pcOutBlock(DacDataPort, src, count * 3);
    if (dest != src) std::memmove(dest + first * 3, src, size_t(count) * 3);
}

// Sends palette * level / 64 to the hardware and leaves the buffer unchanged. A value of 40 at
// level 32 is sent as 20; negative levels give black.
void writePaletteScaled(const uint8_t* palette, int level) {
    uint8_t out[PaletteBytes];
    if (level >= 0 && level <= FullLevel) {
        // the fades' levels: each product fits sixteen bits
        const uint16_t l = uint16_t(level);
        for (int i = 0; i < PaletteBytes; i++)
            out[i] = uint8_t(uint16_t(palette[i] * l) / FullLevel);
    } else {
        for (int i = 0; i < PaletteBytes; i++) {
            int v = palette[i] * level / FullLevel;
            out[i] = uint8_t(v < 0 ? 0 : v);
        }
    }
    pcOut(DacIndexPort, 0);
    pcOutBlock(DacDataPort, out, PaletteBytes);
}

// Waits for a retrace to begin and then for its end, so successive calls are at least a frame
// apart. A call made during a retrace waits just for that one to end.
void waitRetrace() {
    while (!(pcIn(InputStatusPort) & RetraceBit)) {
    }
    while (pcIn(InputStatusPort) & RetraceBit) {
    }
}

void writeMenuPaletteScaled(const uint8_t* palette, int level) {
    uint8_t out[PaletteBytes];
    for (int i = 0; i < PaletteBytes; i++) {
        int product = palette[i] * level;
        // The cut matters for products 64 to 99, which would give 1: a 10 at level 8 makes 80 and
        // is sent as 0. Even at level 64 a 1 goes black here.
        int v = i >= MenuDimFrom && product < MenuDimBelow ? 0 : product / FullLevel;
        out[i] = uint8_t(v);
    }
    pcOut(DacIndexPort, 0);
    pcOutBlock(DacDataPort, out, PaletteBytes);
}

// Blocks for 33 retraces, levels 0 to 64; the step must divide 64 for the last write to show the
// full palette.
void fadeIn(const uint8_t* palette) {
    for (int level = 0; level <= FullLevel; level += FadeStep) {
        waitRetrace();
        writePaletteScaled(palette, level);
    }
}

void fadeOut(const uint8_t* palette) {
    for (int level = FullLevel; level >= 0; level -= FadeStep) {
        waitRetrace();
        writePaletteScaled(palette, level);
    }
    // The strip is cleared after level 0 has been sent, when the colours are already black.
    clearBottomStrip();
}

// One step for a caller that runs its own loop: from 64, sixteen calls reach 0. There is no wait
// for the retrace here, and further calls at 0 send black again.
void fadeOutStep(const uint8_t* palette) {
    if (FadeLevel <= -4) return;
    FadeLevel = FadeLevel - 4 < 0 ? 0 : FadeLevel - 4;
    writePaletteScaled(palette, FadeLevel);
    clearBottomStrip();
}

void fadeInMenu(const uint8_t* palette) {
    for (int level = 0; level <= FullLevel; level += FadeStep) {
        waitRetrace();
        writeMenuPaletteScaled(palette, level);
    }
}

void fadeOutMenu(const uint8_t* palette) {
    for (int level = FullLevel; level >= 0; level -= FadeStep) {
        waitRetrace();
        writeMenuPaletteScaled(palette, level);
    }
    clearBottomStrip();
}
