// Drawing the text cells on a terminal.
#include "pc/terminal/term_render.h"

#include "pc/cp437.h"

#include <cstdio>

namespace {

// BIOS colour bits are blue, green, red; ANSI's are red, green, blue.
int ansiColour(int bios) {
    // Blue and red trade places and green stays: 1 becomes 4, 4 becomes 1, and 6 becomes 3.
    return (bios & 1) << 2 | (bios & 2) | (bios & 4) >> 2;
}

void number(std::string& out, int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", n);
    out += buf;
}

void moveTo(std::string& out, int x, int y) {
    out += "\x1b[";
    number(out, y + 1);
    out += ';';
    number(out, x + 1);
    out += 'H';
}

void colourPair(std::string& out, int fg, int bg, bool linuxConsole) {
    // The leading 0 clears whatever was set before, such as underline. The final 'm' is left to
    // the caller, which may still add to the sequence.
    out += "\x1b[0";
    if (linuxConsole) {
        if (fg & 8) out += ";1";
        if (bg & 8) out += ";5";
        out += ";3";
        number(out, ansiColour(fg & 7));
        out += ";4";
        number(out, ansiColour(bg & 7));
    } else {
        out += ';';
        // Attribute 1Fh, white on blue, gives ";97;44": 90 + 7 and 40 + 4.
        number(out, (fg & 8 ? 90 : 30) + ansiColour(fg & 7));
        out += ';';
        number(out, (bg & 8 ? 100 : 40) + ansiColour(bg & 7));
    }
}

} // namespace

void termAttrSgr(uint8_t attr, int mode, bool linuxConsole, std::string& out) {
    if (mode != 7) {
        // Bit 7 goes in as the background's bright bit, not as blinking.
        colourPair(out, attr & 15, attr >> 4, linuxConsole);
        out += 'm';
        return;
    }
    // Monochrome: 00h/08h nothing shown, 70h reverse, x1h underlined, else grey on black;
    // bit 3 bright, bit 7 bright background.
    int low = attr & 0x77;
    int bright = attr & 8, brightBg = attr & 0x80 ? 8 : 0;
    if (low == 0x00) {
        colourPair(out, 0, brightBg, linuxConsole);
    } else if (low == 0x70) {
        colourPair(out, bright ? 8 : 0, 7 | brightBg, linuxConsole);
    } else {
        colourPair(out, 7 | bright, brightBg, linuxConsole);
        // The test sees the low three bits, so 09h and 81h are underlined too.
        if ((attr & 7) == 1) out += ";4";
    }
    out += 'm';
}

void termScreenReset(TermScreen& s, int columns, int rows) {
    s.columns = columns;
    s.rows = rows;
    // Cells use 16 bits, so ~0u matches none and the next termRender draws every cell.
    s.shown.assign(size_t(columns) * size_t(rows), ~0u);
    s.attr = -1;
    s.atX = s.atY = -1;
    s.cursorState = -1;
    s.cursorX = s.cursorY = -1;
}

void termRender(TermScreen& s, const PcTextView& v, std::string& out) {
    bool hidden = false;
    for (int y = 0; y < s.rows; y++) {
        for (int x = 0; x < s.columns; x++) {
            uint32_t cell = 0x0720; // beyond the PC screen: blank
            if (x < v.columns && y < v.rows) {
                const uint8_t* c = v.cells + (y * v.columns + x) * 2;
                cell = uint32_t(c[0]) | uint32_t(c[1]) << 8;
            }
            uint32_t& shown = s.shown[size_t(y) * size_t(s.columns) + size_t(x)];
            if (shown == cell) continue;
            if (!hidden) {
                out += "\x1b[?25l";
                hidden = true;
                // Unknown state makes the end of the routine send the cursor's shape and
                // visibility again after drawing.
                s.cursorState = -1;
            }
            // A run of changed cells in a row needs one move, since each character written
            // advances the terminal's cursor.
            if (s.atX != x || s.atY != y) moveTo(out, x, y);
            int attr = int(cell >> 8);
            if (attr != s.attr) {
                termAttrSgr(uint8_t(attr), v.mode, s.linuxConsole, out);
                s.attr = attr;
            }
            uint8_t ch = uint8_t(cell);
            char utf[4];
            // Character 0 is drawn as a space.
            int n = utf8Encode(ch == 0 ? ' ' : cp437ToUnicode(ch, true), utf);
            out.append(utf, size_t(n));
            shown = cell;
            s.atX = x + 1;
            s.atY = y;
            // No x equals -1, so the next changed cell is sent a full move.
            if (s.atX >= s.columns) s.atX = -1; // the last column leaves the cursor unsure
        }
    }
    bool inside =
        v.cursorX < s.columns && v.cursorY < s.rows && v.cursorX < v.columns && v.cursorY < v.rows;
    // A cursor outside either the terminal or the PC screen counts as hidden, and no move is sent
    // for it.
    int state = v.cursorVisible && inside ? (v.cursorBlock ? 2 : 1) : 0;
    if (state != 0 && (s.atX != v.cursorX || s.atY != v.cursorY)) {
        moveTo(out, v.cursorX, v.cursorY);
        s.atX = v.cursorX;
        s.atY = v.cursorY;
    }
    // An unchanged cursor sends nothing, so a picture equal to the last one adds nothing to out.
    if (state != s.cursorState) {
        if (state == 0) {
            out += "\x1b[?25l";
        } else {
            if (s.linuxConsole)
                out += state == 2 ? "\x1b[?6c" : "\x1b[?2c";
            else
                out += state == 2 ? "\x1b[2 q" : "\x1b[4 q";
            out += "\x1b[?25h";
        }
        s.cursorState = state;
    }
    s.cursorX = v.cursorX;
    s.cursorY = v.cursorY;
}
