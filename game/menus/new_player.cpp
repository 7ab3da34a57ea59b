// New player (7) and edit player (10).
#include "game/base/input.h"
#include "game/base/texts.h"
#include "game/menus/menus.h"
#include "game/menus/player_screens.h"
#include "game/roster/players_file.h"
#include "game/roster/roster.h"
#include "game/ui/editors.h"
#include "game/ui/help.h"
#include "game/ui/list_keys.h"
#include "game/ui/menu_areas.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"

#include <cstdio>
#include <cstdlib>

// Area of club 0 on each screen; club c is at this number plus c. The last club of the bag has no
// button, so the loops stop at ClubCount - 1.
constexpr int NewClubArea = 7, EditClubArea = 9;

static void showNumber(const MenuArea& field, int value, int centre) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    drawCentredNumber(field, text, centre);
}

// The last club has no button and is left out of the number: a bag of 14 that includes it shows
// 13.
static void showClubCount(const MenuArea& field, const PlayerRecord& r) {
    showNumber(field, clubsCarriedCount(r) - (r.clubsCarried()[ClubCount - 1] ? 1 : 0), 20);
}

// The handicap typed into its field, lowered to the limit and shown.
static void typeHandicap(const MenuArea& field, PlayerRecord& r) {
    char text[3];
    editNumber(field, text);
    // The limit depends on the player's sex, so PF_FEMALE must be up to date first. An empty entry
    // counts as 0. The number is limited before it is narrowed to a byte.
    r.handicap() = uint8_t(limitHandicap(std::atoi(text), r.has(PF_FEMALE)));
    showNumber(field, r.handicap(), 20);
}

// Edits the new player directly in a free roster record, with no working copy. Both ways out of
// the loop count the player in HumanCount, but only area 25 calls updatePlayer first. With no free
// record the screen closes before anything is drawn.
int runNewPlayer() {
    const MenuScreen& s = NewPlayerScreen;
    int p = firstFreeHuman();
    if (p < 0) return popMenu();
    PlayerRecord& r = golfer(p);
    clearRecord(r);
    r.setFlag(PF_PLAYS_ON_COURSE, true);
    giveDefaultBag(r);
    openMenuScreen(s);
    // Areas 3 and 5 stand for male and right-handed, the starting state. Looks can only be
    // toggled, so each later change has to flip both buttons of a pair.
    toggleButtonLook(s.areas[3]);
    toggleButtonLook(s.areas[5]);
    for (int c = 0; c < ClubCount - 1; c++)
        if (r.clubsCarried()[c]) toggleButtonLook(s.areas[NewClubArea + c]);
    showClubCount(s.areas[23], r);
    showNumber(s.areas[2], 0, 20);
    fadeInMenuScreen();
    // The name is asked for before the loop starts, so the other areas respond only once this
    // first entry is finished.
    editName(s.areas[1], r.name(), 9);
    int next = -1;
    while (next < 0) {
        menuIdleStep();
        int hit = pressedArea(s);
        bool female = r.has(PF_FEMALE), left = r.has(PF_LEFT_HANDED);
        if (hit == 1) {
            editName(s.areas[1], r.name(), 10);
        } else if (hit == 2) {
            typeHandicap(s.areas[2], r);
        } else if ((hit == 3 && female) || (hit == 4 && !female)) {
            r.setFlag(PF_FEMALE, !female);
            toggleButtonLook(s.areas[3]);
            toggleButtonLook(s.areas[4]);
            // `female` still holds the value from before the change, so this is the switch to
            // male, where a handicap typed under the other limit may now be too high.
            if (female && r.handicap() > MaxHandicapMale) {
                r.handicap() = MaxHandicapMale;
                showNumber(s.areas[2], r.handicap(), 20);
            }
        } else if ((hit == 5 && left) || (hit == 6 && !left)) {
            r.setFlag(PF_LEFT_HANDED, !left);
            toggleButtonLook(s.areas[5]);
            toggleButtonLook(s.areas[6]);
        } else if (hit >= NewClubArea && hit < NewClubArea + ClubCount - 1) {
            // flipClub can refuse a change; the button and the count then stay as they are, in
            // step with the bag.
            if (flipClub(r, hit - NewClubArea)) {
                toggleButtonLook(s.areas[hit]);
                showClubCount(s.areas[23], r);
            }
        } else if (hit == 24) {
            menuHelpButton(s.areas[24], s.helpTitle);
        } else if (hit == 25) {
            updatePlayer(p);
            pressButtonLook(s.areas[25]);
            next = popMenu();
        } else if (hit == 0) {
            pressButtonLook(s.areas[0]);
            next = popMenu();
        }
    }
    HumanCount++;
    fadeOutMenuScreen(next);
    sortHumans();
    return next;
}

