// The flags of flags.bpp: 48 x 48 palette indexes each, flag k at byte k x 2,304.
#pragma once

#include "game/graphics/menu_area.h"

#include <cstddef>
#include <cstdint>

constexpr int FlagSide = 48;
constexpr int FlagBytes = FlagSide * FlagSide;
constexpr int FlagStripPlaces = 10;
constexpr int StripLastFirst = 59;     // the strip shows at most countries 59-68

// Flags first..first+count-1 of an open flags.bpp into dest; what the file does not hold
// (a short file, a country past its end) is colour 0.
struct DosFile;
void readFlags(DosFile* file, int first, int count, uint8_t* dest);

// One flag into the area: 48 pixels wide, as many rows as the area is high (at most 48).
void showFlag(const MenuArea& area, int country);
// The strip's ten flags from country `first`.
void loadFlagStrip(int first);
// The buffered flags one place left (flags 0-8 to 1-9, `country` read into place 0) or
// right (1-9 to 0-8, `country` into place 9).
enum FlagShift { SHIFT_LEFT = 0, SHIFT_RIGHT = 1 };
void shiftFlagStrip(int country, int direction);
// Buffered flag `place` into the area, marked when its country is already a side's.
void drawStripFlag(const MenuArea& area, int place, int first);
// Whether a country is the country of a side of any match.
bool countryTaken(int country);
// The strip buffer (tests).
const uint8_t* flagStrip();
