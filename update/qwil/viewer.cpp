// The text file viewer: a page of lines read on demand, with an index of line starts.
#include "update/qwil/viewer.h"

#include "pc/dosfile.h"
#include "update/qwil/heap.h"
#include "update/qwil/keys.h"
#include "update/qwil/screen.h"
#include "update/qwil/window.h"
#include "update/qwil/words.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// shown is the number of entries that own memory, so it goes back to 0 together with them.
void freeLines(ViewFile* v) {
    for (int i = 0; i < v->shown; i++) {
        qwil_free(v->lines[i]);
        v->lines[i] = nullptr;
    }
    v->shown = 0;
}

void noteIndex(ViewFile* v, long line, long offset) {
    if (line % v->indexStep) return;
    long e = line / v->indexStep;
    if (e != v->indexCount) return; // known already
    if (v->indexCount == v->indexCapacity) {
        // Full: every second entry stays and the step doubles.
        int kept = 0;
        for (int i = 0; i < v->indexCount; i += 2) v->index[kept++] = v->index[i];
        v->indexCount = kept;
        v->indexStep *= 2;
        if (line % v->indexStep || line / v->indexStep != v->indexCount) return;
    }
    v->index[v->indexCount++] = offset;
}

// Reads one file line (at most ViewLineRead characters); -1 at the end of the file.
int readRaw(ViewFile* v, char* raw) {
    // The newline is consumed but not stored. A line longer than ViewLineRead comes back in
    // pieces, each counted as a line of its own.
    int n = 0, c = 0;
    while (n < ViewLineRead) {
        c = dosGetc(v->file);
        if (c == EOF || c == '\n') break;
        raw[n++] = char(c);
    }
    // A last line without a newline still counts: "a", newline, "b" gives 1, 1 and then -1.
    if (n == 0 && c == EOF) return -1;
    return n;
}

// Moves past the line the file is at, noting it in the index; false at the end.
bool passLine(ViewFile* v, char* raw, int* length) {
    // Taken before the read, since reading moves the file on.
    long at = dosTell(v->file);
    int n = readRaw(v, raw);
    if (n < 0) {
        // Nothing was left to read, so posLine is now the number of lines in the file.
        v->totalLines = v->posLine;
        return false;
    }
    noteIndex(v, v->posLine, at);
    v->posLine++;
    if (v->posLine > v->linesRead) v->linesRead = v->posLine;
    if (length) *length = n;
    return true;
}

// Puts the file at the start of line n; false when the file has no line n.
bool seekLine(ViewFile* v, long n) {
    static char raw[ViewLineRead + 1];
    if (v->totalLines >= 0 && n >= v->totalLines) return false;
    long e = -1;
    if (v->posLine < 0 || n < v->posLine) {
        e = (n - 1) / v->indexStep - 1;
        if (e < 0) e = 0;
    } else {
        long ahead = n / v->indexStep; // an entry past where the file is
        if (ahead < v->indexCount && ahead * v->indexStep > v->posLine) e = ahead;
    }
    if (e >= 0) {
        if (e >= v->indexCount) e = v->indexCount - 1;
        dosSeek(v->file, v->index[e], SEEK_SET);
        v->posLine = e * v->indexStep;
    }
    // Reading on also fills the index, so later seeks start closer.
    while (v->posLine < n)
        if (!passLine(v, raw, nullptr)) return false;
    return true;
}

long lastFirstLine(ViewFile* v) {
    // No file reaches this line, so the seek runs to the end and sets totalLines.
    if (v->totalLines < 0) seekLine(v, 0x7FFFFFFF);
    long first = v->totalLines - v->innerHeight;
    return first > 0 ? first : 0;
}

// The file has no line `line` (read as far as that to know).
bool atEnd(ViewFile* v, long line) {
    static char raw[ViewLineRead + 1];
    // Reaching the start of a line does not prove there is one: in a file of 100 lines,
    // seekLine(100) can succeed, and only the read after it meets the end.
    if (v->totalLines < 0 && seekLine(v, line)) passLine(v, raw, nullptr);
    return v->totalLines >= 0 && line >= v->totalLines;
}

// Uses only the lines held in memory, so moving the bar or going sideways needs no file access.
void draw(ViewFile* v) {
    Window* w = v->window;
    int l = window_left(w), t = window_top(w);
    clear_box(l + 1, t + 1, window_right(w) - 1, window_bottom(w) - 1, w->textColour);
    for (int k = 0; k < v->shown; k++) {
        const char* text = v->lines[k];
        int len = int(std::strlen(text));
        for (int c = 0; c < v->innerWidth && v->offset + c < len; c++)
            put_screen_code(l + 1 + c, t + 1 + k,
                            uint16_t(uint8_t(text[v->offset + c]) | (w->textColour & 0xFF) << 8));
    }
    // barLine counts from 1, so t + barLine is its row just inside the frame.
    if (v->barMode && v->barLine >= 1 && v->barLine <= v->innerHeight)
        set_attribute_box(l + 1, t + v->barLine, window_right(w) - 1, t + v->barLine,
                          Qwil.colours.scheme[6]);
}

