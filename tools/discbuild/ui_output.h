// Encoding, checking and writing the interface files, and the contact sheets.
#pragma once

#include "tools/discbuild/ui_pictures.h"

// All interface files, pictures encoded. Returns 0, or prints what went wrong.
int buildUiFiles(UiFiles& files);
// Both editions' files: every German one, and the English ones that differ (their paths
// below \en). Returns 0, or prints what went wrong.
int buildEditionFiles(UiFiles& german, UiFiles& english);
// Writes each file below root (a disc folder).
int writeUiFiles(const UiFiles& files, const std::string& root);
// RGB PNG contact sheets: interface pictures, and every backdrop over the title picture.
int writeContactSheets(const UiFiles& files, const std::string& dir);
// The help titles the screens pass (code page 437).
std::vector<std::string> helpTitles();
std::string utf8ToCp437(const char* s);
