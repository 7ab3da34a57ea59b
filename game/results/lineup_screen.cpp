/*
 * Runs the screen on which golfers are picked for a format before play. Rules gives each format
 * its layout and smallest field, and the tables of results_areas.h give the look. runLineUp
 * empties the format's line-up, sorts the candidates by name and then loops: read the pointer and
 * keys, change the LineUpView or the line-up, redraw what changed. Exits with a button go through
 * leave, which settles the tournament length and the one-club bags. The functions outside the
 * namespace hold the rules for starting, adding, removing and pairing.
 */
#include "game/results/lineup_screen.h"

#include "game/base/game_formats.h"
#include "game/base/input.h"
#include "game/graphics/palette.h"
#include "game/graphics/pointer.h"
#include "game/results/format_state.h"
#include "game/results/results_areas.h"
#include "game/roster/player_order.h"
#include "game/roster/roster.h"
#include "game/ui/help.h"
#include "game/ui/list_keys.h"
#include "game/ui/menu_draw.h"
#include "game/ui/menu_state.h"

#include <cstdio>
#include <cstring>

namespace {

// Selects the number of rows, the height of the track and the meaning of the areas from A_EXTRA
// on.
enum Layout { SINGLES, TOURNAMENT, ONE_CLUB, PAIRS };

// The line-up and start screens are the format's (game_formats).
struct LineUpRule {
    int format, minCount;
    Layout layout;
};

// minCount is the fewest golfers that may start. For the pairs formats 2 means one pair;
// lineUpMayStart also asks for an even count.
const LineUpRule Rules[15] = {
    {GF_MEDAL, 1, SINGLES},
    {GF_MATCH, 2, SINGLES},
    {GF_STABLEFORD, 1, SINGLES},
    {GF_SKINS, 2, SINGLES},
    {GF_TOURNAMENT, 1, TOURNAMENT},
    {GF_ONE_CLUB, 1, ONE_CLUB},
    {GF_GREENSOME_MEDAL, 2, PAIRS},
    {GF_GREENSOME_MATCH, 2, PAIRS},
    {GF_GREENSOME_STABLEFORD, 2, PAIRS},
    {GF_FOURBALL_MEDAL, 2, PAIRS},
    {GF_FOURBALL_MATCH, 2, PAIRS},
    {GF_FOURBALL_STABLEFORD, 2, PAIRS},
    {GF_FOURSOMES_MEDAL, 2, PAIRS},
    {GF_FOURSOMES_MATCH, 2, PAIRS},
    {GF_FOURSOMES_STABLEFORD, 2, PAIRS},
};

// The screen number is not in Rules but comes from the format's row, so both tables must agree on
// it. Null means that the screen is not a line-up.
const LineUpRule* ruleOf(int screen) {
    for (const LineUpRule& r : Rules)
        if (formatRow(r.format).lineUpScreen == screen) return &r;
    return nullptr;
}

const MenuScreen* lookOf(int screen) {
    for (const LineUpScreen& s : LineUpScreens)
        if (s.screen == screen) return s.look;
    return nullptr;
}

// Indexed like the 16 bytes of clubsCarried: a set byte at place 11 means 7I.
const char* const OneClubNames[16] = {"DR", "2W", "3W", "4W", "5W", "1I", "2I", "3I",
                                      "4I", "5I", "6I", "7I", "8I", "9I", "PW", "SW"};
constexpr int SevenIron = 11;

// Areas of the layouts.
constexpr int A_BACK = 0, A_ROW = 1, A_CANDIDATE = 5, A_START = 11, A_CAND_UP = 13,
              A_CAND_TRACK = 14, A_CAND_DOWN = 15, A_REMOVE = 16, A_TOGGLE = 17, A_HMCM = 21,
              A_UP = 26, A_DOWN = 27, A_TRACK = 28, A_PLAYERS = 29, A_OPTIONS = 30, A_EXTRA = 31;

// State of the open screen. candidateFirst and lineUpFirst are the first visible rows of the two
// lists. selected is an index into the line-up, not a row; with pairs it and lineUpFirst are even,
// the index of a pair's first member. length runs from 1 to 3.
struct LineUpView {
    const LineUpRule* rule;
    const MenuScreen* look;
    LineUp* group;
    uint8_t candidates[GolferCount];
    int candidateFirst, lineUpFirst, selected, length;

