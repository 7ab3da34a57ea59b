/*
 * Reads country flags from disc and copies them to the display, either singly or from a buffered
 * strip of ten. The strip must be loaded before it is shifted or drawn, and shifting reads just
 * the one flag that comes into view. The buffer does not record which country it starts with, so
 * the caller keeps that number and passes it along.
 */
#include "game/menus/flags.h"
#include "game/base/disc_manifest.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/exit.h"
#include "game/base/work_regions.h"
#include "game/graphics/display.h"
#include "game/graphics/display_span.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"
#include "pc/dosfile.h"

#include <cstdio>
#include <cstring>

static const char* const FlagsPath = "\\golf\\data\\menus\\flags.bpp";
static_assert(FlagBytes <= FlagRegion.size && FlagBytes * FlagStripPlaces <= FlagStripRegion.size);

// The first flag's worth of bytes serves showFlag and the rest is the strip, so showing a single
// flag does not disturb the strip.
static uint8_t LocalFlags[FlagBytes * (FlagStripPlaces + 1)]; // without a work buffer (tests)

static uint8_t* flagBuffer() {
    return WorkBuffer ? workRegion(FlagRegion) : LocalFlags;
}

static uint8_t* stripBuffer() {
    return WorkBuffer ? workRegion(FlagStripRegion) : LocalFlags + FlagBytes;
}

const uint8_t* flagStrip() {
    return stripBuffer();
}

void readFlags(DosFile* file, int first, int count, uint8_t* dest) {
    size_t want = size_t(count) * FlagBytes, got = 0;
    // A negative first flag or a failed seek leaves got at 0, so all of dest is cleared. If the
    // file held 69 flags, asking for 10 from 65 would read 4 (9,216 bytes) and clear the other
    // 13,824.
    if (first >= 0 && dosSeek(file, long(first) * FlagBytes, SEEK_SET) == 0)
        got = dosRead(dest, 1, want, file);
    std::memset(dest + got, 0, want - got);
}

// flags.bpp opened, the flags read, closed; each caller ends the program with its own words
// when the file is missing.
static void loadFlags(const char* failure, int first, int count, uint8_t* dest) {
    char full[80];
    std::snprintf(full, sizeof full, "%s%s", DriveString, FlagsPath);
    DosFile* f = dosOpen(full, "rb");
    if (!f) fatalExit(failure);
    requireIntactDiscFile(full);
    readFlags(f, first, count, dest);
    dosClose(f);
}

// Takes the pointer off the display while the rows are written. Clipping at the left edge moves
// the source on by s.skip, so the visible part of the flag keeps its place.
static void copyFlag(const MenuArea& area, const uint8_t* flag, int rows) {
    menuHidePointer();
    for (int r = 0; r < rows && r < FlagSide; r++) {
        DisplaySpan s = clipToDisplay(area.x, area.y + r, FlagSide);
        if (s.count) writeRun(s.offset, flag + r * FlagSide + s.skip, s.count);
    }
    menuShowPointer();
}

void showFlag(const MenuArea& area, int country) {
    loadFlags("Can't load flag file\n\\golf\\data\\menus\\flags.bpp", country, 1, flagBuffer());
    copyFlag(area, flagBuffer(), area.height);
}

void loadFlagStrip(int first) {
    loadFlags("Can not load flag file.\n\\golf\\data\\menus\\flags.bpp", first, FlagStripPlaces,
              stripBuffer());
}

void shiftFlagStrip(int country, int direction) {
    uint8_t* strip = stripBuffer();
    size_t moved = size_t(FlagStripPlaces - 1) * FlagBytes;
    int place;
    if (direction == SHIFT_LEFT) {
        // The two ranges overlap by eight flags, which memmove allows and memcpy does not.
        std::memmove(strip + FlagBytes, strip, moved);
        place = 0;
    } else {
        std::memmove(strip, strip + FlagBytes, moved);
        place = FlagStripPlaces - 1;
    }
    // Read after the move, into the place just freed; read earlier, it would overwrite a flag
    // still to be moved.
    loadFlags("Can not load file", country, 1, strip + place * FlagBytes);
}

// A side's country is taken from its golfer at member 1 or 3 of the match. Every group in
// TeamTable is looked at.
bool countryTaken(int country) {
    for (const LineUp& match : TeamTable.groups)
        if (golfer(match.members[1]).country() == country ||
            golfer(match.members[3]).country() == country)
            return true;
    return false;
}

void drawStripFlag(const MenuArea& area, int place, int first) {
    if (place < 0 || place >= FlagStripPlaces) return;
    copyFlag(area, stripBuffer() + place * FlagBytes, FlagSide);
    // `first` must be the country now in place 0 of the buffer: with first 30, place 2 is tested
    // as country 32.
    if (countryTaken(first + place)) markFlag(area, 33);
}
