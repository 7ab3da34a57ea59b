// The text screen in video memory, read and written cell by cell.
#include "update/qwil/screen.h"

#include "pc/memory.h"
#include "pc/regs.h"
#include "pc/textscreen.h"
#include "update/qwil/form.h"
#include "update/qwil/heap.h"
#include "update/qwil/keys.h"
#include "update/qwil/window.h"

#include <cstring>

QwilScreen Qwil;

// Order: top left, top right, bottom left, bottom right, vertical, horizontal. draw_box_frame
// picks the characters by these positions.
const int16_t WindowFrame[6] = {0xC9, 0xBB, 0xC8, 0xBC, 0xBA, 0xCD};
const int16_t FormFrame[6] = {0xDA, 0xBF, 0xC0, 0xD9, 0xB3, 0xC4};

static const QwilColourTable ColourScreen = {
    0x70,
    0x7F,
    0x7F,
    0x70,
    {0x4F, 0x47, 0x4E, 0x4F, 0x70, 0x78, 0x4F, 0x74, 0x70, 0x74, 0x7F, 0x4F}};
static const QwilColourTable MonoScreen = {
    0x07,
    0x0F,
    0x0F,
    0x07,
    {0x0F, 0x07, 0x0F, 0x70, 0x07, 0x01, 0x70, 0x0F, 0x07, 0x0F, 0x0F, 0x70}};

// A cell is two bytes, the character and then its attribute. At 80 columns, x 10 and y 2 give (2 *
// 80 + 10) * 2 = 340 bytes past the base. Nothing is checked here, so callers test onScreen first.
static uint32_t cellAddress(int x, int y) {
    uint32_t base = Qwil.video_mode == 7 ? 0xB0000 : 0xB8000;
    return base + uint32_t((y * Qwil.screenwidth + x) * 2);
}

static bool onScreen(int x, int y) {
    return x >= 0 && y >= 0 && x < Qwil.screenwidth && y < Qwil.screenheight;
}

// Function 1 shows the pointer and 2 hides it. The driver counts hides, so each hide needs its own
// show.
static void mouseCall(uint16_t function) {
    PcRegs r;
    r.ax = function;
    pcInt(0x33, r);
}
// Every screen write hides the mouse pointer while it runs.
static void pointerOff() {
    if (Qwil.mouse) mouseCall(2);
}
static void pointerOn() {
    if (Qwil.mouse) mouseCall(1);
}

static void video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    PcRegs r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    pcInt(0x10, r);
}

void setup_QWIL() {
    PcRegs r;
    r.ax = 0x0F00;
    pcInt(0x10, r);
    // The top bit of the mode is only the flag for a mode set that kept the screen memory.
    Qwil.video_mode = regLo(r.ax) & 0x7F;
    Qwil.screenwidth = pcPeek16(BiosColumns);
    if (Qwil.screenwidth <= 0) Qwil.screenwidth = 80;
    PcRegs v;
    v.ax = 0x1A00;
    pcInt(0x10, v);
    // Only a BIOS that knows this display call answers with 1Ah in AL.
    bool vga = regLo(v.ax) == 0x1A;
    PcRegs e;
    e.ax = 0x1200;
    e.bx = 0x0010;
    pcInt(0x10, e);
    // An EGA BIOS overwrites BL; if 10h comes back unchanged, the function is not there.
    bool ega = regLo(e.bx) != 0x10;
    // Older adapters do not keep the row count in the BIOS data, so 25 is taken for them.
    if (Qwil.video_mode == 7 || !(vga || ega))
        Qwil.screenheight = 25;
    else
        Qwil.screenheight = pcPeek8(BiosRowsLess1) + 1;
    // The table is chosen afresh on every call, and takeHostSize calls this too, so changes made
    // to Qwil.colours do not outlast a change of size.
    Qwil.colours = Qwil.video_mode == 7 ? MonoScreen : ColourScreen;
}

void save_dos_screen() {
    setup_QWIL();
    pcTextTakeScreen();
    PcRegs r;
    r.ax = 0x0300;
    pcInt(0x10, r);
    Qwil.dosCursorX = regLo(r.dx);
    Qwil.dosCursorY = regHi(r.dx);
    Qwil.dosWidth = Qwil.screenwidth;
    Qwil.dosHeight = Qwil.screenheight;
    qwil_free(Qwil.dosCells);
    // The copy is made before the pointer is turned on below. If it fails, dosCells is null and
    // load_dos_screen puts no cells back.
    Qwil.dosCells = save_box(0, 0, Qwil.screenwidth - 1, Qwil.screenheight - 1);
    // Function 0 resets the driver and returns FFFFh in AX when there is one.
    PcRegs m;
    m.ax = 0;
    pcInt(0x33, m);
    // Any size the screen has: the driver reports text positions on all of them.
    Qwil.mouse = m.ax == 0xFFFF;
    if (Qwil.mouse) mouseCall(1);
}