    bool pairs() const { return rule->layout == PAIRS; }
    int rows() const { return rule->layout == TOURNAMENT ? 3 : pairs() ? 2 : 4; }
    int trackHeight() const { return rule->layout == TOURNAMENT ? 48 : pairs() ? 24 : 72; }
    int helpArea() const { return look->count - 1; }
    int listed() const { return HumanCount + ComputerCount; }
    const MenuArea& area(int i) const { return look->areas[i]; }
    int count() const { return lineUpCount(*group); }
    // Member shown on line-up row r (pairs: the shown pair's two), or -1.
    int memberAt(int r) const {
        int m = lineUpFirst + r;
        return m < count() ? m : -1;
    }
};

// The lower bound is applied last and wins when the bounds cross: clampTo(5, 0, -2) gives 0.
int clampTo(int v, int lo, int hi) {
    if (v > hi) v = hi;
    return v < lo ? lo : v;
}

void drawCandidates(LineUpView& v) {
    for (int k = 0; k < 5; k++) {
        int at = v.candidateFirst + k;
        const MenuArea& row = v.area(A_CANDIDATE + k);
        // Rows past the end are blanked, so nothing of an earlier scroll position stays in them.
        if (at >= v.listed()) {
            fieldText(row, 63, 5, 4, "");
            menuText(v.area(A_HMCM + k), 36, 2, 4, "  ");
            continue;
        }
        int g = v.candidates[at];
        fieldText(row, 63, 5, 4, golfer(g).name());
        menuText(v.area(A_HMCM + k), 36, 2, 4, isComputer(g) ? "CM" : "HM");
        if (lineUpHas(*v.group, uint8_t(g))) markArea(row, 33);
    }
    drawScrollThumb(v.area(A_CAND_TRACK), v.candidateFirst, v.listed(), 5);
}

void drawClubField(LineUpView& v, int r) {
    int m = v.memberAt(r);
    const char* text = "";
    if (m >= 0) {
        const uint8_t* bag = golfer(v.group->members[m]).clubsCarried();
        // Only the first carried club is shown; on this screen a bag holds just one.
        for (int c = 0; c < 16; c++)
            if (bag[c]) {
                text = OneClubNames[c];
                break;
            }
    }
    fieldText(v.area(A_EXTRA + r), 63, 5, 4, text);
}

void drawPairLabel(LineUpView& v) {
    char text[32];
    // Rounded up, so a golfer still without a partner counts as a pair: with 5 golfers and
    // lineUpFirst at 2 the text is "2 of 3".
    int pairsCount = (v.count() + 1) / 2;
    std::snprintf(text, sizeof text, "%d of %d", v.lineUpFirst / 2 + 1, pairsCount);
    fieldText(v.area(A_EXTRA), 62, 4, 5, text);
}

void drawLineUpThumb(LineUpView& v) {
    if (v.pairs())
        drawScrollThumb(v.area(A_TRACK), v.lineUpFirst / 2, (v.count() + 1) / 2, 1);
    else
        drawScrollThumb(v.area(A_TRACK), v.lineUpFirst, v.count(), v.rows());
}

void drawLineUp(LineUpView& v) {
    for (int r = 0; r < v.rows(); r++) {
        int m = v.memberAt(r);
        const MenuArea& row = v.area(A_ROW + r);
        const MenuArea& toggle = v.area(A_TOGGLE + r);
        if (m < 0) {
            fieldText(row, 63, 5, 4, "");
            menuText(toggle, 36, 2, 4, "  ");
        } else {
            const PlayerRecord& g = golfer(v.group->members[m]);
            fieldText(row, 63, 5, 4, g.name());
            // Two blanks, opaque over the whole glyph height, then the mark.
            menuText(toggle, 36, 2, 4, "  ");
            if (g.has(PF_PLAYS_ON_COURSE)) menuText(toggle, 36, 2, 4, "dis");
            // With pairs, both members are marked: indexes 2 and 3 both give 2, the selected
            // value.
            bool marked = v.pairs() ? (m & ~1) == v.selected : m == v.selected;
            if (marked) markArea(row, 33);
        }
        if (v.rule->layout == ONE_CLUB) drawClubField(v, r);
    }
    drawLineUpThumb(v);
    if (v.pairs()) drawPairLabel(v);
}

void drawLength(LineUpView& v) {
    char text[32];
    // Lengths 1, 2 and 3 stand for 18, 36 and 72 holes; the third does not follow 18 times the
    // length, so it has its own case.
    if (v.length == 3)
        std::snprintf(text, sizeof text, "    %d ", 72);
    else
        std::snprintf(text, sizeof text, "   %d ", 18 * v.length);
    fieldText(v.area(A_EXTRA), 63, 0, 4, text);
}

// Every exit: the tournament's rounds from its length, the one-club bags back unless started.
int leave(LineUpView& v, int button, int next, bool started) {
    if (v.rule->layout == TOURNAMENT) {
        // Indexed by length: 1 gives 1 round, 2 gives 2 and 3 gives 4, in step with the 18, 36 and
        // 72 holes of drawLength.
        static const uint8_t Rounds[4] = {1, 1, 2, 4};
        FormatState.roundsInTournament = Rounds[clampTo(v.length, 1, 3)];
    }
    // runLineUp put the roster aside before it cut the bags to one club. A start keeps those bags;
    // going back, or on to players or options, returns the saved roster.
    if (v.rule->layout == ONE_CLUB && !started) restoreSavedRoster();
    toggleButtonLook(v.area(button));
    return fadeOutMenuScreen(next);
}

} // namespace

