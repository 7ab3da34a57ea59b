/*
 * Puts back parts of the view from ScreenArray, draws the icons and finds the one under the
 * pointer. KeptForRun.iconOrder is shared: hit tests read it from the front, drawing runs from the
 * back, and iconToFront rearranges it.
 */
#include "game/shot/icons.h"

#include "game/base/buffers.h"
#include "game/graphics/display.h"
#include "game/graphics/display_span.h"
#include "game/graphics/sprite.h"
#include "game/results/round_state.h"
#include "game/shot/panel_layout.h"
#include "game/shot/shot_state.h"

void restoreRect(int x, int y, int w, int h) {
    if (!ScreenArray) return;
    for (int r = 0; r < h; r++) {
        DisplaySpan s = clipToDisplay(x, y + r, w);
        if (s.count) writeRun(s.offset, ScreenArray + s.offset, s.count);
    }
}

void fillPanelRect(int x, int y, int w, int h, uint8_t colour) {
    for (int r = 0; r < h; r++)
        for (int i = 0; i < w; i++)
            if (x + i >= 0 && x + i < 640 && y + r >= 0 && y + r < 400)
                putPixel(uint32_t((y + r) * 640 + x + i), colour);
}

void restoreIcon(int icon) {
    const SpriteDesc& d = ShotPanels.icons[icon];
    restoreRect(d.originX, d.originY, d.width, d.height);
}

// Drawing and hit testing both ask here, so an icon that is not shown cannot be picked.
bool iconVisible(int icon) {
    if (ShotScreen.panelsHidden) return false;
    if (Round.puttingMode && (icon == ICON_CLUB || icon == ICON_FLAG)) return false;
    return ShotPanels.icons[icon].frames && ShotPanels.icons[icon].width > 0;
}

void redrawIcons() {
    if (ShotScreen.panelsHidden) return;
    for (int k = IconCount - 1; k >= 0; k--) {
        const int i = KeptForRun.iconOrder[k];
        if (iconVisible(i) && i != ShotPanels.liftedIcon) drawSpriteBehind(ShotPanels.icons[i]);
    }
}

int iconUnderPointer(int px, int py) {
    for (int k = 0; k < IconCount; k++) {
        const int i = KeptForRun.iconOrder[k];
        if (!iconVisible(i)) continue;
        if (ShotScreen.previewMode && i != ICON_EXIT && i != ICON_PROBE) continue;
        const SpriteDesc& d = ShotPanels.icons[i];
        // Both comparisons are strict, so the first column and row do not count: origin 100 with
        // width 40 accepts 101 to 139.
        if (px > d.originX && px < d.originX + d.width && py > d.originY &&
            py < d.originY + d.height)
            return i;
    }
    return -1;
}

void iconToFront(int icon) {
    int k = 0;
    while (k < IconCount && KeptForRun.iconOrder[k] != icon) k++;
    if (k == IconCount) return;
    // The entries ahead move back one place and keep their order: 3, 1, 4 becomes 4, 3, 1 for icon
    // 4. An icon not in the list changes nothing.
    for (; k > 0; k--) KeptForRun.iconOrder[k] = KeptForRun.iconOrder[k - 1];
    KeptForRun.iconOrder[0] = uint8_t(icon);
}
