// What the golf.cfg targets share: a machine whose drive C is a scratch folder, golf.cfg
// written there and read through the game's configuration reader.
#pragma once

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "pc/dosfile.h"
#include "pc/machine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string Folder;

// The machine started once, drive C in a new folder named after `pattern` (ends XXXXXX).
static void startOnce(const char* pattern) {
    if (!Folder.empty()) return;
    std::string tmpl = pattern;
    Folder = mkdtemp(tmpl.data());
    int argc = 1;
    char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    pcStart(argc, argv, nullptr);
    dosMapDrive(2, Folder.c_str());
}

// The bytes as golf.cfg, read after resetConfig; false when the file could not be written
// or opened.
static bool readConfigFile(const void* data, size_t size) {
    std::string path = Folder + "/golf.cfg";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    resetConfig();
    DosFile* cfg = dosOpen("golf.cfg", "r");
    if (!cfg) return false;
    readConfigLines(cfg);
    dosClose(cfg);
    return true;
}

// The optional buffers the configuration allocated, freed for the next input.
static void freeConfigBuffers() {
    std::free(FlybyBuffer);
    std::free(GrabBuffer);
    FlybyBuffer = GrabBuffer = nullptr;
}