bool isLineUpScreen(int screen) {
    return ruleOf(screen) != nullptr;
}

int lineUpFormat(int screen) {
    const LineUpRule* r = ruleOf(screen);
    return r ? r->format : 0;
}

int lineUpStartScreen(int screen) {
    const LineUpRule* r = ruleOf(screen);
    return r ? formatRow(r->format).startScreen : 0;
}

// The count must lie between the format's minimum and LineUpMax, and be even for pairs: 3 golfers
// may start a medal but not a four-ball.
bool lineUpMayStart(int screen, int count) {
    const LineUpRule* r = ruleOf(screen);
    if (!r || count < r->minCount || count > LineUpMax) return false;
    return r->layout != PAIRS || count % 2 == 0;
}

// Keeps PF_PLAYS_ON_COURSE equal within each pair. A human in either place sets it for both; in a
// pair of two computers the second copies the first. With 5 members only the pairs 0-1 and 2-3 are
// handled, and the last waits for a partner.
void applyPairRule(LineUp& group) {
    int n = lineUpCount(group);
    for (int i = 0; 2 * i + 1 < n; i++) {
        PlayerRecord& a = golfer(group.members[2 * i]);
        PlayerRecord& b = golfer(group.members[2 * i + 1]);
        if (!isComputer(group.members[2 * i]) || !isComputer(group.members[2 * i + 1])) {
            a.setFlag(PF_PLAYS_ON_COURSE, true);
            b.setFlag(PF_PLAYS_ON_COURSE, true);
        }
        b.setFlag(PF_PLAYS_ON_COURSE, a.has(PF_PLAYS_ON_COURSE));
    }
}

// Refuses an index out of range, a full line-up and a golfer already in it, and then leaves the
// line-up unchanged. The new golfer goes to the end.
bool addToLineUp(LineUp& group, int player) {
    int n = lineUpCount(group);
    if (player < 0 || player >= GolferCount || n >= LineUpMax) return false;
    if (lineUpHas(group, uint8_t(player))) return false;
    group.members[n] = uint8_t(player);
    group.count = uint8_t(n + 1);
    return true;
}

