// The team event screen (1 and 4) and the country screen (13).
#include "game/base/input.h"
#include "game/base/texts.h"
#include "game/graphics/pointer.h"
#include "game/graphics/sprite.h"
#include "game/menus/flags.h"
#include "game/menus/menus.h"
#include "game/results/format_state.h"
#include "game/roster/roster.h"
#include "game/roster/team_table.h"
#include "game/sound/cd_audio.h"
#include "game/ui/help.h"
#include "game/ui/list_keys.h"
#include "game/ui/menu_areas.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"

#include <cstdio>

namespace {

// What the screen is looking at: one match, perhaps one picked slot, and the top rows of the two
// lists. The drawing functions only read it; placeGolfer and the loop in runTeamScreen change it.
struct TeamView {
    int match;    // 0-15
    int selected; // golfer slot 0-3, or -1
    int humanFirst, computerFirst;
};

const MenuScreen& TS = TeamScreen;

// Returns a reference into TeamTable, so assigning to the result puts a golfer into the match.
uint8_t& slotGolfer(int match, int slot) {
    return TeamTable.groups[match].members[slot];
}

void drawMatchLabel(const MenuArea& area, int match, uint8_t bg, int y) {
    char text[32];
    std::snprintf(text, sizeof text, gameText(TEXT_MATCH_NUMBER), match + 1);
    fieldText(area, bg, 5, y, text);
}

void drawSwitches(const TeamView& v) {
    for (int k = 0; k < 4; k++) {
        const MenuArea& sw = TS.areas[33 + k];
        // The inside is blanked first, leaving a 3-pixel border, so that nothing of the earlier
        // state shows under the icon or the mark.
        fillRect(sw.x + 3, sw.y + 3, sw.x + sw.width - 4, sw.y + sw.height - 4, 63);
        if (golfer(slotGolfer(v.match, k)).has(PF_PLAYS_ON_COURSE)) {
            if (MenuImages.displayIcon) {
                menuHidePointer();
                drawPicture(MenuImages.displayIcon, sw.x + 1, sw.y, 25, 24, 0);
                menuShowPointer();
            }
        } else {
            markArea(sw, 33);
        }
    }
}

void drawMatch(const TeamView& v) {
    for (int k = 0; k < 4; k++)
        fieldText(TS.areas[26 + k], 36, 5, 4, golfer(slotGolfer(v.match, k)).name());
    if (v.selected >= 0) markArea(TS.areas[26 + v.selected], 33);
    drawMatchLabel(TS.areas[30], v.match, 36, 5);
    // One member stands for each pair: slot 1 for slots 0 and 1, slot 2 for slots 2 and 3.
    showFlag(TS.areas[20], golfer(slotGolfer(v.match, 1)).country());
    showFlag(TS.areas[21], golfer(slotGolfer(v.match, 2)).country());
    drawSwitches(v);
}

// -1 stands for a row past the last human; drawLists leaves it blank and the click handling
// ignores it.
int humanAt(const TeamView& v, int row) {
    int at = v.humanFirst + row;
    return at < HumanCount ? SortedHumans[at] : -1;
}

int computerAt(const TeamView& v, int row) {
    // Computer golfers start at index 10. The row is not checked here, so computerFirst has to be
    // within its limit already: at 59 the five rows are golfers 69 to 73.
    return 10 + v.computerFirst + row;
}

void drawLists(const TeamView& v) {
    for (int k = 0; k < 5; k++) {
        int h = humanAt(v, k), c = computerAt(v, k);
        fieldText(TS.areas[4 + k], 63, 5, 4, h >= 0 ? golfer(h).name() : "");
        if (h >= 0 && golfer(h).teamMark()) markArea(TS.areas[4 + k], 33);
        fieldText(TS.areas[12 + k], 63, 5, 4, golfer(c).name());
        if (golfer(c).teamMark()) markArea(TS.areas[12 + k], 33);
    }
    drawScrollThumb(TS.areas[11], v.humanFirst, HumanCount, 5);
    drawScrollThumb(TS.areas[19], v.computerFirst, ComputerCount, 5);
}

// The golfer put into the selected slot, in place of the one there.
void placeGolfer(TeamView& v, int g) {
    PlayerRecord& incoming = golfer(g);
    // A marked golfer is already taken and a free record holds nobody, so both are refused, with
    // the slot still selected. This keeps a golfer from being placed in two slots.
    if (incoming.teamMark() != 0 || incoming.isFree()) return;
    uint8_t& slot = slotGolfer(v.match, v.selected);
    // Taken before the slot is overwritten, because the number in the slot is what leads to the
    // record of the golfer being replaced.
    PlayerRecord& old = golfer(slot);
    old.teamMark() = TM_FREE;
    incoming.teamMark() = TM_BY_PLAYER;
    // The newcomer plays for the country of the golfer he replaces, so the two members of a side
    // stay under one flag.
    incoming.country() = old.country();
    slot = uint8_t(g);
    // Cleared before drawing, because drawMatch would otherwise mark the slot again.
    v.selected = -1;
    drawLists(v);
    drawMatch(v);
}

// Used by the back button and on the way to the players or options as well as for starting the
// cup: each of these exits sets the cup back to round 1, first play, wave and group 0.
int leaveTeam(const MenuArea& button, int next) {
    FormatState.startHole = 1;
    TeamTable.cupRound = 1;
    FormatState.cupPlays = 1;
    FormatState.cupWave = FormatState.cupGroup = 0;
    FormatState.continuingGame = 0;
    return leaveMenuScreen(button, next);
}

} // namespace

