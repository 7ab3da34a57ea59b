// The text screen and the BIOS keyboard: cells in conventional memory, the BIOS data bytes
// that describe them, the video BIOS text functions, INT 16h and INT 28h.
#include "pc/textscreen.h"

#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/internal.h"
#include "pc/memory.h"
#include "pc/regs.h"
#include "pc/text_keys.h"

#include <cstring>

namespace {

// Linear addresses in the BIOS data area at segment 0040h: 0x449 is 0040h:0049h.
constexpr uint32_t BiosShiftFlags = 0x417;
constexpr uint32_t BiosMode = 0x449;
constexpr uint32_t BiosPageSize = 0x44C;
constexpr uint32_t BiosPageStart = 0x44E;
constexpr uint32_t BiosCursorPos = 0x450; // column, row of page 0
constexpr uint32_t BiosCursorEnd = 0x460;
constexpr uint32_t BiosCursorStart = 0x461;
constexpr uint32_t BiosPage = 0x462;
constexpr uint32_t BiosCrtcPort = 0x463;
constexpr uint32_t BiosCharHeight = 0x485;
constexpr uint32_t BiosEgaInfo = 0x487;

// The cursor's column and row are one byte each in BIOS memory, so a larger screen could not be
// addressed.
constexpr int MaxColumns = 255, MaxRows = 255;
// A terminal delivers a pasted text at once, so the buffer holds more than the PC's 15 keys.
constexpr int KeyBufferSize = 256;

// The columns and rows lay out the cells; the host pair is the size last reported. They can differ
// while a program has the screen, until the next mode set copies the host pair over. The keys form
// a ring that starts at keyHead and holds keyCount codes.
struct TextScreen {
    int mode = 3;
    int columns = 80, rows = 25;
    int hostColumns = 80, hostRows = 25;
    bool taken = false;
    uint16_t keys[KeyBufferSize] = {};
    int keyHead = 0, keyCount = 0;
    bool prefixE0 = false;
    bool leftShift = false, rightShift = false, ctrl = false, alt = false;
    bool capsLock = false, numLock = false;
};
TextScreen Text;

uint32_t cellBase() {
    return Text.mode == 7 ? 0xB0000 : 0xB8000;
}
uint8_t* cells() {
    return pcLinear(cellBase());
}

int clampInt(int v, int lo, int hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// Copies the size and mode from Text into BIOS memory, so it has to run after those fields change.
// At 80 x 25 the page size is 4000 bytes and the row byte is 24.
void writeGeometry() {
    pcPoke8(BiosMode, uint8_t(Text.mode));
    pcPoke16(BiosColumns, uint16_t(Text.columns));
    pcPoke16(BiosPageSize, uint16_t(Text.columns * Text.rows * 2));
    pcPoke16(BiosPageStart, 0);
    pcPoke8(BiosPage, 0);
    pcPoke16(BiosCrtcPort, Text.mode == 7 ? 0x3B4 : 0x3D4);
    pcPoke8(BiosRowsLess1, uint8_t(Text.rows - 1));
    pcPoke16(BiosCharHeight, Text.mode == 7 ? 14 : 16);
    pcPoke8(BiosEgaInfo, 0x60);
}

void setCursorShape(uint8_t start, uint8_t end) {
    pcPoke8(BiosCursorStart, start);
    pcPoke8(BiosCursorEnd, end);
}

// The cursor is kept in BIOS memory alone, with no copy in Text, so a program that writes these
// bytes directly moves it too.
int cursorX() {
    return pcPeek8(BiosCursorPos);
}
int cursorY() {
    return pcPeek8(BiosCursorPos + 1);
}
void setCursor(int x, int y) {
    pcPoke8(BiosCursorPos, uint8_t(x));
    pcPoke8(BiosCursorPos + 1, uint8_t(y));
}

void fillCells(uint8_t attr) {
    uint8_t* c = cells();
    for (int i = 0; i < Text.columns * Text.rows; i++) {
        c[i * 2] = ' ';
        c[i * 2 + 1] = attr;
    }
}

// Every mode but 7 becomes 3. The host size must be taken over first, because the geometry bytes
// and the clearing loop both work from Text.columns and Text.rows. The screen is cleared and the
// cursor goes home each time.
void setMode(int mode) {
    Text.mode = mode == 7 ? 7 : 3;
    Text.columns = Text.hostColumns;
    Text.rows = Text.hostRows;
    writeGeometry();
    fillCells(0x07);
    setCursor(0, 0);
    if (Text.mode == 7)
        setCursorShape(0x0B, 0x0C);
    else
        setCursorShape(0x06, 0x07);
}

// Does no range check of its own. At 80 columns, cell (5, 2) lies 330 bytes from the base.
uint8_t* cellAt(int x, int y) {
    return cells() + (y * Text.columns + x) * 2;
}

// Scrolls the rectangle up (lines > 0) or down (lines < 0); 0 clears it.
void scrollRect(int top, int left, int bottom, int right, int lines, uint8_t attr) {
    // Corners are clamped before any cell is touched, so a caller may pass 255 for "to the edge".
    // A rectangle that is reversed after clamping does nothing.
    left = clampInt(left, 0, Text.columns - 1);
    right = clampInt(right, 0, Text.columns - 1);
    top = clampInt(top, 0, Text.rows - 1);
    bottom = clampInt(bottom, 0, Text.rows - 1);
    if (left > right || top > bottom) return;
    int height = bottom - top + 1;
    int n = lines < 0 ? -lines : lines;
    // With n equal to the height the copy loops have no rows to move and the fill loops blank the
    // whole rectangle, which is how 0 clears it.
    if (n == 0 || n > height) n = height;
    int width = (right - left + 1) * 2;
    if (lines >= 0) {
        // Rows are copied from the top down so that each source row is read before it is
        // overwritten. For rows 0..24 and n = 1, rows 0..23 take 1..24 and row 24 is blanked.
        for (int y = top; y + n <= bottom; y++)
            std::memmove(cellAt(left, y), cellAt(left, y + n), size_t(width));
        for (int y = bottom - n + 1; y <= bottom; y++)
            for (int x = left; x <= right; x++) cellAt(x, y)[0] = ' ', cellAt(x, y)[1] = attr;
    } else {
        // Scrolling down has to start at the bottom for the same reason: going from the top would
        // repeat the first rows through the rectangle.
        for (int y = bottom; y - n >= top; y--)
            std::memmove(cellAt(left, y), cellAt(left, y - n), size_t(width));
        for (int y = top; y < top + n; y++)
            for (int x = left; x <= right; x++) cellAt(x, y)[0] = ' ', cellAt(x, y)[1] = attr;
    }
}

// Writes at the BIOS cursor and moves it. Only the character byte changes, so the cell keeps its
// attribute; line feed keeps the column and the bell does nothing.
void teletype(uint8_t ch) {
    int x = cursorX(), y = cursorY();
    switch (ch) {
    case 7:
        return;
    case 8:
        if (x > 0) x--;
        break;
    case 10:
        y++;
        break;
    case 13:
        x = 0;
        break;
    default:
        // The cursor bytes can hold a position off the screen, for instance from INT 10h AH=02h,
        // which does not clamp; such a character is not stored.
        if (x < Text.columns && y < Text.rows) cellAt(x, y)[0] = ch;
        if (++x >= Text.columns) x = 0, y++;
    }
    // Both a line feed on the last row and a wrap past its end arrive here. The screen moves up
    // one row and the cursor stays on the last one.
    if (y >= Text.rows) {
        scrollRect(0, 0, Text.rows - 1, Text.columns - 1, 1, 0x07);
        y = Text.rows - 1;
    }
    setCursor(x, y);
}

// Bit 1 of AL means that the string holds character and attribute pairs; otherwise BL colours all
// of it. CX counts characters, not bytes, so 10 characters with attributes take 20 bytes.
void writeString(PcRegs& r) {
    int x = regLo(r.dx), y = regHi(r.dx);
    bool withAttrs = regLo(r.ax) & 2;
    uint32_t src = uint32_t(r.es) * 16 + r.bp;
    int saveX = cursorX(), saveY = cursorY();
    setCursor(x, y);
    for (int i = 0; i < r.cx; i++) {
        uint8_t ch = pcPeek8(src++);
        uint8_t attr = withAttrs ? pcPeek8(src++) : regLo(r.bx);
        int cx = cursorX(), cy = cursorY();
        // These codes put nothing in a cell, so no attribute is written for them, though with
        // pairs their attribute byte has still been read.
        bool control = ch == 7 || ch == 8 || ch == 10 || ch == 13;
        teletype(ch);
        if (!control && cx < Text.columns && cy < Text.rows) cellAt(cx, cy)[1] = attr;
    }
    // Bit 0 of AL leaves the cursor after the text; without it the cursor goes back to where it
    // was before the call.
    if (!(regLo(r.ax) & 1)) setCursor(saveX, saveY);
}

// Code 0 stands for "no key" throughout, so it is dropped here, as is any key that finds the
// buffer full.
void pushKey(uint16_t code) {
    if (!code || Text.keyCount >= KeyBufferSize) return;
    Text.keys[(Text.keyHead + Text.keyCount) % KeyBufferSize] = code;
    Text.keyCount++;
}

// Does not test for an empty ring; the caller must have seen keyCount above 0, or the count would
// go negative.
uint16_t popKey() {
    uint16_t k = Text.keys[Text.keyHead];
    Text.keyHead = (Text.keyHead + 1) % KeyBufferSize;
    Text.keyCount--;
    return k;
}

// Has to follow each change to the shift or lock fields, since INT 16h AH=02h answers from this
// byte and not from Text.
void writeShiftFlags() {
    uint8_t f =
        uint8_t((Text.rightShift ? 1 : 0) | (Text.leftShift ? 2 : 0) | (Text.ctrl ? 4 : 0) |
                (Text.alt ? 8 : 0) | (Text.numLock ? 0x20 : 0) | (Text.capsLock ? 0x40 : 0));
    pcPoke8(BiosShiftFlags, f);
}

void showNow() {
    if (PcActive && PcActive->present) PcActive->present();
}

} // namespace

// The host size falls back to 80 x 25 with everything else, and waiting keys are lost.
void pcResetTextScreen() {
    Text = TextScreen{};
    setMode(3);
    writeShiftFlags();
}

// While no program has the screen this goes through setMode, which also clears the cells.
// Otherwise only the host size is noted, so a running program's layout does not shift under it.
void pcTextSetHostSize(int columns, int rows) {
    Text.hostColumns = clampInt(columns, 1, MaxColumns);
    Text.hostRows = clampInt(rows, 1, MaxRows);
    if (!Text.taken) setMode(Text.mode);
}

void pcTextHostSize(int* columns, int* rows) {
    *columns = Text.hostColumns;
    *rows = Text.hostRows;
}

void pcTextTakeScreen() {
    Text.taken = true;
    showNow();
}

// The backend is told before the size is brought up to date, so it has already seen taken as false
// when setMode clears the cells.
void pcTextGiveBackScreen() {
    Text.taken = false;
    showNow();
    if (Text.columns != Text.hostColumns || Text.rows != Text.hostRows) setMode(Text.mode);
}

void pcTextShowNow() {
    showNow();
}

PcTextView pcTextView() {
    PcTextView v{};
    v.mode = Text.mode;
    v.columns = Text.columns;
    v.rows = Text.rows;
    v.cells = cells();
    v.cursorX = cursorX();
    v.cursorY = cursorY();
    uint8_t start = pcPeek8(BiosCursorStart), end = pcPeek8(BiosCursorEnd);
    // The cursor is hidden by bit 5 of the start line, or by a start line below the end line.
    v.cursorVisible = !(start & 0x20) && (start & 0x1F) <= (end & 0x1F);
    v.cursorBlock = (end & 0x1F) - (start & 0x1F) >= 4;
    v.taken = Text.taken;
    return v;
}

void pcTextModeSet(int mode) {
    setMode(mode);
}

void pcTextInt10(PcRegs& r) {
    switch (regHi(r.ax)) {
    case 0x01:
        setCursorShape(regHi(r.cx), regLo(r.cx));
        break;
    case 0x02:
        // Only page 0 exists, so positions for other pages are ignored.
        if (regHi(r.bx) == 0) setCursor(regLo(r.dx), regHi(r.dx));
        break;
    case 0x03:
        r.dx = regWord(uint8_t(cursorY()), uint8_t(cursorX()));
        r.cx = regWord(pcPeek8(BiosCursorStart), pcPeek8(BiosCursorEnd));
        break;
    case 0x05: // one page only
        break;
    case 0x06:
    case 0x07: {
        int lines = regLo(r.ax);
        // Negative lines make scrollRect move down. AL = 0 clears the window with either function.
        if (regHi(r.ax) == 0x07) lines = -lines;
        if (regLo(r.ax) == 0) lines = 0;
        scrollRect(regHi(r.cx), regLo(r.cx), regHi(r.dx), regLo(r.dx), lines, regHi(r.bx));
        break;
    }
    case 0x08: {
        int x = cursorX(), y = cursorY();
        // With the cursor off the screen AX is left as it was.
        if (x < Text.columns && y < Text.rows) r.ax = regWord(cellAt(x, y)[1], cellAt(x, y)[0]);
        break;
    }
    case 0x09:
    case 0x0A: {
        int x = cursorX(), y = cursorY();
        // Writes CX copies without moving the cursor, running on to following rows and stopping at
        // the end of the screen. AH=0Ah leaves the attributes alone.
        for (int i = 0; i < r.cx && y < Text.rows; i++) {
            uint8_t* c = cellAt(x, y);
            c[0] = regLo(r.ax);
            if (regHi(r.ax) == 0x09) c[1] = regLo(r.bx);
            if (++x >= Text.columns) x = 0, y++;
        }
        break;
    }
    case 0x0E:
        teletype(regLo(r.ax));
        break;
    case 0x0F:
        r.ax = regWord(uint8_t(Text.columns), uint8_t(Text.mode));
        r.bx = regWord(0, regLo(r.bx));
        break;
    case 0x11: // fonts: the host decides the number of lines
        if (regLo(r.ax) == 0x30) {
            r.cx = Text.mode == 7 ? 14 : 16;
            // DL is the number of rows less one, as in the BIOS byte, so a program learns the
            // host's real height here.
            r.dx = regWord(regHi(r.dx), uint8_t(Text.rows - 1));
        }
        break;
    case 0x12:
        if (regLo(r.bx) == 0x10) {
            r.bx = regWord(Text.mode == 7 ? 1 : 0, 3);
            r.cx = 0x0009;
        }
        break;
    case 0x13:
        writeString(r);
        break;
    case 0x1A:
        if (regLo(r.ax) == 0x00) {
            r.ax = regWord(regHi(r.ax), 0x1A);
            r.bx = Text.mode == 7 ? 0x0007 : 0x0008;
        }
        break;
    default:
        break;
    }
}

void pcBiosKeyPush(uint16_t biosKey) {
    pushKey(biosKey);
}

int pcBiosKeyCount() {
    return Text.keyCount;
}
void pcBiosKeyClear() {
    Text.keyHead = Text.keyCount = 0;
}

void pcTextInt16(PcRegs& r) {
    switch (regHi(r.ax)) {
    case 0x00:
    case 0x10:
        // If no key is waiting, the loop below delays in steps of 5 ms until one is pushed;
        // nothing else ends it.
        pcRunMachine();
        while (Text.keyCount == 0) pcDelayMs(5);
        r.ax = popKey();
        break;
    case 0x01:
    case 0x11:
        pcRunMachine();
        // The key stays in the ring for a later read.
        r.ax = Text.keyCount ? Text.keys[Text.keyHead] : 0;
        break;
    case 0x02:
    case 0x12:
        r.ax = regWord(regHi(r.ax), pcPeek8(BiosShiftFlags));
        break;
    case 0x05:
        // AL tells the result: 1 for a full buffer, 0 otherwise. The test comes first because
        // pushKey drops a key without reporting it.
        if (Text.keyCount >= KeyBufferSize) {
            r.ax = regWord(regHi(r.ax), 1);
        } else {
            pushKey(r.cx);
            r.ax = regWord(regHi(r.ax), 0);
        }
        break;
    default:
        break;
    }
}

void pcTextInt28(PcRegs&) {
    pcDelayMs(5);
}

// Tracks shift and lock keys, and turns other presses into codes for the ring that INT 16h reads.
void pcBiosKeyboardByte(uint8_t b) {
    if (b == 0xE0) {
        Text.prefixE0 = true;
        return;
    }
    // The prefix covers just the next byte, so it is cleared before any of the returns below. Grey
    // Up arrives as E0h, 48h.
    bool extended = Text.prefixE0;
    Text.prefixE0 = false;
    bool release = b & 0x80;
    uint8_t scan = b & 0x7F;
    switch (scan) {
    case 0x2A:
        if (!extended) Text.leftShift = !release; // E0 2A: a grey key's own shift, ignored
        writeShiftFlags();
        return;
    case 0x36:
        Text.rightShift = !release;
        writeShiftFlags();
        return;
    case 0x1D:
        Text.ctrl = !release;
        writeShiftFlags();
        return;
    case 0x38:
        Text.alt = !release;
        writeShiftFlags();
        return;
    case 0x3A:
        // Locks flip on the press alone; the release leaves them as they are.
        if (!release) Text.capsLock = !Text.capsLock;
        writeShiftFlags();
        return;
    case 0x45:
        if (!release) Text.numLock = !Text.numLock;
        writeShiftFlags();
        return;
    default:
        break;
    }
    // A release matters only to the shift keys handled above.
    if (release) return;
    int mods = (Text.leftShift || Text.rightShift ? PC_MOD_SHIFT : 0) |
               (Text.ctrl ? PC_MOD_CTRL : 0) | (Text.alt ? PC_MOD_ALT : 0);
    uint16_t code = pcBiosKeyCode(scan, mods, extended, Text.numLock);
    uint8_t ch = uint8_t(code);
    // CapsLock swaps the case instead of forcing capitals, so with Shift held 1E41h ('A') becomes
    // 1E61h ('a'). Other characters, and codes made with Ctrl or Alt, pass unchanged.
    if (Text.capsLock && !(mods & (PC_MOD_CTRL | PC_MOD_ALT))) {
        if (ch >= 'a' && ch <= 'z')
            code = uint16_t(code - 0x20);
        else if (ch >= 'A' && ch <= 'Z')
            code = uint16_t(code + 0x20);
    }
    pushKey(code);
}
