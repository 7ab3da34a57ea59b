/*
 * Shows four on/off preferences and switches them by click. A click writes straight into the
 * global setting and the panel is redrawn from those settings, so there is nothing to confirm and
 * closing the panel undoes nothing.
 */
#include "game/shot/options_panel.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/disc_layout.h"
#include "game/base/work_regions.h"
#include "game/graphics/display.h"
#include "game/shot/panel_layout.h"
#include "game/shot/panel_loop.h"
#include "game/shot/shot_resources.h"

constexpr int OptionsW = OptionsPanelW, OptionsH = OptionsPanelH;
static_assert(OptionsW * OptionsH <= PanelPictureRegion.size);
constexpr int OptionCount = 4, OptionRowStep = 40;

void optionsPanel() {
    ensureWorkBuffers();
    // The swing meter decodes into the same region, so the picture has to be decoded again at each
    // opening.
    uint8_t* pic = workRegion(PanelPictureRegion);
    decodeShotPicture("prf_expl.cmp", pic, OptionsW * OptionsH);
    Rect& r = ShotPanels.panelRects[ICON_OPTIONS];
    bool* prefs[OptionCount] = {&FlybyOn, &LandingViewOn, &EffectsOn, &CommentaryOn};
    auto draw = [&] {
        drawPicture(pic, r.x, r.y, OptionsW, OptionsH, 0);
        for (int k = 0; k < OptionCount; k++) {
            const bool on = *prefs[k];
            drawPicture(shotPicture(on ? "on_sel.cmp" : "on_gray.cmp"), r.x + 90,
                        r.y + 37 + OptionRowStep * k, 32, 16, 0);
            drawPicture(shotPicture(on ? "off_gray.cmp" : "off_sel.cmp"), r.x + 126,
                        r.y + 37 + OptionRowStep * k, 32, 16, 0);
        }
    };
    auto click = [&](int x, int y, int) {
        for (int k = 0; k < OptionCount; k++) {
            // Each click area reaches one pixel beyond its 32 x 16 button: row 2 is drawn at y
            // 117..132 and takes y 116..133.
            if (y < 36 + OptionRowStep * k || y >= 54 + OptionRowStep * k) continue;
            if (x >= 89 && x < 123) *prefs[k] = true;
            if (x >= 125 && x < 159) *prefs[k] = false;
        }
        draw();
        return PANEL_STAY;
    };
    PanelFrame frame = {};
    frame.rect = &r;
    frame.zoomFrom = frame.owner = ICON_OPTIONS;
    frame.movable = true;
    runPanel(frame, draw, click);
}
