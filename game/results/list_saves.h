// --list-saves: the used slots of the working folder, read as the game reads them (format,
// where play resumes, the golfers, the side scores). Changes nothing.
#pragma once

#include <cstdio>

// 0 when every used slot could be read; 1 when one is damaged (said on `out`).
int listSaves(std::FILE* out);
// Names of the formats, for the console.
const char* formatName(int format);
