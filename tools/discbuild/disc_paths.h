// The game's disc paths as the builder writes them below a disc's root.
#pragma once

#include <cstdio>
#include <string>

#include "game/base/disc_layout.h"

// `dosFormat` (a path of disc_layout.h) filled in, with '/' for '\'.
inline std::string hostPath(const char* dosFormat, int a = 0, int b = 0) {
    char name[96];
    std::snprintf(name, sizeof name, dosFormat, a, b);
    std::string s = name;
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}
