// The text screen drawn on a terminal: CP437 as UTF-8, BIOS attributes as 16-colour SGR,
// only the cells that changed since the last picture.
#pragma once

#include "pc/textscreen.h"

#include <cstdint>
#include <string>
#include <vector>

struct TermScreen {
    int columns = 0, rows = 0;   // the terminal's
    std::vector<uint32_t> shown; // character | attribute << 8 as on the terminal; ~0u unknown
    bool linuxConsole = false;   // bright colours as bold and blink
    int attr = -1;               // attribute in effect, -1 unknown
    int atX = -1, atY = -1;      // the terminal's cursor, -1 unknown
    int cursorState = -1;        // shown: 0 hidden, 1 line, 2 block; -1 unknown
    int cursorX = -1, cursorY = -1;
};

// A terminal of this size whose contents are unknown (all is drawn again).
void termScreenReset(TermScreen& s, int columns, int rows);

// Appends what brings the terminal from what it shows to `view`.
void termRender(TermScreen& s, const PcTextView& view, std::string& out);

// The SGR sequence of an attribute (mode 3 colours or mode 7 monochrome).
void termAttrSgr(uint8_t attr, int mode, bool linuxConsole, std::string& out);
