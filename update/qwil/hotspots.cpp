// Hot spots from a window's footer: arrow characters, "+" and "-", and bracketed key names.
#include "update/qwil/heap.h"
#include "update/qwil/keys.h"
#include "update/qwil/screen.h"
#include "update/qwil/window.h"

#include <cstdio>
#include <cstring>

namespace {

struct KeyName {
    char name[12];
    int16_t key;
};

// 70 function key names, 26 Alt letters, 52 Ctrl names and 14 named keys make 162. add() writes to
// the next slot, so a new name needs this raised.
constexpr int KeyNameCount = 162;
struct KeyNameTable {
    KeyName names[KeyNameCount];
    int count = 0;
};

void add(KeyNameTable& t, const char* name, int key) {
    std::snprintf(t.names[t.count].name, sizeof t.names[t.count].name, "%.*s",
                  int(sizeof t.names[t.count].name - 1), name);
    t.names[t.count].key = int16_t(key);
    t.count++;
}

// Fills the table on the first call; a nonzero count marks it as built.
const KeyNameTable& keyNames() {
    static KeyNameTable table;
    if (table.count) return table;
    static const char* const fPrefixes[][2] = {
        {"F", ""}, {"sF", "Shift-F"}, {"aF", "Alt-F"}, {"^F", "Ctrl-F"}};
    static const int fBase[] = {KEY_F1, KEY_SHIFT_F1, KEY_ALT_F1, KEY_CTRL_F1};
    char buf[16];
    for (int p = 0; p < 4; p++)
        for (int form = 0; form < 2; form++) {
            // Plain F has no long form; an empty prefix would add bare numbers as names.
            if (!*fPrefixes[p][form]) continue;
            for (int i = 1; i <= 10; i++) {
                std::snprintf(buf, sizeof buf, "%s%d", fPrefixes[p][form], i);
                // Relies on ten consecutive codes from each base: aF3 becomes KEY_ALT_F1 + 2.
                add(table, buf, fBase[p] + i - 1);
            }
        }
    // Scan codes of A..Z for the Alt-letters.
    static const int letterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    for (int i = 0; i < 26; i++) {
        std::snprintf(buf, sizeof buf, "Alt-%c", 'A' + i);
        // The same 256 + scan code that keyCode() returns, so Alt-A is 286 both ways.
        add(table, buf, 256 + letterScan[i]);
    }
    for (int i = 0; i < 26; i++) {
        std::snprintf(buf, sizeof buf, "^%c", 'A' + i);
        // Ctrl with a letter arrives as its ASCII control code: ^C is 3.
        add(table, buf, i + 1);
        std::snprintf(buf, sizeof buf, "Ctrl-%c", 'A' + i);
        add(table, buf, i + 1);
    }
    static const struct {
        const char* name;
        int key;
    } named[] = {{"Left", KEY_LEFT}, {"Right", KEY_RIGHT}, {"Up", KEY_UP},
                 {"Down", KEY_DOWN}, {"Escape", KEY_ESC},  {"Esc", KEY_ESC},
                 {"Ret", KEY_ENTER}, {"Enter", KEY_ENTER}, {"Return", KEY_ENTER},
                 {"PgDn", KEY_PGDN}, {"PgUp", KEY_PGUP},   {"Home", KEY_HOME},
                 {"End", KEY_END},   {"Space", KEY_SPACE}};
    for (const auto& n : named) add(table, n.name, n.key);
    return table;
}

int arrowKey(uint8_t c) {
    switch (c) {
    case 0x10:
    case 0x1A:
        return KEY_RIGHT;
    case 0x11:
    case 0x1B:
        return KEY_LEFT;
    case 0x18:
    case 0x1E:
        return KEY_UP;
    case 0x19:
    case 0x1F:
        return KEY_DOWN;
    case '+':
        return '+';
    case '-':
        return '-';
    default:
        return 0;
    }
}

// Writes the new spot into the link tail points to; its next is already null because qwil_alloc
// zeroes the block.
bool addSpot(Window* w, HotSpot** tail, int x, int y, int width, int key) {
    HotSpot* h = static_cast<HotSpot*>(qwil_alloc(sizeof(HotSpot)));
    if (!h) return false;
    h->x = int16_t(x);
    h->y = int16_t(y);
    h->width = int16_t(width);
    h->key = int16_t(key);
    *tail = h;
    return true;
}

} // namespace

int key_name_code(const char* name) {
    const KeyNameTable& t = keyNames();
    for (int i = 0; i < t.count; i++)
        if (std::strcmp(t.names[i].name, name) == 0) return t.names[i].key;
    return 0;
}

void free_hot_spots(Window* w) {
    HotSpot* h = w->hotSpots;
    while (h) {
        HotSpot* next = h->next;
        qwil_free(h);
        h = next;
    }
    w->hotSpots = nullptr;
}

// Reads the window's bottom row back from the screen, so the footer must be drawn before the call,
// and rebuilds the list from left to right. When memory runs out, the spots found so far stay in
// place.
void window_keys(Window* w) {
    if (!w) return;
    free_hot_spots(w);
    int left = window_left(w), right = window_right(w), y = window_bottom(w);
    HotSpot** tail = &w->hotSpots;
    for (int x = left; x <= right; x++) {
        uint8_t c = uint8_t(get_screen_code(x, y));
        if (int k = arrowKey(c)) {
            if (!addSpot(w, tail, x, y, 1, k)) return;
            tail = &(*tail)->next;
            continue;
        }
        if (c != '[') continue;
        int end = x + 1;
        while (end <= right && uint8_t(get_screen_code(end, y)) != ']') end++;
        // Without a closing bracket only the '[' is skipped, so arrows after it still become
        // spots.
        if (end > right) continue;
        char name[16];
        int len = end - x - 1;
        // Text over 15 characters cannot fit the buffer with its ending zero and yields no spot.
        if (len < int(sizeof name)) {
            for (int i = 0; i < len; i++) name[i] = char(get_screen_code(x + 1 + i, y));
            name[len] = 0;
            if (int k = key_name_code(name)) {
                // Both brackets are clickable: [Esc] starting at column 10 ends at 14, giving
                // width 5.
                if (!addSpot(w, tail, x, y, end - x + 1, k)) return;
                tail = &(*tail)->next;
            }
        }
        // Moves past the whole bracket, known or not, so the '-' in [Alt-X] does not become a spot
        // of its own.
        x = end;
    }
}