void removeFromLineUp(LineUp& group, int at, bool pairs) {
    int n = lineUpCount(group);
    if (at < 0 || at >= n) return;
    int from = at, taken = 1;
    // A pair goes as a whole, whichever member was meant: with 5 members, 3 gives from 2 and taken
    // 2, and the fifth moves to place 2. For 4, the one without a partner, only one is taken.
    if (pairs) {
        from = at & ~1;
        taken = from + 1 < n ? 2 : 1;
    }
    for (int i = from; i + taken < n; i++) group.members[i] = group.members[i + taken];
    group.count = uint8_t(n - taken);
}

int runLineUp(int screen) {
    static LineUpView v;
    // The view is static, so it is reset here; nothing of an earlier visit carries over.
    v = LineUpView{};
    v.rule = ruleOf(screen);
    v.look = lookOf(screen);
    if (!v.rule || !v.look) return 0;
    v.group = lineUpOf(v.rule->format);
    // Each visit starts with an empty line-up, also on the way back from the players or options
    // screens.
    v.group->count = 0;
    v.length = 1;
    if (v.rule->layout == ONE_CLUB) {
        // Must come before the bags are overwritten, since leave restores from this copy.
        putRosterAside();
        for (int p = 0; p < GolferCount; p++) {
            uint8_t* bag = golfer(p).clubsCarried();
            std::memset(bag, 0, 16);
            bag[SevenIron] = 1;
        }
    }
    controlDefaults();
    pairCountries();
    for (int p = 0; p < GolferCount; p++) v.candidates[p] = uint8_t(p);
    sortPlayers(v.candidates, GolferCount, compareByName);

    openMenuScreen(*v.look);
    drawCandidates(v);
    drawLineUp(v);
    if (v.rule->layout == TOURNAMENT) drawLength(v);
    fadeInMenuScreen();
    for (;;) {
        menuIdleStep();
        // Remembered so that the end of the loop redraws a list only when its first row has moved.
        int oldCandidate = v.candidateFirst, oldFirst = v.lineUpFirst;
        // Tracks follow the pointer while the button is held.
        if (pointerInRect(v.area(A_CAND_TRACK)) == 1)
            v.candidateFirst =
                clampTo((10 * PointerY - 1800) / (1000 / v.listed()), 0, HumanCount + 59);
        if (pointerInRect(v.area(A_TRACK)) == 1 && v.count() > 0) {
            if (v.pairs())
                v.lineUpFirst =
                    clampTo((10 * PointerY - 1800) / (1000 / v.count()), 0, v.count() - 1) & ~1;
            else if (v.count() > 3)
                v.lineUpFirst = clampTo((PointerY - 180) * (v.count() - 3) / v.trackHeight(), 0,
                                        v.count() - v.rows());
        }
        // Paging goes to one list at a time, the one that listNearerPointer picks.
        if (listNearerPointer(v.area(A_ROW), v.area(A_CANDIDATE)) == 1) {
            v.candidateFirst = pageListFirst(v.candidateFirst, v.listed(), 5);
        } else if (v.count() > 0) {
            // An odd count is rounded up, 5 to 6, so that the last golfer without a partner can
            // still be paged to as a pair.
            int listedRows = v.pairs() ? (v.count() + 1) & ~1 : v.count();
            v.lineUpFirst = pageListFirst(v.lineUpFirst, listedRows, v.rows());
        }
        int hit = pressedArea(*v.look);
        int n = v.count();
        if (hit == A_BACK) return leave(v, hit, popMenu(), false);
        if (hit == A_PLAYERS || hit == A_OPTIONS) {
            // Leaves this screen on the menu stack, from which a later popMenu can return to it.
            pushMenu(screen);
            return leave(v, hit, hit == A_PLAYERS ? 2 : 12, false);
        }
        // When the count does not allow a start, no branch below matches either, and the button
        // does nothing.
        if (hit == A_START && lineUpMayStart(screen, n)) {
            if (v.rule->format == GF_MEDAL) FormatState.quickPractice = 0;
            pushMenu(screen);
            return leave(v, hit, formatRow(v.rule->format).startScreen, true);
        }
        if (hit == v.helpArea()) {
            menuHelpButton(v.area(hit), v.look->helpTitle);
        } else if (hit >= A_CANDIDATE && hit < A_CANDIDATE + 5) {
            int at = v.candidateFirst + hit - A_CANDIDATE;
            // A golfer already listed is refused by addToLineUp, so a second click on the name
            // changes nothing.
            if (at < v.listed() && addToLineUp(*v.group, v.candidates[at])) {
                if (v.pairs()) {
                    applyPairRule(*v.group);
                    // Scrolls to the pair just added to: the fifth golfer gives (3 - 1) * 2 = 4.
                    v.lineUpFirst = ((v.count() + 1) / 2 - 1) * 2;
                } else if (v.count() > v.rows()) {
                    v.lineUpFirst = v.count() - v.rows();
                }
                markArea(v.area(hit), 33);
                drawLineUp(v);
            }
        } else if (hit >= A_ROW && hit < A_ROW + v.rows()) {
            int m = v.memberAt(hit - A_ROW);
            if (m >= 0) {
                v.selected = v.pairs() ? m & ~1 : m;
                drawLineUp(v);
            }
        } else if (hit == A_REMOVE && n > 0) {
            // The clamp keeps the index inside the line-up. Both lists are redrawn afterwards,
            // since the mark on the removed candidate has to go as well.
            removeFromLineUp(*v.group, clampTo(v.selected, 0, n - 1), v.pairs());
            v.lineUpFirst = 0;
            v.selected = 0;
            drawLineUp(v);
            drawCandidates(v);
        } else if (hit >= A_TOGGLE && hit < A_TOGGLE + v.rows()) {
            // With pairs either box acts on the pair's first member, because applyPairRule copies
            // the flag from the first to the second and would undo a change to the second alone.
            // Only computer players can be toggled.
            int m = v.pairs() ? v.memberAt(0) : v.memberAt(hit - A_TOGGLE);
            if (m >= 0 && isComputer(v.group->members[m])) {
                PlayerRecord& g = golfer(v.group->members[m]);
                g.setFlag(PF_PLAYS_ON_COURSE, !g.has(PF_PLAYS_ON_COURSE));
                if (v.pairs()) applyPairRule(*v.group);
                drawLineUp(v);
            }
        } else if (hit == A_CAND_UP) {
            v.candidateFirst = clampTo(v.candidateFirst - 1, 0, HumanCount + 59);
        } else if (hit == A_CAND_DOWN) {
            v.candidateFirst = clampTo(v.candidateFirst + 1, 0, HumanCount + 59);
        } else if (hit == A_UP || hit == A_DOWN) {
            // The last first row: with 5 golfers in pairs it is 4, the start of the third pair.
            // For the other layouts it is count less rows, which is negative for a short list and
            // then taken as 0.
            int step = v.pairs() ? 2 : 1, last = v.pairs() ? ((n + 1) / 2 - 1) * 2 : n - v.rows();
            v.lineUpFirst =
                clampTo(v.lineUpFirst + (hit == A_UP ? -step : step), 0, last < 0 ? 0 : last);
        } else if (v.rule->layout == TOURNAMENT && (hit == 32 || hit == 33)) {
            v.length = clampTo(v.length + (hit == 32 ? 1 : -1), 1, 3);
            drawLength(v);
        } else if (v.rule->layout == ONE_CLUB && hit >= A_EXTRA && hit < A_EXTRA + 4) {
            int m = v.memberAt(hit - A_EXTRA);
            if (m >= 0 && !isComputer(v.group->members[m])) {
                uint8_t* bag = golfer(v.group->members[m]).clubsCarried();
                // Finds the club carried and moves on to the next, leaving exactly one in the bag:
                // 7I at 11 becomes 8I at 12, and SW at 15 wraps round to DR at 0.
                int c = 0;
                while (c < 16 && !bag[c]) c++;
                std::memset(bag, 0, 16);
                bag[(c + 1) % 16] = 1;
                drawClubField(v, hit - A_EXTRA);
            }
        }
        if (v.candidateFirst != oldCandidate) {
            // Waits for the display's retrace first, so that the list is not redrawn in the middle
            // of a frame.
            waitRetraceStart();
            drawCandidates(v);
        }
        if (v.lineUpFirst != oldFirst) drawLineUp(v);
    }
}
