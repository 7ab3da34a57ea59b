// The country table: 69 names in the edition's words (TextId COUNTRY_FIRST + k), entry k
// also flag k of flags.bpp.
#pragma once

#include "game/base/texts.h"

constexpr int CountryCount = 69;
// A name's field: the longest name of either edition and its NUL.
constexpr int CountryNameSize = 12;
static_assert(COUNTRY_LAST - COUNTRY_FIRST + 1 == CountryCount);

// The name of country k in an edition, "" outside the table.
const char* countryNameIn(int language, int k);
// The name of country k in the chosen edition.
const char* countryName(int k);
