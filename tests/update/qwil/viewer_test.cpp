// The file viewer: paging, the line index, sideways movement, tabs and footers.
#include "qwil_fixture.h"
#include "update/qwil/words.h"

#include "pc/dosfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace qwiltest;

namespace {

// A file of `count` lines "line N" on drive D:, returned as its DOS path.
std::string writeLines(int count, const char* name = "VIEW.TXT") {
    static std::string folder;
    if (folder.empty()) {
        char tmpl[] = "/tmp/qwilviewXXXXXX";
        folder = mkdtemp(tmpl);
    }
    dosMapDrive(3, folder.c_str());
    std::ofstream out(folder + "/" + name, std::ios::binary);
    for (int i = 0; i < count; i++) out << "line " << i << "\r\n";
    return std::string("D:\\") + name;
}

// The number on a shown line of a full-screen viewer (inner line k from 1), -1 if blank.
int lineNumberAt(int k) {
    std::string r = row(k, 1, 30);
    if (r.compare(0, 5, "line ") != 0) return -1;
    return std::atoi(r.c_str() + 5);
}

ViewFile* openViewer(const std::string& path, int barMode = 0) {
    ViewFile* v = create_view_file(-2, -2, 0, 0, path.c_str(), barMode, nullptr, nullptr, 0);
    EXPECT_NE(v, nullptr);
    return v;
}

TEST(QwilViewer, PagesMoveByTheWindowHeight) {
    startScreen(); // inner 78 x 23
    ViewFile* v = openViewer(writeLines(100));
    ASSERT_TRUE(show_view_page(v));
    EXPECT_EQ(lineNumberAt(1), 0);
    EXPECT_EQ(lineNumberAt(23), 22);
    struct Step {
        int key;
        int first; // the first line shown after it
    } steps[] = {{KEY_HOME, 0},       {KEY_PGUP, 0},  {KEY_PGDN, 23},     {KEY_SPACE, 46},
                 {KEY_DOWN, 47},      {KEY_UP, 46},   {KEY_PGUP, 23},     {KEY_END, 77},
                 {KEY_PGDN, 77},      {KEY_DOWN, 77}, {KEY_CTRL_PGUP, 0}, {KEY_ENTER, 1},
                 {KEY_CTRL_PGDN, 77}, {KEY_HOME, 0},  {KEY_UP, 0}};
    for (const auto& s : steps) {
        ASSERT_TRUE(view_file_key(v, s.key));
        EXPECT_EQ(lineNumberAt(1), s.first) << "key " << s.key;
    }
    EXPECT_EQ(v->totalLines, 100);
    close_view_file(v);
}

TEST(QwilViewer, ThePageAfterTheLastShownBeginsThere) {
    startScreen();
    ViewFile* v = openViewer(writeLines(30));
    show_view_page(v);
    view_file_key(v, KEY_PGDN);
    EXPECT_EQ(lineNumberAt(1), 23);
    EXPECT_EQ(lineNumberAt(7), 29);
    EXPECT_EQ(lineNumberAt(8), -1);
    auto before = snapshot();
    view_file_key(v, KEY_PGDN); // at the end: nothing
    EXPECT_EQ(snapshot(), before);
    close_view_file(v);
}

TEST(QwilViewer, BarModeMovesTheBarThenTheText) {
    startScreen();
    ViewFile* v = openViewer(writeLines(30), 1);
    show_view_page(v);
    EXPECT_EQ(attr(1, 1), Qwil.colours.scheme[6]);
    for (int i = 0; i < 22; i++) view_file_key(v, KEY_DOWN);
    EXPECT_EQ(v->barLine, 23);
    EXPECT_EQ(lineNumberAt(1), 0);
    view_file_key(v, KEY_DOWN); // on the last line: the text moves
    EXPECT_EQ(lineNumberAt(1), 1);
    EXPECT_EQ(attr(1, 23), Qwil.colours.scheme[6]);
    EXPECT_EQ(attr(1, 22), 0x70);
    for (int i = 0; i < 10; i++) view_file_key(v, KEY_DOWN);
    EXPECT_EQ(lineNumberAt(23), 29); // the file's last line stops it
    for (int i = 0; i < 22; i++) view_file_key(v, KEY_UP);
    EXPECT_EQ(v->barLine, 1);
    view_file_key(v, KEY_UP);
    EXPECT_EQ(lineNumberAt(1), 6);
    close_view_file(v);
}

TEST(QwilViewer, TheIndexDoublesItsStepWhenFull) {
    startScreen();
    // Memory for 128 entries only.
    QwilHeap.freeBytes = 23 * ViewLineMemory + 128 * 4;
    ViewFile* v = openViewer(writeLines(1000));
    EXPECT_EQ(v->indexCapacity, 128);
    show_view_page(v);
    view_file_key(v, KEY_END);
    EXPECT_EQ(v->totalLines, 1000);
    EXPECT_EQ(v->indexStep, 8); // 1000 lines in at most 128 entries
    EXPECT_LE(v->indexCount, 128);
    EXPECT_EQ(lineNumberAt(1), 977);
    // Jumping back reads from the nearest entry before.
    for (long first : {500L, 3L, 999L - 22, 640L}) {
        v->firstLine = first;
        ASSERT_TRUE(show_view_page(v));
        EXPECT_EQ(lineNumberAt(1), first);
        EXPECT_EQ(lineNumberAt(23), first + 22);
    }
    close_view_file(v);
    QwilHeap.freeBytes = 23 * ViewLineMemory + 127 * 4;
    EXPECT_EQ(create_view_file(-2, -2, 0, 0, writeLines(10).c_str(), 0, nullptr, nullptr, 0),
              nullptr);
}

TEST(QwilViewer, SidewaysInStepsOfTenUpToTheLimit) {
    startScreen();
    ViewFile* v = openViewer(writeLines(5));
    show_view_page(v);
    std::vector<int> offsets;
    for (int i = 0; i < 200; i++) {
        view_file_key(v, KEY_RIGHT);
        offsets.push_back(v->offset);
    }
    EXPECT_EQ(offsets[0], 10);
    EXPECT_EQ(offsets[195], 1960);
    EXPECT_EQ(offsets[196], 1970);
    EXPECT_EQ(offsets[199], 1970);
    view_file_key(v, KEY_LEFT);
    EXPECT_EQ(v->offset, 1960);
    v->offset = 0;
    view_file_key(v, KEY_LEFT);
    EXPECT_EQ(v->offset, 0);
    close_view_file(v);
}

TEST(QwilViewer, TabsLongLinesAndShiftedView) {
    char out[ViewLineCut + 1];
    expand_view_line("abc\td\r", 6, out);
    EXPECT_STREQ(out, "abc     d");
    std::string tabs(300, '\t');
    EXPECT_EQ(expand_view_line(tabs.c_str(), 300, out), ViewLineCut);

    startScreen();
    std::string path = writeLines(0, "LONG.TXT");
    {
        char host[512];
        ASSERT_TRUE(dosHostPath(path.c_str(), host, sizeof host));
        std::ofstream f(host, std::ios::binary);
        f << std::string(25, 'x') << "0123456789ABCDEF\n" << std::string(3000, 'y') << "\n";
    }
    ViewFile* v = openViewer(path);
    show_view_page(v);
    view_file_key(v, KEY_RIGHT);
    view_file_key(v, KEY_RIGHT);
    EXPECT_EQ(row(1, 1, 20), "xxxxx0123456789ABCDE");
    view_file_key(v, KEY_END);
    EXPECT_EQ(v->totalLines, 3); // 3000 characters are two reads
    close_view_file(v);
}

TEST(QwilViewer, FooterAndTitle) {
    QwilEdition = QWIL_GERMAN;
    EXPECT_STREQ(view_footer(28), "[Esc] Ende");
    EXPECT_STREQ(view_footer(45), "[Esc] Ende, \x11\x1e\x1f\x10 [PgUp] [PgDn] [Home] [End]");
    QwilEdition = QWIL_ENGLISH;
    EXPECT_STREQ(view_footer(4), "");
    EXPECT_STREQ(view_footer(5), "[Esc]");
    EXPECT_STREQ(view_footer(28), "[Esc] Exit");
    EXPECT_STREQ(view_footer(44), "[Esc] Exit");
    EXPECT_STREQ(view_footer(45), "[Esc] Exit, \x11\x1e\x1f\x10 [PgUp] [PgDn] [Home] [End]");
    startScreen();
    std::string path = writeLines(3, "small.txt");
    ViewFile* v = create_view_file(10, 5, 30, 8, "d:\\small.txt", 0, nullptr, nullptr, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(v->window->footer, "[Esc] Exit");
    EXPECT_STREQ(v->window->title, "D:\\SMALL.TXT");
    ASSERT_NE(v->window->hotSpots, nullptr);
    EXPECT_EQ(v->window->hotSpots->key, KEY_ESC);
    EXPECT_EQ(v->window->hotSpots->width, 5);
    close_view_file(v);
    // Centred and as wide as the screen: the window is cut to 79 columns, inner 77.
    v = create_view_file(-1, -1, 80, 10, "d:\\small.txt", 0, nullptr, nullptr, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->window->x1, 78);
    EXPECT_EQ(v->innerWidth, window_right(v->window) - window_left(v->window) - 1);
    close_view_file(v);
    EXPECT_EQ(create_view_file(-2, -2, 0, 0, "D:\\MISSING.TXT", 0, nullptr, nullptr, 0), nullptr);
}

// A mouse driver whose button is seen down by the next two position reads only.
struct ClickDriver {
    int x = 0, y = 0, downReads = 0;
};
ClickDriver Click;

void clickDriver(PcRegs& r) {
    if (r.ax == 0) r.ax = 0xFFFF;
    if (r.ax != 3) return;
    r.bx = Click.downReads > 0 ? 1 : 0;
    if (Click.downReads > 0) Click.downReads--;
    r.cx = uint16_t(Click.x * 8);
    r.dx = uint16_t(Click.y * 8);
}

TEST(QwilViewer, ReadsUntilEscFromKeysAndFooterClicks) {
    startScreen();
    pcSetVector(0x33, clickDriver);
    ViewFile* v = openViewer(writeLines(100));
    Script.steps = {[] { keys({KEY_PGDN}); },
                    [] {
                        // "[End]" on the footer
                        HotSpot* h = QwilStack.focus->hotSpots;
                        while (h && h->key != KEY_END) h = h->next;
                        Click = ClickDriver{h->x + 1, h->y, 2};
                    },
                    [] { keys({KEY_ESC}); }};
    EXPECT_EQ(read_view_file(v), 1);
    EXPECT_EQ(Script.next, Script.steps.size());
    EXPECT_EQ(lineNumberAt(1), 77);
    close_view_file(v);
}

} // namespace

namespace {

// The host screen changes its size under a viewer with a message box over it: both are drawn
// again at the new size, the viewer filling it, the box centred, and the footer clickable.
TEST(QwilResize, WindowsFollowTheScreensNewSize) {
    startScreen(80, 25);
    std::string path = writeLines(100);
    ViewFile* v = openViewer(path);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(show_view_page(v), 1);
    Window* box = message_box_leave("Copying", "Box", "[Enter] Continue");
    ASSERT_NE(box, nullptr);

    struct Size {
        int columns, rows;
    } sizes[] = {{120, 40}, {80, 24}, {100, 30}};
    for (auto [columns, rows] : sizes) {
        pcTextSetHostSize(columns, rows);
        EXPECT_TRUE(qwil_follow_screen());
        EXPECT_FALSE(qwil_follow_screen()); // once
        EXPECT_EQ(Qwil.screenwidth, columns);
        EXPECT_EQ(Qwil.screenheight, rows);
        EXPECT_EQ(v->innerHeight, rows - 2) << columns << " x " << rows;
        EXPECT_EQ(lineNumberAt(1), 0);
        EXPECT_EQ(lineNumberAt(rows - 2), rows - 3);
        // The box, 11 wide and 5 high, centred.
        int left = (columns - 11) / 2, top = (rows - 5) / 2;
        EXPECT_EQ(row(top + 2, left, left + 10), "\xba Copying \xba") << columns;
        EXPECT_NE(row(rows - 1).find("[PgDn]"), std::string::npos);
        std::vector<uint16_t> shown = snapshot();
        destroy_window(box); // what it covered is the viewer at the new size
        EXPECT_EQ(lineNumberAt(top + 2), top + 1);
        box = message_box_leave("Copying", "Box", "[Enter] Continue");
        EXPECT_EQ(snapshot(), shown);
        // The viewer's footer keys where the footer is now.
        int at = int(row(rows - 1).find("[PgDn]"));
        destroy_window(box);
        EXPECT_EQ(read_mouse_keys(at + 1, rows - 1), KEY_PGDN);
        box = message_box_leave("Copying", "Box", "[Enter] Continue");
    }
    destroy_window(box);
    close_view_file(v);
}

} // namespace
