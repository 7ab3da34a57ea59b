/*
 * Shows scored boards as menu screens, waits for their buttons or for a timer, and shows the cup
 * winner's picture. showLeaderboard looks up a board's layout and runs it; the answer may be
 * another board, which is run in its turn. A run fills the shared Entries list, loads the small
 * font, draws the rows and loops until a button, a key or the timer ends it. The layout supplies
 * the area numbers, so one loop serves boards with different buttons. Row texts are made in
 * boardRowText and fitted to their columns in fitBoardCell.
 */
#include "game/results/leaderboard_screen.h"
#include "game/sound/skip_watch.h"

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/exit.h"
#include "game/base/input.h"
#include "game/base/menu_ids.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/results/format_state.h"
#include "game/results/results_areas.h"
#include "game/results/scoring.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "game/sound/sound.h"
#include "game/ui/help.h"
#include "game/ui/list_keys.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"
#include "pc/clock.h"
#include "pc/dosfile.h"
#include "pc/ports.h"

#include <cstdio>
#include <cstring>

constexpr TextId HelpPerson = HELP_STANDINGS_GOLFERS;
constexpr TextId HelpTeam = HELP_STANDINGS_PAIRS;

// Boards 9 and 11 and the others of the line-up: stop 0, go on 6, help 7.
static const BoardLayout ManLayout = {&BoardManScreen, HelpPerson, 0, 6, 7, -1, -1, -1, 0, 0, 0};
static const BoardLayout TournamentLayout = {
    &BoardMedScreen, HelpPerson, 0, 6, 7, -1, -1, -1, 0, 1, 0};
static const BoardLayout SkinsLayout = {
    &BoardSkinsScreen, HelpPerson, 0, 6, 7, -1, -1, -1, 0, 0, 0};
static const BoardLayout PointsLayout = {&BoardMatScreen, HelpPerson, 0, 6, 7, -1, -1, -1, 0, 0, 0};
static const BoardLayout SidesLayout = {&BoardMatScreen, HelpTeam, 0, 6, 7, -1, -1, -1, 0, 0, 0};
// The cup: go on 0, stop 6, the other board 7, up 8, down 9, help 10.
static const BoardLayout CupGolfersLayout = {&BoardGolferScreen, HelpPerson, 6, 0, 10, 7, 8, 9,
                                             LB_CUP_COUNTRIES,   2,          54};
// The two cup boards name each other as the other board, so the switch button goes back and forth
// between them. A limit of 22 with 10 rows shown covers 32 entries, as 54 covers 64.
static const BoardLayout CupCountriesLayout = {&BoardCountryScreen, HelpPerson, 6, 0, 10, 7, 8, 9,
                                               LB_CUP_GOLFERS,      2,          22};

// The null of the default case is what ends the loop in showLeaderboard, so BoardGoOn and
// MENU_TITLE must stay without a layout.
const BoardLayout* boardLayout(int board) {
    switch (board) {
    case LB_CUP_GOLFERS:
        return &CupGolfersLayout;
    case LB_CUP_COUNTRIES:
        return &CupCountriesLayout;
    case LB_MEDAL:
    case LB_ONE_CLUB:
        return &ManLayout;
    case LB_TOURNAMENT:
        return &TournamentLayout;
    case LB_SKINS:
        return &SkinsLayout;
    case LB_STABLEFORD:
    case LB_MATCH:
        return &PointsLayout;
    default:
        return boardListsSides(board) ? &SidesLayout : nullptr;
    }
}

static bool matchBoard(int board) {
    return board == LB_MATCH || board == LB_FOURBALL_MATCH || board == LB_FOURSOMES_MATCH ||
           board == LB_GREENSOME_MATCH;
}

