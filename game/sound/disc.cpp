#include "game/sound/disc.h"

#include "game/base/config.h"
#include "game/base/exit.h"
#include "pc/dosfile.h"

#include <cstdio>
#include <cstring>

int CurrentDisc = 1;

int discNumberFromLabelLine(const char* line) {
    if (std::strlen(line) < 14) return 0;
    return configNumber(line + 14);
}

void checkDisc() {
    char path[32];
    std::snprintf(path, sizeof path, "%s\\LABEL.TXT", DriveString);
    DosFile* f = dosOpen(path, "r");
    if (!f) fatalExit("Orvalle CD-ROM missing from drive.\n");
    char line[80] = "";
    dosGets(line, sizeof line, f);
    line[0] = 0;
    dosGets(line, sizeof line, f);
    dosClose(f);
    CurrentDisc = discNumberFromLabelLine(line);
}
