// The hot-area tables of every menu screen, as the scan reads them.
#include "game/results/results_areas.h"
#include "game/ui/menu_areas.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The scan takes the first area holding the pointer (strictly inside), so an earlier area
// without a look must not cover any of a drawn button's face.
TEST(AreaTables, EveryDrawnButtonAnswersOverItsWholeFace) {
    std::vector<const MenuScreen*> screens;
    for (int i = 0; i < MenuScreenCount; i++) screens.push_back(MenuScreens[i]);
    for (int i = 0; i < ResultsMenuScreenCount; i++) screens.push_back(ResultsMenuScreens[i]);
    for (const MenuScreen* s : screens) {
        for (int b = 0; b < s->count; b++) {
            uint8_t look = s->labels[b].look;
            bool button = look == LOOK_BUTTON || look == LOOK_TOGGLE || look == LOOK_SLOT ||
                          (look >= LOOK_ARROW_UP && look <= LOOK_ARROW_RIGHT);
            if (!button) continue;
            const MenuArea& face = s->areas[b];
            for (int a = 0; a < b; a++) {
                const MenuArea& o = s->areas[a];
                if (s->labels[a].look != LOOK_NONE || o.width == 0 || o.height == 0) continue;
                bool overlap = o.x + 1 < face.x + face.width && face.x + 1 < o.x + o.width &&
                               o.y + 1 < face.y + face.height && face.y + 1 < o.y + o.height;
                EXPECT_FALSE(overlap) << s->backdrop << ": area " << a << " covers area " << b;
            }
        }
    }
}

} // namespace
