// The window stack: creating, printing, focusing and destroying windows.
#include "update/qwil/window.h"

#include "update/qwil/heap.h"
#include "update/qwil/screen.h"

#include <cstring>

// Keeps a stack of text windows on one shared screen, each with a background buffer for the cells
// it covers and a foreground buffer for its own. A background also holds parts of the windows
// beneath, so hiding or showing a window first takes off the shown windows above it and then puts
// them back. Text goes to the window with the focus, and destroying that window passes the focus
// to the latest one in the history. QwilStack holds the links and the focus for all of this.
QwilWindows QwilStack;

// While x0 is -2 the edges come from the current screen width and x1 is ignored, so such a window
// follows a change of the screen by itself.
int window_left(const Window* w) {
    return w->x0 == -2 ? 0 : w->x0;
}
int window_right(const Window* w) {
    return w->x0 == -2 ? Qwil.screenwidth - 1 : w->x1;
}
int window_top(const Window* w) {
    return w->y0 == -2 ? 0 : w->y0;
}
int window_bottom(const Window* w) {
    return w->y0 == -2 ? Qwil.screenheight - 1 : w->y1;
}

// Both ends are inclusive. Centring size 40 on a screen of 80 gives 20 to 59; size 80 there gives
// 0 to 78, one cell short of the screen.
static void placeAxis(int at, int size, int screen, int16_t* lo, int16_t* hi) {
    if (at == -2) {
        *lo = -2;
        *hi = int16_t(screen - 1);
    } else if (at == -1) {
        if (size >= screen) { // cut to the screen size minus one
            *lo = 0;
            *hi = int16_t(screen - 2);
        } else {
            *lo = int16_t((screen - size) / 2);
            *hi = int16_t(*lo + size - 1);
        }
    } else {
        *lo = int16_t(at);
        *hi = int16_t(at + size - 1);
    }
}

// Does not unlink the window. create_window also calls this when only some of the buffers were
// obtained, so these pointers can be null here.
static void freeWindow(Window* w) {
    free_hot_spots(w);
    qwil_free(w->title);
    qwil_free(w->footer);
    qwil_free(w->background);
    qwil_free(w->foreground);
    qwil_free(w);
}

static void saveCells(Window* w, uint16_t* into) {
    copy_box(window_left(w), window_top(w), window_right(w), window_bottom(w), into);
}
static void drawCells(Window* w, const uint16_t* from) {
    load_box(window_left(w), window_top(w), window_right(w), window_bottom(w), from);
}

// Off the screen: its own cells kept, what it covered put back.
static void takeOff(Window* w) {
    // The window's own cells must be read before the background is drawn over them.
    saveCells(w, w->foreground);
    drawCells(w, w->background);
}
// On the screen again: what is under it kept anew, its own cells drawn.
static void putOn(Window* w) {
    saveCells(w, w->background);
    drawCells(w, w->foreground);
}

Window* create_window(int x, int y, int width, int height, const char* title, const char* footer) {
    Window* w = static_cast<Window*>(qwil_alloc(sizeof(Window)));
    if (!w) return nullptr;
    placeAxis(x, width, Qwil.screenwidth, &w->x0, &w->x1);
    placeAxis(y, height, Qwil.screenheight, &w->y0, &w->y1);
    w->cursorX = w->cursorY = 1;
    w->placeX = int16_t(x);
    w->placeY = int16_t(y);
    w->title = qwil_strdup(title);
    w->footer = qwil_strdup(footer);
    // print_window does not save the background again, so what it draws over is what was on the
    // screen at this moment.
    w->background = save_box(window_left(w), window_top(w), window_right(w), window_bottom(w));
    w->foreground = save_box(window_left(w), window_top(w), window_right(w), window_bottom(w));
    if (!w->title || !w->footer || !w->background || !w->foreground) {
        freeWindow(w);
        return nullptr;
    }
    std::memcpy(w->frame, WindowFrame, sizeof w->frame);
    // A window as wide (high) as the screen has blanks for its side (top and bottom) lines.
    if (x == -2) w->frame[0] = w->frame[1] = w->frame[2] = w->frame[3] = w->frame[4] = ' ';
    // Entries 0 to 3 go blank in both cases, 4 only for the full width and 5 only for the full
    // height.
    if (y == -2) w->frame[0] = w->frame[1] = w->frame[2] = w->frame[3] = w->frame[5] = ' ';
    w->frameColour = Qwil.colours.frame;
    w->titleColour = Qwil.colours.title;
    w->footerColour = Qwil.colours.footer;
    w->textColour = Qwil.colours.text;
    w->below = QwilStack.top;
    if (QwilStack.top) QwilStack.top->above = w;
    QwilStack.top = w;
    if (!QwilStack.bottom) QwilStack.bottom = w;
    return w;
}

