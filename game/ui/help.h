// The paged help screens fed from golf.hlp.
#pragma once

#include "game/base/texts.h"

#include <cstddef>
#include <cstdint>

constexpr int HelpSlots = 70; // slot 0 the title line, 1-69 the text
constexpr int HelpSlotBytes = 72;
constexpr int HelpShownColumns = 45;
constexpr int HelpLineRead = 74; // a read takes up to 73 characters
constexpr int HelpTitleColumns = 58;
constexpr int HelpSaveBytes = 257024;
constexpr int HelpOnePageLines = 18;
constexpr int HelpPageLines = 17;

// The lines of golf.hlp as the game reads them: from an open text file, or from memory
// (fuzzing); each read as fgets with room for 73 characters, so a longer line comes in parts.
struct DosFile;
struct HelpSource {
    DosFile* file;
    const uint8_t* data;
    size_t size, pos;
};
// The next line (NUL-terminated, line end kept); false at the end.
bool readHelpLine(HelpSource& src, char line[HelpLineRead]);

// Whether a line "@..." names the topic: both taken as 58 characters, every character below
// 32 (or past the end) a blank.
bool helpTitleMatches(const char* line, const char* title);

// Finds the topic and reads it into the slots (the "@" line in slot 0, text lines cut at
// column 45, at most 69, up to a line beginning with "!"). The number of lines n (title
// included), or -1 when there is no such topic.
int readHelpTopic(HelpSource& src, const char* title, char slots[HelpSlots][HelpSlotBytes]);

// The pages of a topic of n lines: the first line of each page and whether it is the last.
inline bool helpLastPage(int first, int n) {
    return n <= HelpOnePageLines || first + HelpPageLines >= n;
}

// One line at (x, y): 12-pixel cells, the large font's glyphs and the accent glyphs;
// a line beginning with "!" draws nothing.
void drawHelpLine(int x, int y, const char* slot);
// The accent glyph of a code page 437 character (0-25) and its width, or -1.
int accentGlyph(uint8_t c, int* width);

// What the help is drawn over: a menu screen (its palette is MenuPalette and the menu pointer
// comes back), or the hole view of the shot screen (GamePalette, the caller's own pointer).
enum HelpOver { HELP_OVER_MENU, HELP_OVER_VIEW };

// Shows the topic (the screen saved before and restored after). 0 after a topic was shown,
// -1 when the file or the topic is missing or the screen could not be saved.
int showHelp(const char* title, HelpOver over = HELP_OVER_MENU);


// F1 and "?" open the topic of the screen that is up, on any screen.
struct HelpKeysRec {
    TextId screenTitle; // the open menu screen's topic (TEXT_NONE: none)
    bool open;               // a help page is up: the keys open nothing more
    bool f1Held;
};
extern HelpKeysRec HelpKeys;
// F1 went down or "?" was typed since the last look; everything else typed is dropped.
bool helpKeyPressed();
// On a menu screen's idle step: the screen's topic when a help key was pressed.
void menuHelpKeys();
void resetHelpKeys();

// The help button of a screen that stays open: pressed look, the topic, pressed look again.
struct MenuArea;
void menuHelpButton(const MenuArea& button, TextId title);

// Faults for tests: no memory for the save block, screen.swp not creatable.
struct HelpFaultsRec {
    bool noSaveBlock;
};
extern HelpFaultsRec HelpFaults;
// Frees nothing: the save block stays; the faults back to none (tests).
void resetHelpFaults();
