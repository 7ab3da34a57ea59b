/*
 * Appends formatted lines to a text file while a path is set, and does nothing otherwise.
 */
#include "game/shot/shot_log.h"

#include <cstdarg>
#include <cstdio>

static const char* LogPath = nullptr;

// Keeps only the pointer, so the string must outlive the logging; null turns it off.
void setShotLogPath(const char* path) {
    LogPath = path;
}

bool shotLogOn() {
    return LogPath != nullptr;
}

void shotLogf(const char* format, ...) {
    if (!LogPath) return;
    FILE* f = std::fopen(LogPath, "a");
    if (!f) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(f, format, args);
    va_end(args);
    std::fputc('\n', f);
    std::fclose(f);
}
