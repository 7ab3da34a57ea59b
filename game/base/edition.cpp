// The edition's file for a path.
#include "game/base/edition.h"

#include "game/base/config.h"
#include "pc/dosfile.h"

#include <cstdio>

// In English, puts the folder between drive and rest, so D:\golf\x becomes D:\en\golf\x. A cut
// result or a negative file size falls back to `path`, which may be null.
const char* editionPath(const char* path, char* out, size_t size) {
    if (Language != LANGUAGE_ENGLISH || !path) return path;
    const bool drive = path[0] && path[1] == ':';
    const char* rest = drive ? path + 2 : path;
    if (rest[0] != '\\' && rest[0] != '/') return path;
    int n = std::snprintf(out, size, "%.*s%s%s", drive ? 2 : 0, path, EnglishFolder, rest);
    if (n < 0 || size_t(n) >= size || dosFileSize(out) < 0) return path;
    return out;
}
