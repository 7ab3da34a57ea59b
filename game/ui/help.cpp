/*
 * Shows a help topic as full-screen pages and puts the old screen back afterwards. showHelp fades
 * out, saves the display to memory or a swap file, has readHelpTopic copy the topic's lines into
 * fixed slots, and calls showPage until the player leaves. A help button gets there through
 * menuHelpButton, F1 and "?" through menuHelpKeys. HelpKeys.open is set while pages are up, so the
 * help keys can't start a second run over the same save block and slots.
 */
#include "game/ui/help.h"
#include "game/base/disc_manifest.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/edition.h"
#include "game/base/input.h"
#include "game/base/work_regions.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/display_span.h"
#include "game/graphics/font_tables.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/sound/cd_audio.h"
#include "game/ui/menu_areas.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"
#include "pc/dosfile.h"
#include "pc/text_input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

HelpFaultsRec HelpFaults;
HelpKeysRec HelpKeys;
// Allocated by the first saveScreen that needs it and kept for later ones; while it is null,
// saveScreen falls back to the swap file.
static uint8_t* SaveBlock = nullptr;
static char LocalPage[HelpSlots][HelpSlotBytes]; // when there is no work buffer (tests)
static const char* const SwapFile = "screen.swp";
constexpr int HelpCell = 12;

void resetHelpFaults() {
    HelpFaults = HelpFaultsRec{};
}

void resetHelpKeys() {
    HelpKeys = HelpKeysRec{};
}

bool helpKeyPressed() {
    const bool f1 = KeyState[SC_F1] != 0;
    bool pressed = f1 && !HelpKeys.f1Held;
    // Noted even while a page is open, so an F1 still held when the page closes doesn't count as a
    // new press.
    HelpKeys.f1Held = f1;
    while (const uint8_t c = pcTextChar())
        if (c == '?') pressed = true;
    return pressed && !HelpKeys.open;
}

void menuHelpKeys() {
    // The key test comes first, so typed text is drained even on a screen without a topic.
    if (helpKeyPressed() && HelpKeys.screenTitle) showHelp(gameText(HelpKeys.screenTitle));
}

bool readHelpLine(HelpSource& src, char line[HelpLineRead]) {
    if (src.file) return dosGets(line, HelpLineRead, src.file) != nullptr;
    if (src.pos >= src.size) return false;
    int n = 0;
    // One byte is kept for the NUL: a 100-character line comes back as 73 characters, then as the
    // remaining 27 with the line end. Data without a final line end still yields its last line.
    while (n < HelpLineRead - 1 && src.pos < src.size) {
        char c = char(src.data[src.pos++]);
        line[n++] = c;
        if (c == '\n') break;
    }
    line[n] = 0;
    return true;
}

bool helpTitleMatches(const char* line, const char* title) {
    if (line[0] != '@') return false;
    const char* a = line + 1;
    bool endA = false, endB = false;
    for (int i = 0; i < HelpTitleColumns; i++) {
        // A side that has ended isn't indexed again, so neither string is read past its NUL. With
        // the title "ABC", the line "@ABC" and its line end match, as the line end becomes a blank
        // like the padding; "@ABCD" fails at index 3.
        uint8_t ca = endA ? 0 : uint8_t(a[i]), cb = endB ? 0 : uint8_t(title[i]);
        if (!ca) endA = true;
        if (!cb) endB = true;
        if (ca < 32) ca = ' ';
        if (cb < 32) cb = ' ';
        if (ca != cb) return false;
    }
    return true;
}

static void copySlot(char* slot, const char* line) {
    int n = 0;
    // At most 45 of the 72 bytes are text, so the zero fill always ends the string. A line end
    // within those columns is copied too.
    while (n < HelpShownColumns && line[n]) {
        slot[n] = line[n];
        n++;
    }
    std::memset(slot + n, 0, size_t(HelpSlotBytes - n));
}

int readHelpTopic(HelpSource& src, const char* title, char slots[HelpSlots][HelpSlotBytes]) {
    char line[HelpLineRead];
    for (;;) {
        if (!readHelpLine(src, line)) return -1;
        if (helpTitleMatches(line, title)) break;
    }
    // The leading "@" stays in the slot; it has no glyph, so drawHelpLine gives it no cell.
    copySlot(slots[0], line);
    int n = 1;
    while (n < HelpSlots && readHelpLine(src, line) && line[0] != '!') copySlot(slots[n++], line);
    return n;
}