// The viewer open now (one at a time), for its window's resize.
ViewFile* Active = nullptr;

// The inner size, the footer and the bar follow the window's size.
void fitWindow(ViewFile* v) {
    Window* w = v->window;
    v->innerWidth = window_right(w) - window_left(w) - 1;
    v->innerHeight = window_bottom(w) - window_top(w) - 1;
    if (v->innerHeight > ViewMaxLines) v->innerHeight = ViewMaxLines;
    // Widening the window lowers the largest offset, so the offset may have to come down with it.
    int most = ViewMaxOffset - v->innerWidth;
    if (v->offset > most) v->offset = most > 0 ? most : 0;
    if (v->barLine > v->innerHeight) v->barLine = v->innerHeight;
}

// The callback gets only the window, so the viewer comes from Active. The sizes are fitted first
// because the footer depends on the inner width; the page is then read again, as it may need more
// lines.
void onResized(Window* w) {
    ViewFile* v = Active;
    if (!v || v->window != w) return;
    fitWindow(v);
    set_window_footer(w, view_footer(v->innerWidth));
    frame_window(w);
    window_keys(w);
    show_view_page(v);
}

int step(const ViewFile* v) {
    return v->innerWidth <= 10 ? v->innerWidth : 10;
}

int showAt(ViewFile* v, long first) {
    // PgUp near the top asks for a negative line and gets the first page.
    if (first < 0) first = 0;
    v->firstLine = first;
    return show_view_page(v);
}

} // namespace

int expand_view_line(const char* raw, int length, char* out) {
    int n = 0;
    for (int i = 0; i < length && n < ViewLineCut; i++) {
        char c = raw[i];
        if (c == '\r' || c == '\n') continue;
        if (c == '\t') {
            // A tab gives at least one blank and then runs to the next multiple of 8: after "ab"
            // it fills to column 8, and at column 8 it goes on to 16.
            do out[n++] = ' ';
            while (n % 8 && n < ViewLineCut);
            continue;
        }
        // A zero byte would end the string early, so it becomes a blank.
        out[n++] = c == 0 ? ' ' : c;
    }
    out[n] = 0;
    return n;
}

const char* view_footer(int w) {
    if (w < 5) return "";
    if (w < 10) return "[Esc]";
    if (w <= 44) return qwilWord(QWIL_ESC_EXIT);
    return qwilWord(QWIL_ESC_EXIT_KEYS);
}

ViewFile* create_view_file(int x, int y, int width, int height, const char* path, int barMode,
                           const int16_t* lineColours, const ViewKey* keyTable, int keyCount) {
    DosFile* file = dosOpen(path, "rb");
    if (!file) return nullptr;
    ViewFile* v = static_cast<ViewFile*>(qwil_alloc(sizeof(ViewFile)));
    if (!v) {
        dosClose(file);
        return nullptr;
    }
    v->file = file;
    char title[256];
    std::snprintf(title, sizeof title, "%s", path);
    for (char* p = title; *p; p++) *p = char(std::toupper(uint8_t(*p)));
    // The window's size decides the footer, so it is placed first.
    int16_t x0, x1, y0, y1;
    int sw = Qwil.screenwidth, sh = Qwil.screenheight;
    // -2 fills the screen and -1 centres: width 60 on 80 columns gives 10 to 69. Centred but as
    // wide as the screen or wider, it runs from 0 to sw - 2.
    x0 = int16_t(x == -2 ? 0 : x == -1 ? (width >= sw ? 0 : (sw - width) / 2) : x);
    x1 = int16_t(x == -2 ? sw - 1 : x == -1 && width >= sw ? sw - 2 : x0 + width - 1);
    y0 = int16_t(y == -2 ? 0 : y == -1 ? (height >= sh ? 0 : (sh - height) / 2) : y);
    y1 = int16_t(y == -2 ? sh - 1 : y == -1 && height >= sh ? sh - 2 : y0 + height - 1);
    v->innerWidth = x1 - x0 - 1;
    v->innerHeight = y1 - y0 - 1;
    if (v->innerHeight > ViewMaxLines) v->innerHeight = ViewMaxLines;
    if (v->innerWidth < 1 || v->innerHeight < 1) {
        close_view_file(v);
        return nullptr;
    }
    // The page's lines get their share of the heap first, and the index takes its entries from the
    // rest. With 20 lines and 42000 bytes free, (42000 - 40960) / 4 gives 260 entries.
    long room = (QwilHeap.freeBytes - long(v->innerHeight) * ViewLineMemory) / 4;
    if (room > ViewIndexMax) room = ViewIndexMax;
    if (room < ViewIndexMin) {
        close_view_file(v);
        return nullptr;
    }
    v->indexCapacity = int(room);
    v->index = static_cast<long*>(qwil_alloc(size_t(room) * sizeof(long)));
    v->window = create_window(x, y, width, height, title, view_footer(v->innerWidth));
    if (!v->index || !v->window) {
        close_view_file(v);
        return nullptr;
    }
    v->indexStep = 1;
    v->indexCount = 1; // line 0 starts at 0
    v->totalLines = -1;
    v->posLine = 0;
    v->barMode = barMode;
    v->barLine = 1;
    v->lineColours = lineColours;
    v->keyTable = keyTable;
    v->keyCount = keyCount;
    // The callback and Active are set once the fields onResized uses are filled in.
    v->window->resized = onResized;
    Active = v;
    print_window(v->window);
    window_keys(v->window);
    return v;
}

