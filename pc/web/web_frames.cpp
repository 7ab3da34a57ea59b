// Pictures of the display in the browser: handed to the page by name instead of PNG files
// (the page keeps them for its tests and its screenshot button).
#include "pc/png.h"
#include "pc/web/web_page.h"

#include <string>

int pcWritePng(const char* path, const uint8_t* pixels, int width, int height,
               const uint8_t* dac6) {
    static const uint8_t Black[768] = {};
    std::string name = path;
    size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name = name.substr(slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    webPageKeepFrame(name.c_str(), pixels, width, height, dac6 ? dac6 : Black);
    return 0;
}

int pcWriteRgbPng(const char*, const uint8_t*, int, int) {
    return -1;
}
