/*
 * Pages a list while a page key is held and tells which of two side-by-side lists the pointer is
 * nearer to.
 */
#include "game/ui/list_keys.h"

#include "game/base/input.h"
#include "game/graphics/menu_area.h"

int pageListFirst(int first, int total, int visible) {
    const int step = KeyState[SC_PAGE_DOWN] ? visible : KeyState[SC_PAGE_UP] ? -visible : 0;
    if (!step) return first;
    const int last = total > visible ? total - visible : 0;
    // With 20 rows and 8 visible, last is 12: paging down from 8 stops at 12 instead of 16.
    int next = first + step;
    if (next > last) next = last;
    if (next < 0) next = 0;
    if (next != first) waitMs(ListPageRepeatMs);
    return next;
}

static int distanceToColumn(const MenuArea& a) {
    if (PointerX < a.x) return a.x - PointerX;
    if (PointerX >= a.x + a.width) return PointerX - (a.x + a.width - 1);
    return 0;
}

int listNearerPointer(const MenuArea& firstRow, const MenuArea& secondRow) {
    return distanceToColumn(secondRow) < distanceToColumn(firstRow) ? 1 : 0;
}
