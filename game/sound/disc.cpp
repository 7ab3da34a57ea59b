/*
 * Reads the disc number from the label file's second line and keeps it in CurrentDisc, resetting
 * the manifest when the number changes.
 */
#include "game/sound/disc.h"

#include "game/base/config.h"
#include "game/base/disc_layout.h"
#include "game/base/disc_manifest.h"
#include "game/base/exit.h"
#include "pc/dosfile.h"

#include <cstdio>
#include <cstring>

int CurrentDisc = 1;

int discNumberFromLabelLine(const char* line) {
    if (std::strlen(line) < size_t(DiscLabelNumberColumn)) return 0;
    return configNumber(line + DiscLabelNumberColumn);
}

int labelDiscNumber() {
    char path[32];
    std::snprintf(path, sizeof path, "%s%s", DriveString, DiscLabelPath);
    DosFile* f = dosOpen(path, "r");
    if (!f) return -1;
    char line[80] = "";
    dosGets(line, sizeof line, f);
    // Drops the first line, so a file without a second one yields an empty line and thus 0, which
    // checkDisc accepts; only -1 ends the game.
    line[0] = 0;
    dosGets(line, sizeof line, f);
    dosClose(f);
    return discNumberFromLabelLine(line);
}

void checkDisc() {
    int disc = labelDiscNumber();
    if (disc < 0) fatalExit("Orvalle CD-ROM missing from drive.\n");
    if (disc != CurrentDisc) resetDiscManifest(); // another disc went in meanwhile
    CurrentDisc = disc;
}
