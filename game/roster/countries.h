// The country table: 69 names, entry k also flag k of flags.bpp.
#pragma once

constexpr int CountryCount = 69;
constexpr int CountryNameSize = 12;

extern const char CountryNames[CountryCount][CountryNameSize];

// The name of country k, "" outside the table.
const char* countryName(int k);