void boardRowText(int board, uint8_t entry, int rank, BoardRowText& out) {
    const BoardLayout* look = boardLayout(board);
    std::snprintf(out.position, sizeof out.position, "%d", rank);
    const char* name;
    if (board == LB_CUP_COUNTRIES)
        name = CountryEntries[entry % CountryEntryCount].name;
    else if (boardListsSides(board))
        name = SideScores[entry % SideCount].name;
    else
        name = golfer(entry).name();
    // At most 13 characters of the name are kept, and a null name becomes an empty text.
    std::snprintf(out.name, sizeof out.name, "%.13s", name ? name : "");
    out.round[0] = 0;
    if (look && look->roundColumn == 1)
        std::snprintf(out.round, sizeof out.round, "%d", golfer(entry).round());
    else if (look && look->roundColumn == 2)
        std::snprintf(out.round, sizeof out.round, "%d", int(TeamTable.cupRound));
    std::snprintf(out.hole, sizeof out.hole, "%d", boardHole(board, entry));
    int score = boardScore(board, entry);
    // Match scores are kept in halves: 3 is shown as 1.5 and 4 as 2.0. With the decimal they start
    // at 5 in the column, not at 10.
    if (matchBoard(board)) {
        std::snprintf(out.score, sizeof out.score, "%.1f", score / 2.0);
        out.scoreX = 5;
    } else {
        std::snprintf(out.score, sizeof out.score, "%d", score);
        out.scoreX = board == LB_SKINS ? BoardCellMargin : 10;
    }
}

// Any colour of the hardware's table not black.
static bool displayLit() {
    // Writing 0 to port 3C7 sets the read index of the VGA colour table to its first entry; each
    // read of 3C9 then gives the next colour byte. The read stands left of the || so that it is
    // still made once a lit byte has been found.
    pcOut(0x3C7, 0);
    bool lit = false;
    for (int i = 0; i < PaletteBytes; i++) lit = pcIn(0x3C9) != 0 || lit;
    return lit;
}

// The listed golfers are on the course (a human slot or one who plays on the course): the
// hole's picture is still on the display.
static bool holePictureShown(int board) {
    // The countries board never asks for the fade. The cup golfers' board goes by the colours on
    // the display instead of by a line-up.
    if (board == LB_CUP_COUNTRIES) return false;
    if (board == LB_CUP_GOLFERS) return displayLit();
    const LineUp* group = lineUpOf(formatForBoard(board));
    if (!group) return false;
    for (int i = 0; i < lineUpCount(*group); i++) {
        int p = group->members[i];
        if (!isComputer(p) || golfer(p).has(PF_PLAYS_ON_COURSE)) return true;
    }
    return false;
}

int BoardShowMs = 0;

// Entries of the board being run, in rank order: boardEntries fills them in runBoard and drawRows
// reads them, so a switch to another board overwrites them. The highest limit, 54, plus 10 rows
// just reaches the 64 places.
static uint8_t Entries[64];

// Cuts first, then shifts. In a column 40 wide the room ends at 37: a text 12 wide meant for x 30
// would reach 42, so it moves to 25. Characters are dropped only while the text is too wide even
// from the margin, or beyond the 15 that the buffer holds.
BoardCellFit fitBoardCell(int columnWidth, int x, const char* text) {
    char shown[sizeof BoardRowText::score];
    int n = int(std::strlen(text));
    if (n > int(sizeof shown) - 1) n = int(sizeof shown) - 1;
    std::memcpy(shown, text, size_t(n));
    shown[n] = 0;
    const int room = columnWidth - BoardCellMargin;
    // smallTextWidth counts the background column after the last glyph.
    while (n > 0 && BoardCellMargin + smallTextWidth(shown) - 1 > room) shown[--n] = 0;
    const int width = n > 0 ? smallTextWidth(shown) - 1 : 0;
    if (x + width > room) x = room - width;
    if (x < BoardCellMargin) x = BoardCellMargin;
    return {x, n};
}

// Rows are 20 apart, with the first text 5 down. The end of the text goes on to clearListRowTail,
// so that a short text leaves nothing of a longer one behind when the list scrolls.
static void cell(const MenuArea& column, uint8_t background, int x, int row, const char* text) {
    BoardCellFit fit = fitBoardCell(column.width, x, text);
    char shown[sizeof BoardRowText::score];
    std::snprintf(shown, sizeof shown, "%.*s", fit.chars, text);
    int end = menuSmallText(column, background, fit.x, 5 + 20 * row, shown);
    clearListRowTail(column, background, end, row);
}

static void drawRows(int board, const BoardLayout& look, int count, int first) {
    const MenuArea* a = look.screen->areas;
    for (int r = 0; r < BoardRows && first + r < count; r++) {
        BoardRowText t;
        boardRowText(board, Entries[first + r], first + r + 1, t);
        cell(a[1], 56, 5, r, t.position);
        cell(a[2], 58, BoardCellMargin, r, t.name);
        if (look.roundColumn) cell(a[3], 35, 5, r, t.round);
        cell(a[4], 35, 5, r, t.hole);
        cell(a[5], 38, t.scoreX, r, t.score);
    }
}

