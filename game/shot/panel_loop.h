// The loop every panel runs: it opens with the zoom effect from its icon, takes fresh clicks,
// is dragged by its title bar, closes by its close box or the right button, and restores the
// view under it.
#pragma once

#include "game/shot/panel_layout.h"

enum PanelStep { PANEL_STAY, PANEL_DONE };
constexpr int PanelNoZoom = -1; // a panel drawn over another one, without the zoom effect

struct PanelFrame {
    Rect* rect;
    int zoomFrom; // the icon the zoom starts at and closes back to (IconCount and above: the
                  // rectangle `from`)
    int owner;    // the icon brought to the front
    Rect from;
    Rect beside;             // what it draws outside its rectangle, relative to it (none: width 0)
    bool movable;            // its title bar drags it
    bool outsideIgnored;     // a click outside it is nobody's
    bool pointerKept;        // the pointer stays inside it while it is open
    bool leavePointerHidden; // the caller draws more after the close before showing it
    int* released;           // the release carried across the clicks; null: each click's own
    void (*afterZoom)();     // what is written after the zoom and before the first drawing
    void (*idle)();          // at every poll
};

// What the panel draws, and what it does with a click in its body (or outside, or on its
// title bar when it is not movable) at (x, y) relative to it, the pointer hidden: PANEL_STAY
// or PANEL_DONE.
struct PanelCalls {
    void* panel;
    void (*draw)(void* panel);
    int (*click)(void* panel, int x, int y, int hit);
};
void runPanelLoop(PanelFrame& frame, const PanelCalls& calls);

template <typename Draw, typename Click>
void runPanel(PanelFrame& frame, Draw& draw, Click& click) {
    struct Both {
        Draw& draw;
        Click& click;
    } both{draw, click};
    const PanelCalls calls = {&both, [](void* p) { static_cast<Both*>(p)->draw(); },
                              [](void* p, int x, int y, int hit) -> int {
                                  return static_cast<Both*>(p)->click(x, y, hit);
                              }};
    runPanelLoop(frame, calls);
}
