/*
 * The range check keeps COUNTRY_FIRST + k within the country names.
 */
#include "game/roster/countries.h"

const char* countryNameIn(int language, int k) {
    return k >= 0 && k < CountryCount ? textIn(language, TextId(COUNTRY_FIRST + k)) : "";
}

const char* countryName(int k) {
    return countryNameIn(Language, k);
}
