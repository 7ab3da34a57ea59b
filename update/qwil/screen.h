// QWIL's text screen: set-up, the DOS screen kept and given back, cells, boxes and the cursor.
#pragma once

#include <cstdint>

// Attributes of the library.
struct QwilColourTable {
    int16_t frame, title, footer, text;
    int16_t scheme[12]; // forms and list boxes; 8..11 label, current label, field, current field
};

struct QwilScreen {
    int video_mode = 3;
    int screenwidth = 80, screenheight = 25;
    bool mouse = false; // the library uses the mouse
    QwilColourTable colours;
    // The DOS screen kept by save_dos_screen.
    uint16_t* dosCells = nullptr;
    int dosWidth = 0, dosHeight = 0;
    int dosCursorX = 0, dosCursorY = 0;
    bool blockCursor = false;
    int layouts = 0; // counts the screen's changes of size
};
extern QwilScreen Qwil;

extern const int16_t WindowFrame[6]; // double line
extern const int16_t FormFrame[6];   // single line

void setup_QWIL();
void save_dos_screen();
void load_dos_screen();

void put_screen_text(int x, int y, int colour, const char* text);
uint16_t get_screen_code(int x, int y); // character | attribute << 8
void put_screen_code(int x, int y, uint16_t cell);
void get_screen_text(int x, int y, int count, char* out); // out holds count + 1
void clear_box(int x0, int y0, int x1, int y1, int colour);
void draw_box_frame(int x0, int y0, int x1, int y1, int colour, const int16_t* frame);
void set_attribute_box(int x0, int y0, int x1, int y1, int colour);
enum { SCROLL_LEFT = 0, SCROLL_RIGHT = 1, SCROLL_UP = 2, SCROLL_DOWN = 3 };
void scroll_box(int x0, int y0, int x1, int y1, int colour, int direction);
uint16_t* save_box(int x0, int y0, int x1, int y1); // nullptr when memory runs out
void load_box(int x0, int y0, int x1, int y1, const uint16_t* saved);
// Copies the rectangle into an existing buffer.
void copy_box(int x0, int y0, int x1, int y1, uint16_t* saved);

// The host screen changed its size: the screen takes it and every window is placed and
// drawn again. True when it did (called while waiting for input).
bool qwil_follow_screen();

// Puts what has been drawn on the terminal now (before work that waits for no key).
void qwil_show();

void cursor(int x, int y);
void hide_cursor();
void show_cursor();
void line_cursor();
void block_cursor();

// Resets the library (between runs and tests).
void qwil_reset();
