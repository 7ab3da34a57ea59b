// The QWIL text file viewer: a file of any length in a window, by line, by page and sideways.
#pragma once

#include <cstdint>

struct DosFile;
struct Window;
struct ViewFile;

struct ViewKey {
    int16_t key;
    void (*handler)(ViewFile* viewer);
};

constexpr int ViewMaxLines = 60;      // window lines kept
constexpr int ViewLineRead = 2047;    // characters of one read of a file line
constexpr int ViewLineCut = 2046;     // a shown line after tab expansion
constexpr int ViewMaxOffset = 2048;   // the horizontal offset stays below this - inner width
constexpr int ViewIndexMax = 2048;    // line index entries at most
constexpr int ViewIndexMin = 128;     // fewer: the viewer does not open
constexpr long ViewLineMemory = 2048; // bytes set aside per window line

struct ViewFile {
    int offset;  // first column shown
    int barLine; // highlighted window line, from 1 (bar mode)
    int indexStep, indexCapacity, indexCount;
    long* index;     // file offsets of lines 0, indexStep, 2 x indexStep, ...
    long linesRead;  // lines whose start is known
    long totalLines; // -1 until the end of the file has been met
    long firstLine;  // first line shown
    long posLine;    // the line the file is positioned at, -1 unknown
    int barMode;
    const int16_t* lineColours; // not used by the installer
    DosFile* file;
    Window* window;
    const ViewKey* keyTable;
    int keyCount;
    int innerWidth, innerHeight;
    int shown;                 // lines of the page held
    char* lines[ViewMaxLines]; // the page's lines, expanded
};

ViewFile* create_view_file(int x, int y, int width, int height, const char* path, int barMode,
                           const int16_t* lineColours, const ViewKey* keyTable, int keyCount);
int read_view_file(ViewFile* v); // 1 on Esc, 0 when a read or an allocation failed
void close_view_file(ViewFile* v);

// One key as the viewer handles it (the loop of read_view_file); 0 when a line could not be
// had. Esc is not handled here.
int view_file_key(ViewFile* v, int key);
int show_view_page(ViewFile* v); // draws the page at firstLine; 0 on failure
// The footer for an inner width.
const char* view_footer(int innerWidth);
// Tab expansion and cutting of a line as read.
int expand_view_line(const char* raw, int length, char* out); // out holds ViewLineCut + 1