// Shows a player: club looks brought in line with the bag, then the texts.
static void showEditPlayer(const MenuScreen& s, PlayerRecord& r, bool shownClubs[16]) {
    for (int c = 0; c < ClubCount - 1; c++)
        if (shownClubs[c] != (r.clubsCarried()[c] != 0)) {
            toggleButtonLook(s.areas[EditClubArea + c]);
            shownClubs[c] = !shownClubs[c];
        }
    fieldSmallText(s.areas[25], 35, 4, 4, r.name());
    fieldSmallText(s.areas[26], 35, 4, 4, gameText(r.has(PF_FEMALE) ? LABEL_FEMALE : LABEL_MALE));
    fieldSmallText(s.areas[27], 35, 4, 4,
                   gameText(r.has(PF_LEFT_HANDED) ? LABEL_LEFT : LABEL_RIGHT));
    showNumber(s.areas[28], r.handicap(), 20);
    showClubCount(s.areas[29], r);
}

int runEditPlayer() {
    if (HumanCount < 1) return popMenu();
    const MenuScreen& s = EditPlayerScreen;
    int selected = SortedHumans[0], first = 0;
    // All false matches the freshly opened screen, on which no club button has been toggled yet.
    bool shownClubs[16] = {};
    openMenuScreen(s);
    drawPlayerRows(s, first);
    showEditPlayer(s, golfer(selected), shownClubs);
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        int hit = pressedArea(s);
        // Bound again on every turn, because a click on a row may have changed `selected` in the
        // turn before.
        PlayerRecord& r = golfer(selected);
        int oldFirst = first;
        // Paging takes effect before the click is handled, so a row hit in the same turn counts
        // from the new first row. oldFirst lets the one check at the end of the loop redraw for
        // keys, arrows and track alike.
        first = pageListFirst(first, HumanCount, 5);
        if (hit == 0) {
            return leaveMenuScreen(s.areas[0], popMenu());
        } else if (hit >= 1 && hit <= 5) {
            if (first + hit - 1 < HumanCount) {
                selected = SortedHumans[first + hit - 1];
                showEditPlayer(s, golfer(selected), shownClubs);
            }
        } else if (hit == 6 && first > 0) {
            first--;
        } else if (hit == 7 && first < HumanCount - 5) {
            first++;
        } else if (hit == 8 && HumanCount > 5) {
            first = scrollFirstAt(s.areas[8], PointerY, HumanCount, 5);
        } else if (hit >= EditClubArea && hit < EditClubArea + ClubCount - 1) {
            if (flipClub(r, hit - EditClubArea)) {
                // The look and its entry in shownClubs must change together, or the next player
                // shown would get the wrong buttons flipped.
                toggleButtonLook(s.areas[hit]);
                shownClubs[hit - EditClubArea] = !shownClubs[hit - EditClubArea];
                showClubCount(s.areas[29], r);
            }
        } else if (hit == 28) {
            typeHandicap(s.areas[28], r);
        } else if (hit == 30) {
            toggleButtonLook(s.areas[30]);
            // Clubs and handicap have already changed in the roster record as they were edited;
            // this button is the one place on the screen that passes the player to updatePlayer.
            updatePlayer(selected);
            waitMs(100);
            toggleButtonLook(s.areas[30]);
        } else if (hit == 31) {
            menuHelpButton(s.areas[31], s.helpTitle);
        }
        if (first != oldFirst) {
            drawPlayerRows(s, first);
            waitMs(140);
        }
    }
}