// (code page 437 code, glyph width) of the accent glyphs, in glyph order.
static const uint8_t AccentTable[AccentGlyphs][2] = {
    {142, 13}, {133, 10}, {160, 10}, {132, 10}, {131, 10}, {128, 12}, {135, 10},
    {130, 10}, {136, 10}, {138, 10}, {137, 10}, {161, 8},  {141, 8},  {139, 8},
    {144, 10}, {153, 13}, {148, 10}, {147, 10}, {154, 12}, {129, 10}, {150, 10},
    {151, 10}, {152, 10}, {225, 10}, {159, 10}, {58, 4}};

// The position in AccentTable is also the glyph's position in AccentImages, 256 bytes apiece, so
// the two must be reordered together. The width is written only on a match.
int accentGlyph(uint8_t c, int* width) {
    for (int k = 0; k < AccentGlyphs; k++)
        if (AccentTable[k][0] == c) {
            if (width) *width = AccentTable[k][1];
            return k;
        }
    return -1;
}

static void drawGlyph16(const uint8_t* glyph, int pitch, int x, int y) {
    for (int r = 0; r < 16; r++) {
        DisplaySpan s = clipToDisplay(x, y + r, 16);
        // Columns cut off at the left edge are skipped in the source too. Pixels of value 0 are
        // not drawn, which lets the backdrop show through.
        const uint8_t* src = glyph + r * pitch + s.skip;
        for (int i = 0; i < s.count; i++)
            if (src[i]) putPixel(s.offset + uint32_t(i), src[i]);
    }
}

static bool largeFontMark(uint8_t c) {
    // strchr also finds the terminating NUL, so a c of 0 would count as a mark; drawHelpLine stops
    // before it gets here.
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           std::strchr("!.,?-'+/", c);
}

void drawHelpLine(int x, int y, const char* slot) {
    if (slot[0] == '!') return;
    int pen = x;
    for (int i = 0; i < HelpSlotBytes && slot[i]; i++) {
        uint8_t c = uint8_t(slot[i]);
        int width = 0;
        if (c == ' ') {
            pen += HelpCell;
        } else if (c != ':' && largeFontMark(c)) {
            int cell = largeFontCell(c);
            if (cell >= 0) {
                // The first row of the font image holds 40 glyphs: cell 45 is row 1, column 5.
                int row = cell < 40 ? 0 : 1, col = cell < 40 ? cell : cell - 40;
                const uint8_t* glyph = FontImage + row * 16 * LargeFontImageWidth + col * 16;
                drawGlyph16(glyph, LargeFontImageWidth,
                            pen + (HelpCell - LargeFontWidths[cell]) / 2, y);
            }
            pen += HelpCell;
        } else {
            int k = accentGlyph(c, &width);
            // A character in neither font is passed over without moving the pen; a line end kept
            // in the slot goes this way.
            if (k < 0) continue;
            // A glyph 8 wide starts 2 pixels into its 12-pixel cell. One 13 wide gives -1 / 2,
            // which is 0, and reaches one pixel into the next cell.
            drawGlyph16(AccentImages + k * 256, 16, pen + (HelpCell - width) / 2, y);
            pen += HelpCell;
        }
    }
}

// The display into the save block or screen.swp; false when neither could be had.
static bool saveScreen(bool& inFile) {
    inFile = false;
    if (!SaveBlock && !HelpFaults.noSaveBlock)
        SaveBlock = static_cast<uint8_t*>(std::malloc(HelpSaveBytes));
    if (SaveBlock && !HelpFaults.noSaveBlock) {
        readRun(0, SaveBlock, ScreenBytes);
        return true;
    }
    DosFile* f = dosOpen(SwapFile, "wb");
    if (!f) return false;
    uint8_t line[ScreenWidth];
    bool ok = true;
    for (int y = 0; y < ScreenHeight && ok; y++) {
        readRun(uint32_t(y) * ScreenWidth, line, ScreenWidth);
        // A short write, as on a full disk, fails the save, and showHelp gives up before drawing
        // over the screen.
        ok = dosWrite(line, 1, ScreenWidth, f) == size_t(ScreenWidth);
    }
    dosClose(f);
    inFile = true;
    return ok;
}

static void restoreScreen(bool inFile) {
    if (!inFile) {
        writeRun(0, SaveBlock, ScreenBytes);
        return;
    }
    DosFile* f = dosOpen(SwapFile, "rb");
    if (!f) return;
    uint8_t line[ScreenWidth];
    for (int y = 0; y < ScreenHeight; y++) {
        if (dosRead(line, 1, ScreenWidth, f) != size_t(ScreenWidth)) break;
        writeRun(uint32_t(y) * ScreenWidth, line, ScreenWidth);
    }
    dosClose(f);
}

static_assert(HelpSlots * HelpSlotBytes <= HelpPageRegion.size);

// The slots may lie in the same WorkBuffer that showPage hands to drawCmpToScreen. Their text is
// read after that call and again for later pages, so the region has to survive it.
static char (*helpPage())[HelpSlotBytes] {
    if (WorkBuffer) return reinterpret_cast<char(*)[HelpSlotBytes]>(workRegion(HelpPageRegion));
    return LocalPage;
}