// Frees the old page and then reads up to innerHeight lines; the end of the file just gives a
// shorter page. When memory runs out, the lines read so far are drawn and 0 is returned.
int show_view_page(ViewFile* v) {
    static char raw[ViewLineRead + 1];
    static char line[ViewLineCut + 1];
    freeLines(v);
    for (int k = 0; k < v->innerHeight; k++) {
        int n = 0;
        if (!seekLine(v, v->firstLine + k) || !passLine(v, raw, &n)) break;
        int len = expand_view_line(raw, n, line);
        char* copy = static_cast<char*>(qwil_alloc(size_t(len) + 1));
        if (!copy) {
            draw(v);
            return 0;
        }
        std::memcpy(copy, line, size_t(len) + 1);
        v->lines[v->shown++] = copy;
    }
    // This repeats once at most: lastFirstLine gives either 0 or a line the file has.
    if (v->shown == 0 && v->firstLine > 0 && v->totalLines >= 0) {
        // Past the end: the last page.
        v->firstLine = lastFirstLine(v);
        return show_view_page(v);
    }
    draw(v);
    return 1;
}

int view_file_key(ViewFile* v, int key) {
    long h = v->innerHeight;
    switch (key) {
    case KEY_ENTER:
    case KEY_DOWN:
        if (v->barMode) {
            // The bar moves within the page first; only from the bottom row of a full page does
            // the text scroll under it.
            bool lastShown = v->barLine >= v->shown;
            if (!lastShown) {
                v->barLine++;
                draw(v);
                return 1;
            }
            if (v->barLine < h) return 1; // the file's last line
        }
        if (atEnd(v, v->firstLine + h)) return 1;
        return showAt(v, v->firstLine + 1);
    case KEY_UP:
        if (v->barMode && v->barLine > 1) {
            v->barLine--;
            draw(v);
            return 1;
        }
        if (v->firstLine == 0) return 1;
        return showAt(v, v->firstLine - 1);
    case KEY_SPACE:
    case KEY_PGDN:
        if (atEnd(v, v->firstLine + h)) return 1;
        return showAt(v, v->firstLine + h);
    case KEY_PGUP:
        if (v->firstLine == 0) return 1;
        return showAt(v, v->firstLine - h);
    case KEY_HOME:
    case KEY_CTRL_PGUP:
        return showAt(v, 0);
    case KEY_END:
    case KEY_CTRL_PGDN:
        return showAt(v, lastFirstLine(v));
    case KEY_LEFT:
        if (v->offset > 0) {
            v->offset -= step(v);
            if (v->offset < 0) v->offset = 0;
            draw(v);
        }
        return 1;
    case KEY_RIGHT: {
        int most = ViewMaxOffset - v->innerWidth;
        if (v->offset < most) {
            v->offset += step(v);
            if (v->offset > most) v->offset = most;
            draw(v);
        }
        return 1;
    }
    default:
        // The caller's keys come after the viewer's own, so they cannot replace those. The first
        // match wins, and its handler cannot end the viewer, as 1 is returned either way.
        for (int k = 0; k < v->keyCount && v->keyTable; k++)
            if (v->keyTable[k].key == key) {
                if (v->keyTable[k].handler) v->keyTable[k].handler(v);
                return 1;
            }
        return 1;
    }
}

int read_view_file(ViewFile* v) {
    // A null viewer counts as a failure, so the result of create_view_file can be passed straight
    // in.
    if (!v) return 0;
    hide_cursor();
    if (!showAt(v, 0)) return 0;
    for (;;) {
        int key = wait_key();
        if (key == KEY_ESC) return 1;
        if (!view_file_key(v, key)) return 0;
    }
}

// Also clears up after a create_view_file that stopped halfway, so the window and the file are
// tested first. Active is cleared before the window goes, so a resize no longer finds this viewer.
void close_view_file(ViewFile* v) {
    if (!v) return;
    if (Active == v) Active = nullptr;
    freeLines(v);
    if (v->window) destroy_window(v->window);
    qwil_free(v->index);
    if (v->file) dosClose(v->file);
    qwil_free(v);
}
