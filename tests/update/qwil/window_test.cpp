// Windows, the stack, hot spots and message boxes.
#include "qwil_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <utility>

using namespace qwiltest;

namespace {

TEST(QwilScreen, SetUpReadsTheBiosAndKeepsTheDosScreen) {
    // The screen takes the terminal's size, and the mouse is used on every size.
    for (auto [columns, rows] : {std::pair{80, 50}, {80, 24}, {100, 30}, {132, 43}}) {
        startScreen(columns, rows);
        EXPECT_EQ(Qwil.screenwidth, columns);
        EXPECT_EQ(Qwil.screenheight, rows);
        EXPECT_TRUE(Qwil.mouse) << columns << " x " << rows;
        // The fixture's save_dos_screen has taken the text screen, and load_dos_screen has to give
        // it up again.
        EXPECT_TRUE(pcTextView().taken);
        load_dos_screen();
        EXPECT_FALSE(pcTextView().taken);
    }
}

TEST(QwilScreen, LoadDosScreenPutsBackCellsAndCursor) {
    startScreen();
    // The fixture has already kept a screen. It is given back first, so that the save further down
    // keeps the letter pattern and the cursor at (7, 3) instead.
    load_dos_screen();
    fillScreen();
    cursor(7, 3);
    auto before = snapshot();
    save_dos_screen();
    clear_box(0, 0, 79, 24, 0x4F);
    cursor(0, 0);
    load_dos_screen();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(pcTextView().cursorX, 7);
    EXPECT_EQ(pcTextView().cursorY, 3);
}

TEST(QwilScreen, TextWrapsAndStopsAtTheBottom) {
    startScreen(10, 3);
    put_screen_text(8, 0, 0x07, "abcd\nxy");
    EXPECT_EQ(ch(8, 0), 'a');
    EXPECT_EQ(ch(0, 1), 'c');
    EXPECT_EQ(ch(1, 1), 'd');
    EXPECT_EQ(ch(0, 2), 'x');
    put_screen_text(0, 2, 0x07, "0123456789ABC"); // stops at the bottom
    EXPECT_EQ(ch(9, 2), '9');
    char out[16];
    // Five cells are read, but the blanks at the end are dropped, so the result is "hi".
    put_screen_text(0, 0, 0x07, "hi   ");
    get_screen_text(0, 0, 5, out);
    EXPECT_STREQ(out, "hi");
}

TEST(QwilWindow, CentredWindowsAndTheirFrame) {
    startScreen();
    Window* w = create_window(-1, -1, 20, 5, "Title", "[Esc] Exit");
    ASSERT_NE(w, nullptr);
    print_window(w);
    EXPECT_EQ(w->x0, 30);
    EXPECT_EQ(w->x1, 49);
    EXPECT_EQ(w->y0, 10);
    EXPECT_EQ(w->y1, 14);
    // Frame characters lie above 127 and char may be signed, so they are compared as bytes.
    EXPECT_EQ(uint8_t(ch(30, 10)), 0xC9);
    EXPECT_EQ(uint8_t(ch(49, 14)), 0xBC);
    EXPECT_EQ(row(10, 30, 49), std::string("\xc9\xcd\xcd\xcd\xcd\xcd\xcd"
                                           "Title\xcd\xcd\xcd\xcd\xcd\xcd\xcd\xbb"));
    EXPECT_EQ(attr(37, 10), 0x7F);
    EXPECT_EQ(attr(31, 11), 0x70);
    // Not smaller than the screen: cut to the screen size minus one, at 0.
    Window* big = create_window(-1, -1, 80, 30, "", "");
    EXPECT_EQ(big->x0, 0);
    EXPECT_EQ(big->x1, 78);
    EXPECT_EQ(big->y0, 0);
    EXPECT_EQ(big->y1, 23);
}

TEST(QwilWindow, DestroyingACoveredWindowKeepsTheUpperOne) {
    startScreen();
    fillScreen();
    auto original = snapshot();
    Window* a = create_window(10, 5, 30, 10, "A", "");
    print_window(a);
    put_window_text(1, 1, 0x70, "lower window");
    Window* b = create_window(25, 8, 30, 10, "B", "");
    print_window(b);
    put_window_text(1, 1, 0x70, "upper window");
    auto withBoth = snapshot();
    destroy_window(a);
    // B is as it was; what only A covered is the original screen again.
    for (int y = 8; y <= 17; y++)
        for (int x = 25; x <= 54; x++)
            ASSERT_EQ(get_screen_code(x, y), withBoth[size_t(y * 80 + x)]) << x << "," << y;
    // A's own corner, and the column just left of B on a line that both windows cross: A was
    // visible at both places.
    EXPECT_EQ(get_screen_code(10, 5), original[5 * 80 + 10]);
    EXPECT_EQ(get_screen_code(24, 10), original[10 * 80 + 24]);
    EXPECT_EQ(QwilStack.focus, b);
    // What B puts back now must be the original screen. If it still held the cells of A that were
    // under B when it was drawn, pieces of the destroyed window would reappear here.
    destroy_window(b);
    EXPECT_EQ(snapshot(), original);
    EXPECT_EQ(QwilStack.focus, nullptr);
    EXPECT_EQ(QwilHeap.live, 1); // the kept DOS screen
}

TEST(QwilWindow, FocusReturnsToTheWindowThatHadIt) {
    startScreen();
    Window* a = create_window(0, 0, 20, 5, "", "");
    print_window(a);
    Window* b = create_window(30, 0, 20, 5, "", "");
    print_window(b);
    Window* c = create_window(60, 0, 20, 5, "", "");
    print_window(c);
    // The focus goes from c, the last window drawn, back to a. Destroying a must return it to c,
    // not to b, its neighbour in order of creation.
    set_window_focus(a);
    destroy_window(a);
    EXPECT_EQ(QwilStack.focus, c);
}

TEST(QwilWindow, TextWrapsAtTheFrameAndScrolls) {
    startScreen();
    Window* w = create_window(0, 0, 8, 4, "", ""); // inside: 6 x 2
    print_window(w);
    put_window_text(1, 1, 0x70, "abcdefgh\nij");
    // "abcdef" line 1, "gh" line 2, then a line feed scrolls: line 1 "gh", line 2 "ij"
    EXPECT_EQ(row(1, 1, 6), "gh    ");
    EXPECT_EQ(row(2, 1, 6), "ij    ");
}

TEST(QwilWindow, OutOfMemoryLeavesTheScreen) {
    startScreen();
    fillScreen();
    auto before = snapshot();
    // The failure is moved one allocation further on in each round. The live count must come back
    // to its old value, so a half-built window has to release the blocks it already got.
    for (int limit = 0; limit < 4; limit++) {
        long live = QwilHeap.live;
        QwilHeap.failAfter = limit;
        EXPECT_EQ(create_window(-1, -1, 20, 5, "t", "f"), nullptr);
        EXPECT_EQ(QwilHeap.live, live);
    }
    // No key is waiting and no script is set, so a box that could not be created must not go on to
    // wait for Enter.
    QwilHeap.failAfter = 0;
    message_box("no memory", "T"); // returns at once
    QwilHeap.failAfter = -1;
    EXPECT_EQ(snapshot(), before);
}

struct SpotCase {
    const char* footer;
    std::vector<std::array<int, 3>> spots; // offset in the footer, width, key
};

TEST(QwilHotSpots, FootersGiveTheirKeys) {
    // A known name in brackets gives a spot that includes the brackets, so "[Esc]" is 5 wide.
    // Arrow characters and a lone + or - give spots of one cell. Unknown names, names in the wrong
    // case and a bracket left open give none. In the third footer "[PgDn] Next Page, " takes 18
    // cells, which puts "[Esc]" at 18.
    const SpotCase cases[] = {
        {"[Esc] Exit", {{0, 5, KEY_ESC}}},
        {"[Foo] Bar", {}},
        {"[PgDn] Next Page, [Esc] Exit", {{0, 6, KEY_PGDN}, {18, 5, KEY_ESC}}},
        {"\x11\x1e\x1f\x10 [Home]",
         {{0, 1, KEY_LEFT}, {1, 1, KEY_UP}, {2, 1, KEY_DOWN}, {3, 1, KEY_RIGHT}, {5, 6, KEY_HOME}}},
        {"+ - [Alt-X] [^C] [Shift-F3] [sF1]",
         {{0, 1, '+'}, {2, 1, '-'}, {4, 7, 256 + 0x2D}, {12, 4, 3}, {17, 10, 342}, {28, 5, 340}}},
        {"[Ctrl-A]", {{0, 8, 1}}},
        {"[esc] [Enter", {}},
    };
    for (const auto& c : cases) {
        startScreen();
        Window* w = create_window(0, 0, 60, 3, "", c.footer);
        print_window(w);
        window_keys(w);
        // Spots hold screen columns. The window starts at column 0 and centres its footer, so
        // taking off this start gives the offset in the footer: "[Esc] Exit" has 10 characters and
        // starts at (60 - 10) / 2 = 25.
        int start = (60 - int(std::strlen(c.footer))) / 2;
        std::vector<std::array<int, 3>> got;
        for (HotSpot* h = w->hotSpots; h; h = h->next) {
            EXPECT_EQ(h->y, 2);
            got.push_back({h->x - start, h->width, h->key});
        }
        EXPECT_EQ(got, c.spots) << c.footer;
    }
}

// Names are matched with their case, so "Escape" is known and "esc" is not. Ctrl with a letter
// gives the letter's place in the alphabet, 26 for Z; Alt and function keys give 256 plus the scan
// code, so Alt-A is 256 + 30 = 286.
TEST(QwilHotSpots, KeyNameTable) {
    EXPECT_EQ(key_name_code("F10"), KEY_F10);
    EXPECT_EQ(key_name_code("aF10"), 369);
    EXPECT_EQ(key_name_code("Ctrl-F1"), 350);
    EXPECT_EQ(key_name_code("Alt-A"), 286);
    EXPECT_EQ(key_name_code("Alt-Z"), 300);
    EXPECT_EQ(key_name_code("^Z"), 26);
    EXPECT_EQ(key_name_code("Return"), 13);
    EXPECT_EQ(key_name_code("Space"), 32);
    EXPECT_EQ(key_name_code("Escape"), 27);
    EXPECT_EQ(key_name_code("F11"), 0);
    EXPECT_EQ(key_name_code("esc"), 0);
}

TEST(QwilMessage, WidthFollowsTheTextUpToTheScreen) {
    startScreen();
    Window* w = message_box_leave("Copying", "T", "Copying in progress");
    // Seven characters, a blank on either side and two frame columns make 11.
    EXPECT_EQ(w->x1 - w->x0 + 1, 11);
    EXPECT_EQ(w->y1 - w->y0 + 1, 5);
    EXPECT_EQ(row(w->y0 + 2, w->x0 + 1, w->x1 - 1), " Copying ");
    destroy_window(w);
    std::string longText(100, 'x');
    w = message_box_leave(longText.c_str(), "T", "");
    // The 100 characters do not fit, so the box stops at 78 columns, which centred on 80 are
    // columns 1 to 78.
    EXPECT_EQ(w->x0, 1);
    EXPECT_EQ(w->x1, 78);
}

TEST(QwilMessage, EnterKeyCloses) {
    startScreen();
    auto before = snapshot();
    // The letter and Esc must be read and ignored before Enter closes the box. The empty key
    // buffer at the end shows that the three were taken.
    keys({'a', KEY_ESC, KEY_ENTER});
    message_box("Hello", "T");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(pcBiosKeyCount(), 0);
}

TEST(QwilMessage, LeftClickOnEnterClosesARightClickDoesNot) {
    startScreen();
    // Box "Hello": 9 wide at 35..43, footer "[Enter] Continue" cut to 7 cells from 36.
    bool stillOpenAfterRight = false;
    // message_box runs these steps from its own wait. Press and release are separate steps, so the
    // library can see the button go up before the next click.
    Script.steps = {
        [] { mouseAt(40, 12, 2); }, // right click inside
        [] { mouseAt(40, 12, 0); },
        [&] { stillOpenAfterRight = QwilStack.focus != nullptr; }, // the box is still there
        [] { mouseAt(5, 5, 1); },                                  // a left click elsewhere
        [] { mouseAt(5, 5, 0); },
        [&] {
            Window* w = QwilStack.focus;
            // The footer lies on the window's bottom frame line, y1, and one cell into the spot is
            // the E of "[Enter]".
            mouseAt(w->hotSpots->x + 1, w->y1, 1); // on "[Enter]"
        },
    };
    message_box("Hello", "T");
    EXPECT_TRUE(stillOpenAfterRight);
    EXPECT_EQ(QwilStack.focus, nullptr);
    // Had the right click or the click elsewhere closed the box, the later steps would not have
    // run and next would be short of the end.
    EXPECT_EQ(Script.next, Script.steps.size());
}

} // namespace