void load_dos_screen() {
    if (Qwil.mouse) mouseCall(2);
    // Cleared before anything is drawn, or the first write would turn the pointer on again.
    Qwil.mouse = false;
    // The DOS height returns through the font: 8x16 for 25 rows, 8x8 for 50. For 43 rows, 350 scan
    // lines are selected first, which takes effect only at a mode set; mode 3 is then set with its
    // keep-memory bit, and 350 / 8 gives 43.
    if (Qwil.video_mode != 7 && Qwil.dosHeight != Qwil.screenheight) {
        if (Qwil.dosHeight == 25) video(0x1114);
        if (Qwil.dosHeight == 43) video(0x1201, 0x0030), video(0x0083), video(0x1112);
        if (Qwil.dosHeight == 50) video(0x1112);
    }
    Qwil.blockCursor = false;
    show_cursor();
    if (Qwil.dosCells) load_box(0, 0, Qwil.dosWidth - 1, Qwil.dosHeight - 1, Qwil.dosCells);
    qwil_free(Qwil.dosCells);
    Qwil.dosCells = nullptr;
    cursor(Qwil.dosCursorX, Qwil.dosCursorY);
    pcTextGiveBackScreen();
}

uint16_t get_screen_code(int x, int y) {
    if (!onScreen(x, y)) return 0;
    return pcPeek16(cellAddress(x, y));
}

void put_screen_code(int x, int y, uint16_t cell) {
    if (!onScreen(x, y)) return;
    pointerOff();
    pcPoke16(cellAddress(x, y), cell);
    pointerOn();
}

// A newline and the right edge both continue at column 0, not at the starting x: on 80 columns
// "abcd" at x 78 puts c and d at the start of the next row. The text is read as unsigned bytes, so
// characters above 127 cannot spill into the attribute.
void put_screen_text(int x, int y, int colour, const char* text) {
    pointerOff();
    for (const uint8_t* p = reinterpret_cast<const uint8_t*>(text); *p && y < Qwil.screenheight;
         p++) {
        if (*p == '\n') {
            x = 0;
            y++;
            continue;
        }
        if (x >= Qwil.screenwidth) {
            x = 0;
            y++;
            if (y >= Qwil.screenheight) break;
        }
        if (onScreen(x, y)) pcPoke16(cellAddress(x, y), uint16_t(*p | (colour & 0xFF) << 8));
        x++;
    }
    pointerOn();
}

// Trailing blanks are dropped. Cells off the screen read as 0, so the string ends at the screen's
// edge.
void get_screen_text(int x, int y, int count, char* out) {
    int n = 0;
    for (int i = 0; i < count; i++) {
        int cx = x + i, cy = y;
        out[n++] = char(get_screen_code(cx, cy) & 0xFF);
    }
    out[n] = 0;
    int len = int(std::strlen(out));
    while (len > 0 && out[len - 1] == ' ') out[--len] = 0;
}

void clear_box(int x0, int y0, int x1, int y1, int colour) {
    pointerOff();
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (onScreen(x, y)) pcPoke16(cellAddress(x, y), uint16_t(' ' | (colour & 0xFF) << 8));
    pointerOn();
}

void draw_box_frame(int x0, int y0, int x1, int y1, int colour, const int16_t* frame) {
    uint16_t a = uint16_t((colour & 0xFF) << 8);
    for (int x = x0 + 1; x < x1; x++) {
        put_screen_code(x, y0, uint16_t(a | (frame[5] & 0xFF)));
        put_screen_code(x, y1, uint16_t(a | (frame[5] & 0xFF)));
    }
    for (int y = y0 + 1; y < y1; y++) {
        put_screen_code(x0, y, uint16_t(a | (frame[4] & 0xFF)));
        put_screen_code(x1, y, uint16_t(a | (frame[4] & 0xFF)));
    }
    put_screen_code(x0, y0, uint16_t(a | (frame[0] & 0xFF)));
    put_screen_code(x1, y0, uint16_t(a | (frame[1] & 0xFF)));
    put_screen_code(x0, y1, uint16_t(a | (frame[2] & 0xFF)));
    put_screen_code(x1, y1, uint16_t(a | (frame[3] & 0xFF)));
}

void set_attribute_box(int x0, int y0, int x1, int y1, int colour) {
    pointerOff();
    // The attribute is the second byte of each cell; the characters stay as they are.
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (onScreen(x, y)) pcPoke8(cellAddress(x, y) + 1, uint8_t(colour));
    pointerOn();
}

