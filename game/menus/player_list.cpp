// The five-row name list the edit and statistics screens share: areas 1-5 and the track 8.
#include "game/menus/player_screens.h"
#include "game/roster/roster.h"
#include "game/ui/menu_areas.h"
#include "game/ui/menu_draw.h"

void drawPlayerRows(const MenuScreen& s, int first) {
    for (int k = 0; k < 5; k++) {
        int at = first + k;
        const char* name = at < HumanCount ? golfer(SortedHumans[at]).name() : "";
        fieldSmallText(s.areas[1 + k], 41, 4, 4, name);
    }
    drawScrollThumb(s.areas[8], first, HumanCount, 5);
}