static void forgetFocus(Window* w) {
    int n = 0;
    for (int i = 0; i < QwilStack.historyCount; i++)
        if (QwilStack.history[i] != w) QwilStack.history[n++] = QwilStack.history[i];
    QwilStack.historyCount = n;
}

// Keeps each window in the history at most once and the focused window out of it. With 64 entries
// the oldest is dropped to make room. A null w leaves no window focused.
static void giveFocus(Window* w) {
    if (QwilStack.focus == w) return;
    if (QwilStack.focus) {
        forgetFocus(QwilStack.focus);
        if (QwilStack.historyCount == 64) {
            std::memmove(QwilStack.history, QwilStack.history + 1, 63 * sizeof(Window*));
            QwilStack.historyCount--;
        }
        QwilStack.history[QwilStack.historyCount++] = QwilStack.focus;
    }
    forgetFocus(w);
    QwilStack.focus = w;
    QwilStack.focusChanges++;
}

// Edges are inclusive: columns 0 to 9 and 10 to 19 do not overlap, 0 to 10 and 10 to 19 do.
static bool overlaps(const Window* a, const Window* b) {
    return window_left(a) <= window_right(b) && window_left(b) <= window_right(a) &&
           window_top(a) <= window_bottom(b) && window_top(b) <= window_bottom(a);
}

// No shown window above it covers any of it.
static bool uncovered(const Window* w) {
    for (const Window* a = w->above; a; a = a->above)
        if (a->visible && overlaps(a, w)) return false;
    return true;
}

static void centreLine(Window* w, int y, int colour, const char* text) {
    if (!text || !*text) return;
    int left = window_left(w), width = window_right(w) - left + 1;
    // Leaves the two corners free when the window is wider than two cells. In a window 40 wide, 13
    // characters start 13 columns from its left edge.
    int room = width - 2 > 0 ? width - 2 : width;
    int len = int(std::strlen(text));
    if (len > room) len = room;
    int x = left + (width - len) / 2;
    for (int i = 0; i < len; i++)
        put_screen_code(x + i, y, uint16_t(uint8_t(text[i]) | (colour & 0xFF) << 8));
}

void frame_window(Window* w) {
    int l = window_left(w), r = window_right(w), t = window_top(w), b = window_bottom(w);
    clear_box(l + 1, t + 1, r - 1, b - 1, w->textColour);
    draw_box_frame(l, t, r, b, w->frameColour, w->frame);
    // The title and footer share the top and bottom lines with the frame, so they have to be drawn
    // after it.
    centreLine(w, t, w->titleColour, w->title);
    centreLine(w, b, w->footerColour, w->footer);
}

void print_window(Window* w) {
    if (!w) return;
    giveFocus(w);
    frame_window(w);
    w->visible = 1;
    qwil_show();
}

// A window centred on the old screen is centred on the new one with its own size.
static void recentre(int16_t* lo, int16_t* hi, int screen) {
    // Columns 20 to 59 (size 40) become 46 to 85 on a screen of 132.
    int size = *hi - *lo + 1;
    *lo = int16_t(size >= screen ? 0 : (screen - size) / 2);
    *hi = int16_t(*lo + size - 1);
}

static bool sameSize(const Window* w, int left, int right, int top, int bottom) {
    return window_right(w) - window_left(w) == right - left &&
           window_bottom(w) - window_top(w) == bottom - top;
}

