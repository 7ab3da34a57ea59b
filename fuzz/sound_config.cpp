// golf.cfg's sound lines with the BLASTER and ULTRASND values: the input's first line is
// BLASTER, its second ULTRASND, the rest golf.cfg.
#include "game/base/blaster_env.h"
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "pc/dosfile.h"
#include "pc/machine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string Folder;

static void startOnce() {
    if (!Folder.empty()) return;
    char tmpl[] = "/tmp/fuzz-soundcfg-XXXXXX";
    Folder = mkdtemp(tmpl);
    int argc = 1;
    char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    pcStart(argc, argv, nullptr);
    dosMapDrive(2, Folder.c_str());
}

static std::string takeLine(std::string& rest) {
    size_t nl = rest.find('\n');
    std::string line = rest.substr(0, nl);
    rest = nl == std::string::npos ? "" : rest.substr(nl + 1);
    line.erase(std::find(line.begin(), line.end(), '\0'), line.end());
    return line;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startOnce();
    std::string rest(reinterpret_cast<const char*>(data), size);
    std::string blaster = takeLine(rest), ultrasnd = takeLine(rest);
    setenv("BLASTER", blaster.c_str(), 1);
    setenv("ULTRASND", ultrasnd.c_str(), 1);
    resetConfig();
    parseBlasterVariable();
    parseUltrasndVariable();
    std::string path = Folder + "/golf.cfg";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(rest.data(), 1, rest.size(), f);
    std::fclose(f);
    resetConfig();
    DosFile* cfg = dosOpen("golf.cfg", "r");
    if (!cfg) return 0;
    readConfigLines(cfg);
    dosClose(cfg);
    if (SoundCard < 0 || SoundCard > 2) std::abort();
    if (SoundCard != 0 && !(EffectsOn && CommentaryOn)) std::abort();
    std::free(FlybyBuffer);
    std::free(GrabBuffer);
    FlybyBuffer = GrabBuffer = nullptr;
    return 0;
}
