/*
 * Shows a form's options in a framed window of its own and moves a selection through them by key
 * or mouse. Keys and clicks both end in select, which clamps the wanted option, scrolls firstShown
 * until the selection is in view and redraws the whole list. The number of lines shown is not
 * stored but worked out from the list window's edges. A null listWindow means the list is closed.
 */
#include "update/qwil/listbox.h"

#include "update/qwil/form.h"
#include "update/qwil/keys.h"
#include "update/qwil/screen.h"
#include "update/qwil/window.h"

#include <cstring>

// The options end at the first entry with a null text; a null array counts as 0.
int list_box_count(const ListBox* lb) {
    int n = 0;
    while (lb->options && lb->options[n].text) n++;
    return n;
}

// The frame takes a row at the top and one at the bottom: a window from row 5 to row 10 shows 10 -
// 5 - 1 = 4 options.
int list_box_lines(const ListBox* lb) {
    if (!lb->listWindow) return 0;
    return window_bottom(lb->listWindow) - window_top(lb->listWindow) - 1;
}

void draw_list_box(const ListBox* lb) {
    Window* w = lb->listWindow;
    if (!w) return;
    int l = window_left(w), r = window_right(w), t = window_top(w);
    int lines = list_box_lines(lb), count = list_box_count(lb);
    clear_box(l + 1, t + 1, r - 1, t + lines, w->textColour);
    for (int k = 0; k < lines && lb->firstShown + k < count; k++) {
        int option = lb->firstShown + k;
        int colour = option == lb->selected ? Qwil.colours.scheme[6] : w->textColour;
        const char* text = lb->options[option].text;
        // Text is padded with blanks up to the frame, so the selection's colour fills the line;
        // longer text is cut there.
        for (int x = l + 1; x < r; x++) {
            int at = x - l - 1;
            uint8_t ch = at < int(std::strlen(text)) ? uint8_t(text[at]) : ' ';
            put_screen_code(x, t + 1 + k, uint16_t(ch | (colour & 0xFF) << 8));
        }
    }
    // The up and down arrows replace the frame's right corners, the two cells list_box_click tests
    // for.
    put_screen_code(r, t, uint16_t(30 | (w->frameColour & 0xFF) << 8));
    put_screen_code(r, window_bottom(w), uint16_t(31 | (w->frameColour & 0xFF) << 8));
}

bool open_list_box(ListBox* lb, int x, int y, int width, int maxBottom) {
    int count = list_box_count(lb);
    int lines = count < 1 ? 1 : count;
    // The frame's bottom row is y + lines + 1. With y 10, maxBottom 15 and 8 options, 19 is too
    // low, so lines becomes 4 and the frame ends at 15.
    if (y + lines + 1 > maxBottom) lines = maxBottom - y - 1;
    if (lines < 1) lines = 1;
    Window* w = create_window(x, y, width + 2, lines + 2, "", "");
    if (!w) return false;
    set_window_frame(w, FormFrame);
    set_window_colours(w, Qwil.colours.scheme[4], Qwil.colours.scheme[4], Qwil.colours.scheme[4],
                       Qwil.colours.scheme[4]);
    // The window that had the focus before gets it back once the list is printed.
    Window* focus = QwilStack.focus;
    print_window(w);
    set_window_focus(focus);
    lb->listWindow = w;
    if (lb->selected < 0 || lb->selected >= count) lb->selected = 0;
    if (lb->firstShown > lb->selected) lb->firstShown = lb->selected;
    draw_list_box(lb);
    return true;
}

void close_list_box(ListBox* lb) {
    if (!lb->listWindow) return;
    destroy_window(lb->listWindow);
    lb->listWindow = nullptr;
}

static void select(ListBox* lb, int option) {
    int count = list_box_count(lb), lines = list_box_lines(lb);
    if (count == 0) return;
    // Callers may overshoot: PgDn from option 8 of 10 with 4 lines shown asks for 12 and gets 9.
    if (option < 0) option = 0;
    if (option >= count) option = count - 1;
    lb->selected = int16_t(option);
    // The list moves one line at a time to keep the selection in view.
    while (lb->selected < lb->firstShown) lb->firstShown--;
    while (lb->selected >= lb->firstShown + lines) lb->firstShown++;
    draw_list_box(lb);
}

void list_box_key(ListBox* lb, int key) {
    int lines = list_box_lines(lb);
    switch (key) {
    case KEY_HOME:
        select(lb, 0);
        break;
    case KEY_END:
        // An empty list asks for -1 here, and select returns before using it.
        select(lb, list_box_count(lb) - 1);
        break;
    case KEY_UP:
        select(lb, lb->selected - 1);
        break;
    case KEY_DOWN:
        select(lb, lb->selected + 1);
        break;
    case KEY_PGUP:
        select(lb, lb->selected - lines);
        break;
    case KEY_PGDN:
        select(lb, lb->selected + lines);
        break;
    default:
        break;
    }
}

int list_box_click(ListBox* lb, int x, int y) {
    Window* w = lb->listWindow;
    if (!w) return 0;
    int l = window_left(w), r = window_right(w), t = window_top(w), b = window_bottom(w);
    if (x == r && y == t) {
        select(lb, lb->selected - 1);
        return 1;
    }
    if (x == r && y == b) {
        select(lb, lb->selected + 1);
        return 1;
    }
    if (x > l && x < r && y > t && y < b) {
        // With firstShown 5, a click on the third inner row gives 5 + 2 = 7.
        int option = lb->firstShown + (y - t - 1);
        // A click on the blank rows below the last option counts as on the list but changes
        // nothing.
        if (option < list_box_count(lb)) select(lb, option);
        return 1;
    }
    return 0;
}