// New cell buffers for a window whose size changed; false (the old ones kept) when memory
// runs out.
static bool resizeBuffers(Window* w) {
    // The box already has its new size here. Both buffers are obtained before either old one is
    // freed, so a failure leaves a matching pair.
    uint16_t* back = save_box(window_left(w), window_top(w), window_right(w), window_bottom(w));
    uint16_t* fore = save_box(window_left(w), window_top(w), window_right(w), window_bottom(w));
    if (!back || !fore) {
        qwil_free(back);
        qwil_free(fore);
        return false;
    }
    qwil_free(w->background);
    qwil_free(w->foreground);
    w->background = back;
    w->foreground = fore;
    return true;
}

void set_window_focus(Window* w) {
    Window* old = QwilStack.focus;
    if (old == w) return;
    // Cells are read from the screen only when no shown window lies over this one; otherwise the
    // copy would take in parts of the covering windows.
    if (old && old->visible && uncovered(old)) saveCells(old, old->foreground);
    if (w && w->visible && uncovered(w)) drawCells(w, w->foreground);
    giveFocus(w);
}

// The windows above w that are shown, taken off from the top down; returns how many.
static int takeOffAbove(Window* w, Window** taken) {
    int n = 0;
    for (Window* a = QwilStack.top; a && a != w; a = a->below)
        if (a->visible) {
            takeOff(a);
            taken[n++] = a;
        }
    return n;
}

static void putBack(Window** taken, int n) {
    // taken[0] is the topmost window, so the loop runs backwards: each window saves a background
    // that already has the lower ones in it.
    for (int i = n - 1; i >= 0; i--) putOn(taken[i]);
}

void hide_window(Window* w) {
    if (!w || !w->visible) return;
    Window* taken[256];
    // With A below B below C, hiding A takes off C, B and A, then puts on B and C, whose new
    // backgrounds no longer contain A.
    int n = takeOffAbove(w, taken);
    takeOff(w);
    w->visible = 0;
    putBack(taken, n);
}

void show_window(Window* w) {
    if (!w || w->visible) return;
    Window* taken[256];
    int n = takeOffAbove(w, taken);
    putOn(w);
    w->visible = 1;
    putBack(taken, n);
}

void destroy_window(Window* w) {
    if (!w) return;
    // Hiding comes first because it walks the links down to w, which the next lines cut.
    hide_window(w);
    if (w->below) w->below->above = w->above;
    if (w->above) w->above->below = w->below;
    if (QwilStack.top == w) QwilStack.top = w->below;
    if (QwilStack.bottom == w) QwilStack.bottom = w->above;
    forgetFocus(w);
    if (QwilStack.focus == w) {
        QwilStack.focusChanges++;
        QwilStack.focus = nullptr;
        // Set directly, not through giveFocus, which would put the dying window into the history.
        if (QwilStack.historyCount) QwilStack.focus = QwilStack.history[--QwilStack.historyCount];
    }
    freeWindow(w);
    qwil_show();
}

void set_window_title(Window* w, const char* title) {
    // The new string is obtained before the old one is freed, so on failure the old title stays.
    // The screen changes only when the frame is next drawn.
    char* t = qwil_strdup(title);
    if (!t) return;
    qwil_free(w->title);
    w->title = t;
}

void set_window_footer(Window* w, const char* footer) {
    char* f = qwil_strdup(footer);
    if (!f) return;
    qwil_free(w->footer);
    w->footer = f;
}

// Replaces all six entries, including blanks that create_window set for a full-width or
// full-height window.
void set_window_frame(Window* w, const int16_t* frame) {
    std::memcpy(w->frame, frame, sizeof w->frame);
}

void set_window_colours(Window* w, int frame, int title, int footer, int text) {
    w->frameColour = int16_t(frame);
    w->titleColour = int16_t(title);
    w->footerColour = int16_t(footer);
    w->textColour = int16_t(text);
}

