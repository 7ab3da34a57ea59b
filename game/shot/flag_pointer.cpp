/*
 * Zooms a box open round the flag, frames it for 600 ms and closes it again, doing nothing while
 * one is shown or during putting.
 */
#include "game/shot/flag_pointer.h"

#include "game/base/input.h"
#include "game/graphics/display.h"
#include "game/results/round_state.h"
#include "game/shot/icons.h"
#include "game/shot/panel_layout.h"
#include "game/shot/shot_pointer.h"
#include "game/shot/zoom_effects.h"

void flagPointer() {
    if (ShotPanels.flagShown || Round.puttingMode) return;
    Rect& box = ShotPanels.panelRects[ICON_FLAG];
    pointerHide();
    zoomPanelOpen(ICON_FLAG, ICON_INFO, {}, box);
    // Both far edges are drawn, so the frame covers w + 1 by h + 1 pixels, the size restored
    // below; pixels off the screen are skipped.
    for (int y = box.y; y <= box.y + box.h; y++)
        for (int x = box.x; x <= box.x + box.w; x++)
            if ((y == box.y || y == box.y + box.h || x == box.x || x == box.x + box.w) && x >= 0 &&
                x < 640 && y >= 0 && y < 400)
                putPixel(uint32_t(y * 640 + x), 32);
    ShotPanels.flagShown = 1;
    waitMs(600);
    restoreRect(box.x, box.y, box.w + 1, box.h + 1);
    ShotPanels.flagShown = 0;
    zoomPanelClose(ICON_FLAG, ICON_INFO, {}, box);
    pointerShow();
}