// Shows the pages from slot `first` on; false when the player left, true for the next page.
static bool showPage(char slots[HelpSlots][HelpSlotBytes], int first, int n) {
    // A topic of 40 lines gives the pages 0-16, 17-33 and 34-39. One of 18 lines fits a single
    // page, although a page with more to follow holds 17.
    bool last = helpLastPage(first, n);
    const MenuScreen& look = last ? HelpPageScreen : HelpMoreScreen;
    char path[64];
    std::snprintf(path, sizeof path, "\\golf\\data\\menus\\%s", look.backdrop);
    menuForgetPointer();
    showScreen(ScreenArray);
    drawCmpToScreen(WorkBuffer, path);
    int end = last ? n : first + HelpPageLines;
    int y = 64;
    for (int i = first; i < end; i++) {
        drawHelpLine(52, y, slots[i]);
        // The title is set off by 5 extra pixels: the first page has its lines at 64, 85, 101, a
        // later page at 64, 80, 96.
        y += i == 0 ? 21 : 16;
    }
    fadeIn(MenuPalette);
    menuShowPointer();
    const MenuArea& exitButton = look.areas[0];
    for (;;) {
        menuIdleStep();
        int hit = pressedArea(look.areas, look.count);
        if (ButtonState == 2 || KeyState[SC_ESC] || hit == 0) {
            toggleButtonLook(exitButton);
            return false;
        }
        if (!last && (hit == 1 || KeyState[SC_DOWN])) {
            // The page fades itself out here because the next showPage follows directly; when the
            // player leaves, showHelp does the hiding and fading.
            toggleButtonLook(look.areas[1]);
            menuHidePointer();
            fadeOut(MenuPalette);
            return true;
        }
    }
}

int showHelp(const char* title, HelpOver over) {
    const bool overView = over == HELP_OVER_VIEW;
    const uint8_t* under = overView ? GamePalette : MenuPalette;
    stopCdAudio();
    menuHidePointer();
    fadeOut(under);
    // The view shows through the page's backdrop in its own colours.
    if (overView) menuTakesViewColours();
    bool inFile = false;
    if (!saveScreen(inFile)) {
        // Nothing could keep the screen: it stays as it was, faded in again.
        fadeIn(under);
        if (!overView) menuShowPointer();
        return -1;
    }
    HelpKeys.open = true;
    // Stays -1 when the file or the topic is missing; the restoring below runs all the same.
    int result = -1;
    char plain[80], full[80];
    std::snprintf(plain, sizeof plain, "%s\\golf\\data\\menus\\golf.hlp", DriveString);
    const char* chosen = editionPath(plain, full, sizeof full);
    if (DosFile* f = dosOpen(chosen, "r")) {
        requireIntactDiscFile(chosen);
        HelpSource src{f, nullptr, 0, 0};
        char(*slots)[HelpSlotBytes] = helpPage();
        int n = readHelpTopic(src, title, slots);
        dosClose(f);
        if (n > 0) {
            result = 0;
            int first = 0;
            while (showPage(slots, first, n)) first += HelpPageLines;
        }
    }
    menuHidePointer();
    fadeOut(MenuPalette);
    menuForgetPointer();
    restoreScreen(inFile);
    if (!overView) menuShowPointer();
    fadeIn(under);
    stopCdAudio();
    HelpKeys.open = false;
    return result;
}

// The button's pixels come back as they were: a second pressed look would leave its border
// in colour 46 (8-12 and 62 go to 46, and 46 stays).
void menuHelpButton(const MenuArea& button, TextId title) {
    static uint8_t saved[16384];
    int w = button.width, h = button.height;
    // The rectangle must lie wholly on the display and fit the buffer; a 72 by 40 button takes
    // 2880 bytes. Otherwise the second pressed look is the fallback.
    bool keep = w > 0 && h > 0 && w * h <= int(sizeof saved) && button.x >= 0 && button.y >= 0 &&
                button.x + w <= ScreenWidth && button.y + h <= ScreenHeight;
    // Hidden before the pixels are read, or the pointer would be saved as part of the button.
    menuHidePointer();
    if (keep)
        for (int r = 0; r < h; r++)
            readRun(uint32_t((button.y + r) * ScreenWidth + button.x), saved + r * w, w);
    pressButtonLook(button);
    showHelp(gameText(title));
    if (!keep) {
        pressButtonLook(button);
        return;
    }
    menuHidePointer();
    for (int r = 0; r < h; r++)
        writeRun(uint32_t((button.y + r) * ScreenWidth + button.x), saved + r * w, w);
    menuShowPointer();
}
