// golf.cfg's sound lines with the BLASTER and ULTRASND values: the input's first line is
// BLASTER, its second ULTRASND, the rest golf.cfg.
#include "fuzz/config_fuzz.h"
#include "game/base/blaster_env.h"

#include <algorithm>

// Puts the first two input lines into the environment, parses them into the port, IRQ and DMA
// globals, then reads the remainder as golf.cfg and checks the resulting card settings. A text
// without a newline is taken whole and leaves an empty remainder.
static std::string takeLine(std::string& rest) {
    size_t nl = rest.find('\n');
    std::string line = rest.substr(0, nl);
    rest = nl == std::string::npos ? "" : rest.substr(nl + 1);
    line.erase(std::find(line.begin(), line.end(), '\0'), line.end());
    return line;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    startOnce("/tmp/fuzz-soundcfg-XXXXXX");
    std::string rest(reinterpret_cast<const char*>(data), size);
    std::string blaster = takeLine(rest), ultrasnd = takeLine(rest);
    setenv("BLASTER", blaster.c_str(), 1);
    setenv("ULTRASND", ultrasnd.c_str(), 1);
    resetConfig();
    // ULTRASND is parsed on top of BLASTER's result, so its fields win.
    const SoundEnvironment e = parseUltrasndVariable(parseBlasterVariable({SbPort, SbIrq, SbDma}));
    SbPort = e.port;
    SbIrq = e.irq;
    SbDma = e.dma;
    if (!readConfigFile(rest.data(), rest.size())) return 0;
    if (SoundCard < 0 || SoundCard > 2) std::abort();
    // chooseCard switches both on with either card.
    if (SoundCard != 0 && !(EffectsOn && CommentaryOn)) std::abort();
    freeConfigBuffers();
    return 0;
}
