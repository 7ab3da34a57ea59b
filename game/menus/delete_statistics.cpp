// Delete player (11) and player statistics (9).
#include "game/base/input.h"
#include "game/base/texts.h"
#include "game/menus/menus.h"
#include "game/menus/player_screens.h"
#include "game/roster/career_write.h"
#include "game/roster/roster.h"
#include "game/ui/confirm.h"
#include "game/ui/help.h"
#include "game/ui/list_keys.h"
#include "game/ui/menu_areas.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"

#include <cstdio>

constexpr int DeleteArrowUp = 8, DeleteTrack = 10; // the arrows 8 and 9, the track 10

// `first` is a position in SortedHumans, while `selected` is a roster number, or -1 for none. The
// mark therefore stays with the player when the list scrolls. Rows past the last player get an
// empty name, which clears what stood there before.
static void drawDeleteRows(const MenuScreen& s, int first, int selected) {
    for (int k = 0; k < 7; k++) {
        int at = first + k;
        const char* name = at < HumanCount ? golfer(SortedHumans[at]).name() : "";
        fieldText(s.areas[1 + k], 63, 5, 4, name);
        if (selected >= 0 && at < HumanCount && SortedHumans[at] == selected)
            markArea(s.areas[1 + k], 33);
    }
    drawScrollThumb(s.areas[10], first, HumanCount, 7);
}

int runDeletePlayer() {
    if (HumanCount < 1) return popMenu();
    const MenuScreen& s = DeletePlayerScreen;
    int first = 0, selected = -1;
    openMenuScreen(s);
    drawDeleteRows(s, first, selected);
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        // A paging step redraws the list and starts the next turn at once, so no click is tested
        // against rows that have just moved.
        if (int paged = pageListFirst(first, HumanCount, 7); paged != first) {
            first = paged;
            drawDeleteRows(s, first, selected);
            continue;
        }
        // The buttons act on a new press; the arrows and the track also while it is held,
        // so a held arrow scrolls on.
        int hit = pressedArea(s);
        if (hit < 0 && ButtonState == 1) {
            clickScanAlways(s.areas, s.count);
            int held = clickedArea();
            if (held >= DeleteArrowUp && held <= DeleteTrack) hit = held;
        }
        if (hit == 0) return leaveMenuScreen(s.areas[0], popMenu());
        if (hit == 12) {
            menuHelpButton(s.areas[12], s.helpTitle);
            continue;
        }
        if (hit < 1 || hit > 11) continue;
        // With first 3, a hit on area 2 picks position 4 of the sorted list. A click on an empty
        // row matches none of the later cases either, so the selection stays as it was.
        if (hit <= 7 && first + hit - 1 < HumanCount) {
            selected = SortedHumans[first + hit - 1];
        } else if (hit == 8 && first > 0) {
            first--;
        } else if (hit == 9 && first < HumanCount - 7) {
            // The last allowed first row leaves seven players in view: with 10 players it is 3.
            // With seven or fewer the condition fails at once.
            first++;
        } else if (hit == 10 && HumanCount > 7) {
            first = scrollFirstAt(s.areas[10], PointerY, HumanCount, 7);
        } else if (hit == 11 && selected >= 0) {
            toggleButtonLook(s.areas[11]);
            if (!confirmQuestion(gameText(TEXT_REALLY_DELETE))) {
                toggleButtonLook(s.areas[11]);
                continue;
            }
            // Copied before the record is cleared, because writeDeletion still needs the player as
            // he was.
            const PlayerRecord gone = golfer(selected);
            clearRecord(golfer(selected));
            // The count goes down before sortHumans, and both come before the redraw, which reads
            // SortedHumans up to HumanCount.
            HumanCount--;
            sortHumans();
            writeDeletion(selected, gone);
            waitMs(70);
            toggleButtonLook(s.areas[11]);
            // The roster number now belongs to a cleared record, and the old first row may lie
            // beyond the shortened list, so both start afresh.
            selected = -1;
            first = 0;
        }
        drawDeleteRows(s, first, selected);
        waitMs(140);
        // An empty list has nothing left to choose, so the screen closes just as it does from its
        // exit area.
        if (HumanCount < 1) return leaveMenuScreen(s.areas[0], popMenu());
    }
}

