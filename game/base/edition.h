// Where each edition's files lie on a disc: the German ones in their place, the English
// ones that carry words under the same names below \en. A file without words serves both.
#pragma once

#include <cstddef>

// The folder below a disc's root that holds the English files with words.
constexpr const char* EnglishFolder = "\\en";

// The path the chosen edition reads for a DOS path from a root ("D:\golf\...", "\golf\..."):
// in English the folder's file when it is there, otherwise (and for any other path) the path
// itself. Returns `out` or `path`.
const char* editionPath(const char* path, char* out, size_t size);