// One board on screen: BoardGoOn, MENU_TITLE, or the board it switches to.
static int runBoard(int board) {
    // The board must have a layout here; showLeaderboard tests that before the call.
    const BoardLayout& look = *boardLayout(board);
    if (holePictureShown(board)) fadeOut(GamePalette);
    const int count = boardEntries(board, Entries);
    loadCmp(smallFontImage(), SmallFontImageBytes, "\\golf\\data\\graphics\\smfont.cmp");
    menuTakesViewColours();
    openMenuScreen(*look.screen);
    int first = 0;
    drawRows(board, look, count, first);
    fadeInMenuScreen();
    MenuClick.clickResult = 0; // the click that led here is not this screen's
    const MenuArea* areas = look.screen->areas;
    // Time counts from here, after the fade-in, so the fade does not shorten BoardShowMs.
    const uint64_t shownAt = pcMicros();
    startSkipWatch();
    for (;;) {
        menuIdleStep();
        if (BoardShowMs > 0) {
            if (skipPressed()) return fadeOutMenuScreen(MENU_TITLE);
            if (pcMicros() - shownAt >= uint64_t(BoardShowMs) * 1000)
                return fadeOutMenuScreen(BoardGoOn);
            // A timed board never gets to the paging and button code below.
            continue;
        }
        if (look.up >= 0) {
            // The list length passed is the limit plus the visible rows, 54 + 10 = 64 for the
            // cup's golfers, and does not depend on count.
            int paged = pageListFirst(first, look.firstLimit + BoardRows, BoardRows);
            if (paged != first) {
                first = paged;
                drawRows(board, look, count, first);
                continue;
            }
        }
        clickScan(*look.screen);
        const int hit = clickedArea();
        // Buttons that a layout lacks are -1. Negative hits stop here, so the tests below cannot
        // match them.
        if (hit < 0) continue;
        if (hit == look.stop) return leaveMenuScreen(areas[hit], MENU_TITLE);
        if (hit == look.goOn) return leaveMenuScreen(areas[hit], BoardGoOn);
        if (hit == look.other) return leaveMenuScreen(areas[hit], look.otherBoard);
        if (hit == look.help) {
            menuHelpButton(areas[hit], look.helpTitle);
            MenuClick.clickResult = 255;
        } else if (hit == look.up || hit == look.down) {
            // Held down, the list goes on moving.
            int next = first + (hit == look.up ? -1 : 1);
            // A step past either end is dropped without a redraw or a wait.
            if (next < 0 || next > look.firstLimit) continue;
            first = next;
            drawRows(board, look, count, first);
            // Paces a held button to about seven rows a second at most.
            waitMs(140);
        }
    }
}

int showLeaderboard(int board) {
    // A number without a layout comes straight back as the answer.
    int answer = board;
    while (boardLayout(answer)) answer = runBoard(answer);
    stopCdAudio();
    return answer;
}

void showCupWinner() {
    static const char* const picture = "\\golf\\data\\menus\\pccup.cmp";
    char full[160];
    std::snprintf(full, sizeof full, "%s%s", DriveString, picture);
    // Opened only to test that the picture is there: a missing file ends the program with a
    // message before anything is loaded.
    DosFile* f = dosOpen(full, "rb");
    if (!f) fatalExit("error loading backdrop\n");
    dosClose(f);
    // The picture, then its colours 64..255; the menus' own colours below them.
    loadCmp(ScreenArray, 256000 + 192 * 3, picture);
    loadPalette(MenuPalette, "\\golf\\data\\menus\\menu.pal", 0, 64);
    // The 576 colour bytes lie right behind the 256000 bytes of the picture and go in from byte
    // 192, just after the 64 menu colours.
    std::memcpy(MenuPalette + 64 * 3, ScreenArray + 256000, 192 * 3);
    // The colours go black before the picture is put up, so it is not seen in the old ones and
    // appears only with the fade-in.
    blackPalette();
    menuForgetPointer();
    showScreen(ScreenArray);
    fadeIn(MenuPalette);
    if (SoundCard != 0 && CommentaryOn)
        spoolSample("CONGRATS.U8");
    else
        waitMs(5000);
    fadeOut(MenuPalette);
}
