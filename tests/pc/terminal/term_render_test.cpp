// Drawing text cells with escape sequences.
#include "pc/terminal/term_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A text screen of blanks in attribute 07h, two bytes per cell: character, then attribute. The
// view points into the vector's storage, so cells must not be resized, and a copied Screen would
// still show the first one's cells.
struct Screen {
    std::vector<uint8_t> cells;
    PcTextView view{};
    Screen(int columns, int rows) : cells(size_t(columns * rows * 2), 0) {
        for (size_t i = 0; i < cells.size(); i += 2) cells[i] = ' ', cells[i + 1] = 0x07;
        view.mode = 3;
        view.columns = columns;
        view.rows = rows;
        view.cells = cells.data();
        view.cursorVisible = false;
        view.taken = true;
    }
    void put(int x, int y, uint8_t ch, uint8_t attr) {
        // No bounds check. On 10 columns, (4, 2) is cell 2 * 10 + 4 = 24, at byte 48.
        cells[size_t((y * view.columns + x) * 2)] = ch;
        cells[size_t((y * view.columns + x) * 2 + 1)] = attr;
    }
};

TEST(TermRender, OnlyChangedCellsAreWritten) {
    Screen s(10, 3);
    TermScreen t;
    termScreenReset(t, 10, 3);
    std::string out;
    termRender(t, s.view, out);
    EXPECT_FALSE(out.empty());
    out.clear();
    termRender(t, s.view, out);
    EXPECT_EQ(out, ""); // nothing changed
    s.put(4, 2, 'X', 0x07);
    termRender(t, s.view, out);
    // Cell (4, 2) counts from 0 and the escape sequence from 1, hence 3;5. No colour sequence
    // appears, because 07h is still in force from the first full drawing.
    EXPECT_EQ(out, "\x1b[?25l\x1b[3;5HX\x1b[?25l");
}

TEST(TermRender, Cp437IsShownAsUnicode) {
    Screen s(6, 1);
    s.put(0, 0, 0xC9, 0x70);
    s.put(1, 0, 0xCD, 0x70);
    s.put(2, 0, 0x1E, 0x70);
    s.put(3, 0, 0x11, 0x70);
    s.put(4, 0, 0x00, 0x70); // an empty field cell
    TermScreen t;
    termScreenReset(t, 6, 1);
    std::string out;
    termRender(t, s.view, out);
    // The five cells share attribute 70h, so no colour sequence splits the run. The cell holding 0
    // must come out as a space.
    EXPECT_NE(out.find("\u2554\u2550\u25b2\u25c4 "), std::string::npos) << out;
}

// The low four bits are the foreground and the high four the background. BIOS and SGR swap red and
// blue: 1Eh is bright yellow (93) on blue, BIOS 1 but SGR 44. The Linux console rows use bold for
// a bright foreground and blink for the high background bit, so C1h gives 5;34;41. In mode 7,
// attribute 01h means underline.
TEST(TermRender, BiosColoursMapToSgr) {
    struct Case {
        uint8_t attr;
        int mode;
        bool linuxConsole;
        const char* sgr;
    } cases[] = {
        {0x07, 3, false, "\x1b[0;37;40m"},  {0x1E, 3, false, "\x1b[0;93;44m"},
        {0x4F, 3, false, "\x1b[0;97;41m"},  {0x70, 3, false, "\x1b[0;30;47m"},
        {0xF4, 3, false, "\x1b[0;31;107m"}, {0x0C, 3, true, "\x1b[0;1;31;40m"},
        {0xC1, 3, true, "\x1b[0;5;34;41m"}, {0x70, 7, false, "\x1b[0;30;47m"},
        {0x0F, 7, false, "\x1b[0;97;40m"},  {0x01, 7, false, "\x1b[0;37;40;4m"},
    };
    for (const auto& c : cases) {
        std::string out;
        termAttrSgr(c.attr, c.mode, c.linuxConsole, out);
        EXPECT_EQ(out, c.sgr) << int(c.attr);
    }
}

TEST(TermRender, CursorShownAsLineOrBlock) {
    Screen s(4, 2);
    TermScreen t;
    termScreenReset(t, 4, 2);
    std::string out;
    termRender(t, s.view, out);
    out.clear();
    s.view.cursorVisible = true;
    s.view.cursorX = 2;
    s.view.cursorY = 1;
    termRender(t, s.view, out);
    // "4 q" selects an underline cursor and "2 q" a block. The second change leaves the position
    // alone, so no move is sent.
    EXPECT_EQ(out, "\x1b[2;3H\x1b[4 q\x1b[?25h");
    out.clear();
    s.view.cursorBlock = true;
    termRender(t, s.view, out);
    EXPECT_EQ(out, "\x1b[2 q\x1b[?25h");
}

TEST(TermRender, ASmallerScreenIsPaddedAndALargerOneCut) {
    Screen s(3, 1);
    // Column 2 is the third one, just outside the terminal's two.
    s.put(2, 0, 'Z', 0x07);
    TermScreen t;
    termScreenReset(t, 2, 2); // narrower, taller terminal
    std::string out;
    termRender(t, s.view, out);
    EXPECT_EQ(out.find('Z'), std::string::npos);
}

} // namespace