// Each direction copies from the side the cells move towards, so a cell is read before it is
// overwritten. Scrolling rows 3 to 5 up, row 3 takes 4, row 4 takes 5 and row 5 becomes blank. A
// direction other than left, right or up scrolls down.
void scroll_box(int x0, int y0, int x1, int y1, int colour, int direction) {
    if (x0 > x1 || y0 > y1) return;
    uint16_t blank = uint16_t(' ' | (colour & 0xFF) << 8);
    // put_screen_code hides and shows the pointer too; this outer pair keeps it hidden for the
    // whole scroll.
    pointerOff();
    switch (direction) {
    case SCROLL_LEFT:
        for (int y = y0; y <= y1; y++) {
            for (int x = x0; x < x1; x++) put_screen_code(x, y, get_screen_code(x + 1, y));
            put_screen_code(x1, y, blank);
        }
        break;
    case SCROLL_RIGHT:
        for (int y = y0; y <= y1; y++) {
            for (int x = x1; x > x0; x--) put_screen_code(x, y, get_screen_code(x - 1, y));
            put_screen_code(x0, y, blank);
        }
        break;
    case SCROLL_UP:
        for (int y = y0; y < y1; y++)
            for (int x = x0; x <= x1; x++) put_screen_code(x, y, get_screen_code(x, y + 1));
        for (int x = x0; x <= x1; x++) put_screen_code(x, y1, blank);
        break;
    default:
        for (int y = y1; y > y0; y--)
            for (int x = x0; x <= x1; x++) put_screen_code(x, y, get_screen_code(x, y - 1));
        for (int x = x0; x <= x1; x++) put_screen_code(x, y0, blank);
        break;
    }
    pointerOn();
}

void copy_box(int x0, int y0, int x1, int y1, uint16_t* saved) {
    int n = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) saved[n++] = get_screen_code(x, y);
}

uint16_t* save_box(int x0, int y0, int x1, int y1) {
    // An empty rectangle still gets one cell, so null means only that memory ran out.
    if (x1 < x0 || y1 < y0) return static_cast<uint16_t*>(qwil_alloc(sizeof(uint16_t)));
    size_t cells = size_t(x1 - x0 + 1) * size_t(y1 - y0 + 1);
    uint16_t* saved = static_cast<uint16_t*>(qwil_alloc(cells * sizeof(uint16_t)));
    if (saved) copy_box(x0, y0, x1, y1, saved);
    return saved;
}

void load_box(int x0, int y0, int x1, int y1, const uint16_t* saved) {
    if (!saved) return;
    pointerOff();
    // n also advances over cells off the screen, so a box that is partly outside keeps the rest in
    // the right place.
    int n = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++, n++)
            if (onScreen(x, y)) pcPoke16(cellAddress(x, y), saved[n]);
    pointerOn();
}

// Runs as a step of relayout_windows. The mode set loses the cursor's shape and position, so both
// are read before it and set again afterwards.
static void takeHostSize() {
    PcRegs shape;
    shape.ax = 0x0300;
    pcInt(0x10, shape);
    if (Qwil.mouse) mouseCall(2);
    video(uint16_t(Qwil.video_mode)); // a mode set takes the host's size
    setup_QWIL();
    video(0x0100, 0, shape.cx);
    video(0x0200, 0, 0, shape.dx);
    if (Qwil.mouse) {
        PcRegs m;
        m.ax = 0; // the pointer's range follows the screen
        pcInt(0x33, m);
        mouseCall(1);
    }
    // The kept DOS screen is put back as the background; load_box leaves out what no longer fits.
    if (Qwil.dosCells) load_box(0, 0, Qwil.dosWidth - 1, Qwil.dosHeight - 1, Qwil.dosCells);
}

bool qwil_follow_screen() {
    int columns, rows;
    pcTextHostSize(&columns, &rows);
    if (!pcTextView().taken || (columns == Qwil.screenwidth && rows == Qwil.screenheight))
        return false;
    // The resize is passed in as a function, so relayout_windows decides when it happens among its
    // own steps.
    relayout_windows(takeHostSize);
    Qwil.layouts++;
    qwil_show();
    return true;
}

void qwil_show() {
    pcTextShowNow();
}

void cursor(int x, int y) {
    // The row goes in the high byte and the column in the low one: x 10, y 2 gives 020Ah.
    video(0x0200, 0, 0, uint16_t((y & 0xFF) << 8 | (x & 0xFF)));
}

void hide_cursor() {
    // Bit 5 of the start line turns the cursor off.
    video(0x0100, 0, 0x2000);
}

// Brings back the shape chosen last, so hiding the cursor does not lose it.
void show_cursor() {
    if (Qwil.blockCursor)
        block_cursor();
    else
        line_cursor();
}

void line_cursor() {
    Qwil.blockCursor = false;
    // First and last scan line of the cursor; mode 7 has taller characters, so its line sits
    // lower.
    video(0x0100, 0, Qwil.video_mode == 7 ? 0x0B0C : 0x0607);
}

void block_cursor() {
    Qwil.blockCursor = true;
    video(0x0100, 0, Qwil.video_mode == 7 ? 0x000C : 0x0007);
}

void qwil_reset() {
    qwil_reset_windows();
    QwilEdit = QwilEditState{};
    QwilMouse = QwilMouseHold{};
    // Freed before Qwil is overwritten, which would lose the only pointer to it.
    qwil_free(Qwil.dosCells);
    Qwil = QwilScreen{};
    // A fresh QwilScreen holds no usable colours, so the colour table stands in until setup_QWIL
    // chooses.
    Qwil.colours = ColourScreen;
}