// Serves two menu numbers: `screen` is pushed when another screen is opened, so that the way back
// leads to the same one. Marks and course flags are set anew on each entry, before
// defaultTeamTable runs: humans free and with the flag on, computers marked and with it off.
int runTeamScreen(int screen) {
    for (int p = 0; p < GolferCount; p++) {
        PlayerRecord& r = golfer(p);
        r.teamMark() = isComputer(p) ? TM_BY_DEFAULT : TM_FREE;
        r.setFlag(PF_PLAYS_ON_COURSE, !isComputer(p));
    }
    defaultTeamTable();
    TeamView v{0, -1, 0, 0};
    openMenuScreen(TS);
    drawMatch(v);
    drawLists(v);
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        MenuMusicCounter--;
        int oldHuman = v.humanFirst, oldComputer = v.computerFirst;
        // The tracks follow the pointer for as long as the button is held.
        if (pointerInRect(TS.areas[11]) == 1 && HumanCount > 4)
            v.humanFirst = scrollFirstAt(TS.areas[11], PointerY, HumanCount, 5);
        if (pointerInRect(TS.areas[19]) == 1)
            v.computerFirst = scrollFirstAt(TS.areas[19], PointerY, ComputerCount, 5);
        if (listNearerPointer(TS.areas[4], TS.areas[12]) == 0)
            v.humanFirst = pageListFirst(v.humanFirst, HumanCount, 5);
        else
            v.computerFirst = pageListFirst(v.computerFirst, ComputerCount, 5);
        int hit = pressedArea(TS);
        if (hit == 0) return leaveTeam(TS.areas[0], popMenu());
        if (hit == 1 || hit == 2 || hit == 3) {
            pushMenu(screen);
            static const int Next[] = {0, MENU_PLAYERS, MENU_START_TEAM_CUP, MENU_OPTIONS};
            return leaveTeam(TS.areas[hit], Next[hit]);
        }
        if (hit >= 26 && hit <= 29 && HumanCount >= 1) {
            if (v.selected < 0) {
                v.selected = hit - 26;
                markArea(TS.areas[hit], 33);
            } else {
                // Colour 36 is the background drawMatch gives these fields, so marking with it
                // wipes the highlight. The selected slot is wiped, whichever of the four was
                // clicked.
                markArea(TS.areas[26 + v.selected], 36);
                v.selected = -1;
                drawMatch(v);
            }
        } else if (hit >= 4 && hit <= 8 && v.selected >= 0) {
            if (humanAt(v, hit - 4) >= 0) placeGolfer(v, humanAt(v, hit - 4));
        } else if (hit >= 12 && hit <= 16 && v.selected >= 0) {
            placeGolfer(v, computerAt(v, hit - 12));
        } else if (hit >= 33 && hit <= 36) {
            int g = slotGolfer(v.match, hit - 33);
            // Only computer golfers can be switched; humans keep the flag they were given on
            // entry.
            if (isComputer(g)) {
                golfer(g).setFlag(PF_PLAYS_ON_COURSE, !golfer(g).has(PF_PLAYS_ON_COURSE));
                drawSwitches(v);
            }
        } else if ((hit == 31 && v.match > 0) || (hit == 32 && v.match < CupGroupCount - 1)) {
            // The selection carries over: with slot 2 picked, drawMatch marks slot 2 of the new
            // match.
            v.match += hit == 31 ? -1 : 1;
            drawMatch(v);
        } else if (hit == 9) {
            v.humanFirst = clampFirst(v.humanFirst - 1, HumanCount - 5);
        } else if (hit == 10) {
            v.humanFirst = clampFirst(v.humanFirst + 1, HumanCount - 5);
        } else if (hit == 17) {
            v.computerFirst = clampFirst(v.computerFirst - 1, 59);
        } else if (hit == 18) {
            v.computerFirst = clampFirst(v.computerFirst + 1, 59);
        } else if (hit == 37) {
            menuHelpButton(TS.areas[37], TS.helpTitle);
        }
        // One redraw serves the tracks, the paging and the arrows. The wait after it limits how
        // fast a list runs while its track is held.
        if (v.humanFirst != oldHuman || v.computerFirst != oldComputer) {
            waitRetraceStart();
            drawLists(v);
            waitMs(140);
        }
    }
}

