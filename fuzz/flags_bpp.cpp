// flags.bpp as the country and team screens read it: single flags (inside and outside the
// table), the strip loaded and shifted both ways, every strip flag drawn with its mark.
#include "fuzz/display_fuzz.h"
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/graphics/display.h"
#include "game/menus/flags.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "pc/dosfile.h"
#include "pc/machine.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::string folder = [] {
        std::string dir =
            (std::filesystem::temp_directory_path() / ("fuzz_flags_" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(dir + "/golf/data/menus");
        char name[] = "fuzz";
        char* argv[] = {name, nullptr};
        int argc = 1;
        pcStart(argc, argv, nullptr);
        dosMapDrive(2, dir.c_str());
        startFuzzDisplay();
        ensureWorkBuffers();
        initRoster();
        return dir;
    }();
    DosFile* f = dosOpen("\\golf\\data\\menus\\flags.bpp", "wb");
    if (!f) return 0;
    dosWrite(data, 1, size, f);
    dosClose(f);
    // countries from the data, as a damaged PLAYERS.DAT could give them
    for (int k = 0; k < 16 && size_t(k) < size; k++) golfer(10 + 4 * k + 1).country() = data[k];
    MenuArea side{176, 280, 48, 32}, flag{80, 136, 48, 48};
    showFlag(side, size ? data[0] : 0);
    showFlag(flag, 255);
    loadFlagStrip(0);
    for (int first = 1; first <= StripLastFirst; first++) shiftFlagStrip(first + 9, SHIFT_RIGHT);
    for (int first = StripLastFirst - 1; first >= 0; first--) shiftFlagStrip(first, SHIFT_LEFT);
    loadFlagStrip(StripLastFirst);
    for (int place = 0; place < FlagStripPlaces; place++)
        drawStripFlag({int16_t(80 + 48 * place), 136, 48, 48}, place, StripLastFirst);
    return 0;
}
