// golf.hlp as the help screens read it: every topic a screen asks for, found and read into
// the page slots, and every slot drawn as a help line.
#include "fuzz/display_fuzz.h"
#include "game/base/config.h"
#include "game/graphics/display.h"
#include "game/results/results_areas.h"
#include "game/ui/help.h"
#include "game/ui/menu_areas.h"
#include "pc/machine.h"

#include <cstring>

static void drawTopic(const uint8_t* data, size_t size, const char* title) {
    static char slots[HelpSlots][HelpSlotBytes];
    HelpSource src{nullptr, data, size, 0};
    int n = readHelpTopic(src, title, slots);
    for (int i = 0; i < n; i++) drawHelpLine(52, 64 + 16 * (i % 20), slots[i]);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool started = [] {
        char name[] = "fuzz";
        char* argv[] = {name, nullptr};
        int argc = 1;
        pcStart(argc, argv, nullptr);
        startFuzzDisplay();
        return true;
    }();
    (void)started;
    for (int i = 0; i < MenuScreenCount; i++)
        if (MenuScreens[i]->helpTitle) drawTopic(data, size, gameText(MenuScreens[i]->helpTitle));
    for (int i = 0; i < ResultsMenuScreenCount; i++)
        if (ResultsMenuScreens[i]->helpTitle)
            drawTopic(data, size, gameText(ResultsMenuScreens[i]->helpTitle));
    drawTopic(data, size, gameText(HELP_WARNING_NO_PLAYER));
    // the file's own first title, whatever it holds
    char title[HelpTitleColumns + 1] = {};
    for (size_t i = 1; i < size && i <= HelpTitleColumns && data[i] >= 32; i++)
        title[i - 1] = char(data[i]);
    drawTopic(data, size, title);
    return 0;
}
