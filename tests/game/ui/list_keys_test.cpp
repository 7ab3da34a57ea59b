#include "game/base/input.h"
#include "game/graphics/menu_area.h"
#include "game/ui/list_keys.h"
#include "pc/clock.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using ListKeys = UiTest;

TEST_F(ListKeys, PageKeysMoveAListByAPageInsideItsEnds) {
    struct Case {
        uint8_t key;
        int first, total, visible, after;
    } cases[] = {
        {SC_PAGE_DOWN, 0, 20, 5, 5},   {SC_PAGE_DOWN, 12, 20, 5, 15}, // the last page
        {SC_PAGE_DOWN, 15, 20, 5, 15}, {SC_PAGE_DOWN, 0, 4, 5, 0},    // shorter than a page
        {SC_PAGE_UP, 12, 20, 5, 7},    {SC_PAGE_UP, 3, 20, 5, 0},
        {SC_PAGE_UP, 0, 20, 5, 0},     {SC_UP, 6, 20, 5, 6}, // the cursor keys move the pointer
        {SC_DOWN, 6, 20, 5, 6},
    };
    for (const Case& c : cases) {
        KeyState[c.key] = 1;
        const uint64_t before = pcMicros();
        EXPECT_EQ(pageListFirst(c.first, c.total, c.visible), c.after)
            << int(c.key) << " " << c.first;
        // A move waits, so a held key pages at a steady pace; no move returns at once.
        const uint64_t waited = pcMicros() - before;
        if (c.after != c.first)
            EXPECT_GE(waited, uint64_t(ListPageRepeatMs) * 1000);
        else
            EXPECT_LT(waited, uint64_t(ListPageRepeatMs) * 1000);
        KeyState[c.key] = 0;
    }
}

TEST_F(ListKeys, TheListNearerThePointerTakesThePageKeys) {
    const MenuArea left{120, 145, 168, 24}, right{368, 145, 168, 24};
    const struct {
        int x, list;
    } cases[] = {{10, 0}, {200, 0}, {300, 0}, {340, 1}, {400, 1}, {630, 1}};
    for (const auto& c : cases) {
        PointerX = c.x;
        EXPECT_EQ(listNearerPointer(left, right), c.list) << c.x;
    }
}

} // namespace