// A value field: blank unless shown.
static void statField(const MenuArea& field, uint8_t bg, bool shown, long value) {
    char text[16] = "";
    if (shown) std::snprintf(text, sizeof text, "%ld", value);
    menuSmallText(field, bg, 4, 4, "  ");
    fieldSmallText(field, bg, 4, 4, text);
}

// Fills areas 9 to 21 from one record. Averages are whole-number divisions with the fraction
// dropped: 290 strokes in 4 rounds show as 72.
static void showStatistics(const MenuScreen& s, const PlayerRecord& r) {
    const MenuArea* a = s.areas;
    fieldSmallText(a[9], 35, 4, 4, r.name());
    fieldSmallText(a[10], 35, 4, 4, gameText(r.has(PF_FEMALE) ? LABEL_FEMALE : LABEL_MALE));
    fieldSmallText(a[11], 35, 4, 4, gameText(r.has(PF_LEFT_HANDED) ? LABEL_LEFT : LABEL_RIGHT));
    long rounds = r.i16(PR_ROUNDS_PLAYED), drives = r.i32(PR_DRIVES_COUNT);
    long chances = r.i32(PR_FAIRWAY_CHANCES);
    // The test appears twice because the value is worked out before statField is entered; its
    // `shown` flag alone would not prevent a division by zero.
    statField(a[12], 35, rounds > 0, rounds > 0 ? r.i32(PR_ROUND_STROKES_TOTAL) / rounds : 0);
    statField(a[13], 34, true, r.image[PR_EXTRA_STAT_81]);
    statField(a[14], 35, true, r.i16(PR_LONGEST_DRIVE));
    statField(a[15], 34, drives > 0, drives > 0 ? r.i32(PR_DRIVE_DISTANCE_TOTAL) / drives : 0);
    statField(a[16], 35, true, r.i32(PR_FAIRWAYS_HIT));
    // Multiplied by 100 before dividing, since the bare quotient would be 0 for anything below a
    // full score. 7 hits in 12 chances show as 58.
    statField(a[17], 34, chances > 0,
              chances > 0 ? long(r.i32(PR_FAIRWAYS_HIT)) * 100 / chances : 0);
    statField(a[18], 35, true, r.i16(PR_EXTRA_STAT_100));
    static const int Par[3][2] = {{PR_PAR3_STROKES, PR_PAR3_HOLES},
                                  {PR_PAR4_STROKES, PR_PAR4_HOLES},
                                  {PR_PAR5_STROKES, PR_PAR5_HOLES}};
    static const uint8_t ParBg[3] = {35, 34, 35};
    for (int k = 0; k < 3; k++) {
        long strokes = r.i32(Par[k][0]), holes = r.i16(Par[k][1]);
        // A pair without strokes or without holes leaves its field blank instead of showing an
        // average of 0.
        bool shown = strokes > 0 && holes > 0;
        statField(a[19 + k], ParBg[k], shown, shown ? strokes / holes : 0);
    }
}

// The click result lasts from one turn to the next. Rows and help set it to 255 once handled so
// that a single press acts once; the arrows leave it alone and so keep scrolling while held.
int runStatistics() {
    if (HumanCount < 1) return popMenu();
    const MenuScreen& s = StatisticsScreen;
    int first = 0;
    openMenuScreen(s);
    drawPlayerRows(s, first);
    // The first sorted player is shown on entry; the check on HumanCount above guarantees that
    // there is one.
    showStatistics(s, golfer(SortedHumans[0]));
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        if (int paged = pageListFirst(first, HumanCount, 5); paged != first) {
            first = paged;
            drawPlayerRows(s, first);
            continue;
        }
        clickScan(s);
        int hit = clickedArea();
        if (hit == 0) return leaveMenuScreen(s.areas[0], popMenu());
        if (hit >= 1 && hit <= 5) {
            if (first + hit - 1 < HumanCount)
                showStatistics(s, golfer(SortedHumans[first + hit - 1]));
            MenuClick.clickResult = 255;
        } else if (hit == 6 || hit == 7) { // repeating while held
            int old = first;
            if (hit == 6 && first > 0) first--;
            if (hit == 7 && first < HumanCount - 5) first++;
            // Redraw and delay happen only when the list moved, so an arrow held at either end
            // costs nothing.
            if (first != old) {
                drawPlayerRows(s, first);
                waitMs(140);
            }
        } else if (hit == 22) {
            menuHelpButton(s.areas[22], s.helpTitle);
            MenuClick.clickResult = 255;
        }
    }
}