// x and y count from the window's corner, with the frame at 0, so a window 40 wide has text
// columns 1 to 38. Without a focused window, or with no room inside the frame, nothing is drawn.
void put_window_text(int x, int y, int colour, const char* text) {
    Window* w = QwilStack.focus;
    if (!w) return;
    int l = window_left(w), r = window_right(w), t = window_top(w), b = window_bottom(w);
    int width = r - l + 1, height = b - t + 1;
    if (width < 3 || height < 3) return;
    int cx = x, cy = y;
    for (const uint8_t* p = reinterpret_cast<const uint8_t*>(text); *p; p++) {
        if (*p == '\n') {
            cx = 1;
            cy++;
            continue;
        }
        if (cx >= width - 1) {
            cx = 1;
            cy++;
        }
        // Scrolling waits for the next character, so a newline at the end of the last line moves
        // the cursor below it without scrolling yet.
        if (cy >= height - 1) {
            scroll_box(l + 1, t + 1, r - 1, b - 1, w->textColour, SCROLL_UP);
            cy = height - 2;
        }
        // Characters left of or above the inside are skipped but still advance: "ab" at x 0 shows
        // only the b, in column 1.
        if (cx >= 1 && cy >= 1)
            put_screen_code(l + cx, t + cy, uint16_t(*p | (colour & 0xFF) << 8));
        cx++;
    }
    w->cursorX = int16_t(cx);
    w->cursorY = int16_t(cy);
}

void put_window_text_centre(int y, int colour, const char* text) {
    Window* w = QwilStack.focus;
    if (!w) return;
    int width = window_right(w) - window_left(w) + 1;
    int x = (width - int(std::strlen(text))) / 2;
    // Text too long to centre starts in column 1 and wraps.
    put_window_text(x < 1 ? 1 : x, y, colour, text);
}

void relayout_windows(void (*resizeScreen)()) {
    constexpr int MaxWindows = 256;
    struct Place {
        int16_t x0, x1, y0, y1;
    } before[MaxWindows];
    Window* taken[MaxWindows];
    // Everything comes off while the old size still holds, because full-size windows compute their
    // edges from it; the same goes for the places noted below.
    takeOffAbove(nullptr, taken);
    int n = 0;
    for (Window* w = QwilStack.bottom; w && n < MaxWindows; w = w->above, n++)
        before[n] = {int16_t(window_left(w)), int16_t(window_right(w)), int16_t(window_top(w)),
                     int16_t(window_bottom(w))};
    resizeScreen();
    int k = 0;
    // Bottom to top, so that each background takes in the lower windows at their new places.
    for (Window* w = QwilStack.bottom; w && k < n; w = w->above, k++) {
        bool redraw = false;
        const Place& was = before[k];
        if (!sameSize(w, was.x0, was.x1, was.y0, was.y1)) {
            redraw = w->resized && resizeBuffers(w);
            // Storing the old edges replaces -2 by real coordinates, so the box matches its
            // buffers again. A window over columns 0 to 79 keeps its 80 columns on a wider screen.
            if (!redraw) { // its cells fit its old size only
                w->x0 = was.x0, w->x1 = was.x1;
                w->y0 = was.y0, w->y1 = was.y1;
            }
        }
        if (w->placeX == -1 || (w->placeX == -2 && !redraw))
            recentre(&w->x0, &w->x1, Qwil.screenwidth);
        if (w->placeY == -1 || (w->placeY == -2 && !redraw))
            recentre(&w->y0, &w->y1, Qwil.screenheight);
        if (!w->visible) continue;
        if (redraw) {
            // The new foreground buffer does not hold the window's contents, so only the
            // background is saved and the callback draws the rest.
            saveCells(w, w->background);
            w->resized(w);
        } else {
            putOn(w);
        }
        // Hot spots are taken from the bottom frame line, so it must be drawn at its new place
        // first.
        if (w->hotSpots) window_keys(w);
    }
}

void qwil_reset_windows() {
    while (QwilStack.top) {
        Window* w = QwilStack.top;
        // The link is read before the window is freed. The screen is not restored.
        QwilStack.top = w->below;
        freeWindow(w);
    }
    QwilStack = QwilWindows{};
}
