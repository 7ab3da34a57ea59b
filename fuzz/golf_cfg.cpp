// golf.cfg as any file may hold it.
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "pc/dosfile.h"
#include "pc/machine.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string Folder;

static void startOnce() {
    if (!Folder.empty()) return;
    char tmpl[] = "/tmp/fuzz-golfcfg-XXXXXX";
    Folder = mkdtemp(tmpl);
    int argc = 1;
    char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    pcStart(argc, argv, nullptr);
    dosMapDrive(2, Folder.c_str());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startOnce();
    std::string path = Folder + "/golf.cfg";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    resetConfig();
    DosFile* cfg = dosOpen("golf.cfg", "r");
    if (!cfg) return 0;
    readConfigLines(cfg);
    dosClose(cfg);
    if (DriveString[2] != 0) std::abort();
    std::free(FlybyBuffer);
    std::free(GrabBuffer);
    FlybyBuffer = GrabBuffer = nullptr;
    return 0;
}
