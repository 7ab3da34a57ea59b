// QWIL windows: framed, stacked, each keeping the screen it covers and its own contents.
#pragma once

#include <cstdint>

struct HotSpot {
    int16_t x, y, width;
    int16_t key;
    HotSpot* next;
};

struct Window {
    int16_t x0, x1; // frame columns; x0 = -2: as wide as the screen
    int16_t y0, y1; // frame lines; y0 = -2: as high as the screen
    int16_t cursorX, cursorY;
    int16_t visible;
    char* title;
    char* footer;
    uint16_t* background; // the cells the window covers
    uint16_t* foreground; // its own cells, kept while it is off the screen or unfocused
    int16_t frame[6];
    int16_t frameColour, titleColour, footerColour, textColour;
    HotSpot* hotSpots;
    Window* below;
    Window* above;
    int16_t placeX, placeY; // as asked for: -1 centred, -2 the screen's size, else fixed
    // Draws the window anew after the screen's size changed it (frame_window, then its
    // contents); a window without it keeps its size and only moves.
    void (*resized)(Window* w);
};

// The window stack and the focus.
struct QwilWindows {
    Window* bottom = nullptr;
    Window* top = nullptr;
    Window* focus = nullptr;
    Window* history[64] = {}; // windows that had the focus before, latest last
    int historyCount = 0;
    int focusChanges = 0; // counts each change of the focus
};
extern QwilWindows QwilStack;

// Where a window lies on the screen now.
int window_left(const Window* w);
int window_right(const Window* w);
int window_top(const Window* w);
int window_bottom(const Window* w);

Window* create_window(int x, int y, int width, int height, const char* title, const char* footer);
void print_window(Window* w);
void destroy_window(Window* w);
void set_window_focus(Window* w);
void set_window_title(Window* w, const char* title);
void set_window_footer(Window* w, const char* footer);
void set_window_frame(Window* w, const int16_t* frame);
void set_window_colours(Window* w, int frame, int title, int footer, int text);
// Takes a window off the screen (the windows above it stay shown) and puts it back.
void hide_window(Window* w);
void show_window(Window* w);

// Clears the inside and draws the frame, the title and the footer (print_window without the
// focus).
void frame_window(Window* w);

// After the screen changed its size: every window placed and drawn again, bottom to top,
// on the DOS screen that was under them. Called with the screen's old size still set;
// `resizeScreen` changes it.
void relayout_windows(void (*resizeScreen)());

void put_window_text(int x, int y, int colour, const char* text);
void put_window_text_centre(int y, int colour, const char* text);

// Hot spots from the window's bottom frame line.
void window_keys(Window* w);
void free_hot_spots(Window* w);
// The key of a bracketed name ("Esc", "PgDn", "Alt-X", ...), 0 when it is not in the table.
int key_name_code(const char* name);

void qwil_reset_windows();