namespace {

const MenuScreen& CS = CountryScreen;
// Length of one slider step in tenths of a pixel, which keeps the fraction in an integer: 3120 /
// 60 = 52, or 5.2 pixels.
constexpr int SliderTenths = 10 * 312 / (69 - 10 + 1);

void drawSlider(int first) {
    const MenuArea& s = CS.areas[16];
    // The division by 10 comes after the multiplication, so rounding does not add up: first = 10
    // puts the thumb 52 pixels in, where whole steps of 5 would give 50. The thumb itself is 5
    // pixels wide.
    int x0 = s.x + first * SliderTenths / 10, x1 = x0 + SliderTenths / 10;
    fillRect(s.x, s.y, x0 - 1, s.y + 7, 35);
    fillRect(x0, s.y, x1 - 1, s.y + 7, 1);
    fillRect(x1, s.y, s.x + s.width - 1, s.y + 7, 35);
}

void drawStrip(int first) {
    for (int k = 0; k < FlagStripPlaces; k++) drawStripFlag(CS.areas[1 + k], k, first);
    drawSlider(first);
}

int sideCountry(int match, int side) {
    return golfer(TeamTable.groups[match].members[side ? 3 : 1]).country();
}

void drawSides(int match) {
    drawMatchLabel(CS.areas[11], match, 36, 5);
    showFlag(CS.areas[12], sideCountry(match, 0));
    showFlag(CS.areas[13], sideCountry(match, 1));
}

} // namespace

// A picked country is written straight into the golfers' records, so the back button keeps it. The
// match, the strip position and the picked side are local and start afresh on each visit.
int runCountryScreen() {
    int match = 0, first = 0, selected = -1;
    openMenuScreen(CS);
    loadFlagStrip(0);
    drawStrip(first);
    drawSides(match);
    frameArea(CS.areas[12], 38);
    frameArea(CS.areas[13], 38);
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        MenuMusicCounter--;
        int oldFirst = first;
        if (pointerInRect(CS.areas[16]) == 1) {
            // Turns the pointer's x into the first country of the strip, 5.3 pixels to a country:
            // x = 270 gives (2700 - 1640) / 53 = 20.
            first = clampFirst((10 * PointerX - 1640) / 53, StripLastFirst);
            // The slider can jump over many countries, so the strip is loaded whole; the arrows
            // move by one and only shift it.
            if (first != oldFirst) loadFlagStrip(first);
        }
        int hit = pressedArea(CS);
        if (hit == 0) return leaveMenuScreen(CS.areas[0], popMenu());
        if (hit == 14 && first > 0) {
            first--;
            shiftFlagStrip(first, SHIFT_LEFT);
        } else if (hit == 15 && first < StripLastFirst) {
            first++;
            // The flag coming in on the right is the tenth of the strip: going from 4 to 5 brings
            // in country 14. On the left it is `first` itself.
            shiftFlagStrip(first + 9, SHIFT_RIGHT);
        } else if (hit == 12 || hit == 13) {
            if (selected < 0) {
                selected = hit - 12;
                frameArea(CS.areas[hit], 40);
            } else {
                // The highlight goes from the side that had it, whichever side was clicked.
                frameArea(CS.areas[12 + selected], 38);
                selected = -1;
            }
        } else if (hit >= 1 && hit <= 10 && selected >= 0) {
            int country = first + hit - 1;
            // A taken country is refused and the side stays picked, so another flag can be clicked
            // at once.
            if (!countryTaken(country)) {
                LineUp& m = TeamTable.groups[match];
                // Side 0 is members 0 and 1, side 1 members 2 and 3. Both get the country, since
                // the flags are read from one member of each pair.
                int a = selected ? 2 : 0;
                golfer(m.members[a]).country() = uint8_t(country);
                golfer(m.members[a + 1]).country() = uint8_t(country);
                showFlag(CS.areas[12 + selected], country);
                frameArea(CS.areas[12 + selected], 38);
                selected = -1;
                // A pick leaves `first` as it was, so the redraw at the end of the loop would not
                // run for it.
                drawStrip(first);
            }
        } else if ((hit == 19 && match > 0) || (hit == 20 && match < CupGroupCount - 1)) {
            if (selected >= 0) frameArea(CS.areas[12 + selected], 38); // a side of this match
            selected = -1;
            match += hit == 19 ? -1 : 1;
            drawSides(match);
        } else if (hit == 21) {
            menuHelpButton(CS.areas[21], CS.helpTitle);
        }
        if (first != oldFirst) drawStrip(first);
    }
}
