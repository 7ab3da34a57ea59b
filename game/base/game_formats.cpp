/*
 * Holds one constant row per game format and answers questions about a format from it. Lookups by
 * id go through formatRow, which turns an id outside 1..26 into row 0, so callers need no range
 * check first. Lookups the other way, from a board or start screen to a format, scan upwards from
 * row 1 and return the first match, or 0. A row's position is its id, so the rows must stay in the
 * order of the GameFormat values; a row inserted in the middle would shift the answers for those
 * behind it.
 */
#include "game/base/game_formats.h"

#include "game/base/menu_ids.h"
#include "pc/crand.h"

namespace {

using F = FormatFamily;
using S = FormatSides;
using L = FormatLauncher;
using O = PlayOrder;

// A chipping distance per draw: 32768 / 6 rounded up, so draws give 0..5.
constexpr int ChipDrawStep = 5462;

} // namespace

// clang-format off
const FormatRow FormatTable[FormatCount + 1] = {
    // name, family, sides, line-up screen, start screen, board, launcher, order of play,
    // line-up slot, saved, practice
    {"unknown", F::None, S::Singles, 0, 0, 0, L::None, O::Farthest, NoLineUpSlot, false, false},
    {"team cup", F::TeamCup, S::Singles, 0, MENU_START_TEAM_CUP, LB_CUP_GOLFERS, L::TeamCup, O::Farthest, NoLineUpSlot, true, false},
    {"practice hole", F::Practice, S::Singles, 0, MENU_START_PRACTICE_HOLE, 0, L::Practice, O::Farthest, 0, false, true},
    {"medal", F::Medal, S::Singles, MENU_LINEUP_MEDAL, MENU_START_MEDAL, LB_MEDAL, L::FormatRound, O::Farthest, 1, true, false},
    {"tournament", F::Tournament, S::Singles, 22, 21, LB_TOURNAMENT, L::Tournament, O::Farthest, 4, true, false},
    {"one club and putter", F::OneClub, S::Singles, 24, 23, LB_ONE_CLUB, L::OneClub, O::Farthest, 3, true, false},
    {"four-ball medal", F::Medal, S::FourBall, 25, 26, LB_FOURBALL_MEDAL, L::FormatRound, O::Farthest, 5, true, false},
    {"foursomes medal", F::Medal, S::Foursomes, 27, 28, LB_FOURSOMES_MEDAL, L::FormatRound, O::Alternate, 6, true, false},
    {"Stableford", F::Stableford, S::Singles, 29, 30, LB_STABLEFORD, L::FormatRound, O::Farthest, 2, true, false},
    {"four-ball Stableford", F::Stableford, S::FourBall, 31, 32, LB_FOURBALL_STABLEFORD, L::FormatRound, O::Farthest, 10, true, false},
    {"foursomes Stableford", F::Stableford, S::Foursomes, 33, 34, LB_FOURSOMES_STABLEFORD, L::FormatRound, O::Alternate, 11, true, false},
    {"match play", F::Match, S::Singles, 35, 36, LB_MATCH, L::FormatRound, O::Farthest, 14, true, false},
    {"four-ball match play", F::Match, S::FourBall, 37, 38, LB_FOURBALL_MATCH, L::FormatRound, O::Farthest, 12, true, false},
    {"foursomes match play", F::Match, S::Foursomes, 39, 40, LB_FOURSOMES_MATCH, L::FormatRound, O::Alternate, 13, true, false},
    {"greensome medal", F::Medal, S::Greensome, 41, 42, LB_GREENSOME_MEDAL, L::FormatRound, O::Greensome, 7, true, false},
    {"greensome Stableford", F::Stableford, S::Greensome, 43, 44, LB_GREENSOME_STABLEFORD, L::FormatRound, O::Greensome, 8, true, false},
    {"greensome match play", F::Match, S::Greensome, 45, 46, LB_GREENSOME_MATCH, L::FormatRound, O::Greensome, 9, true, false},
    {"approach practice", F::Practice, S::Singles, 0, 47, 0, L::Practice, O::Farthest, 0, false, true},
    {"chipping 50 ft", F::Practice, S::Singles, 0, 48, 0, L::Practice, O::Farthest, 0, false, true},
    {"chipping 75 ft", F::Practice, S::Singles, 0, 49, 0, L::Practice, O::Farthest, 0, false, true},
    {"chipping 100 ft", F::Practice, S::Singles, 0, 50, 0, L::Practice, O::Farthest, 0, false, true},
    {"chipping 125 ft", F::Practice, S::Singles, 0, 51, 0, L::Practice, O::Farthest, 0, false, true},
    {"chipping 150 ft", F::Practice, S::Singles, 0, 52, 0, L::Practice, O::Farthest, 0, false, true},
    {"chipping 175 ft", F::Practice, S::Singles, 0, 53, 0, L::Practice, O::Farthest, 0, false, true},
    {"chipping practice", F::Practice, S::Singles, 0, 54, 0, L::Practice, O::Farthest, 0, false, true},
    {"driving range", F::Practice, S::Singles, 0, 55, 0, L::Practice, O::Farthest, 0, false, true},
    {"skins", F::Skins, S::Singles, 56, 57, LB_SKINS, L::Skins, O::Farthest, 15, true, false},
};
// clang-format on

bool isKnownFormat(int format) {
    // FormatCount is itself the last id, skins, so the upper bound is inclusive.
    return format >= GF_TEAM_CUP && format <= FormatCount;
}

const FormatRow& formatRow(int format) {
    // An unknown id reads as singles with no screens, no board, not saved and not practice.
    return FormatTable[isKnownFormat(format) ? format : GF_NONE];
}

bool isPracticeFormat(int format) {
    return formatRow(format).practice;
}
bool hasFormatLineUp(int format) {
    return formatRow(format).lineUpScreen != 0;
}
bool isSavedFormat(int format) {
    return formatRow(format).saved;
}
bool isPairsFormat(int format) {
    return isKnownFormat(format) && formatRow(format).sides != FormatSides::Singles;
}
bool isSinglesFormat(int format) {
    const FormatRow& f = formatRow(format);
    // Row 0 is also Singles and not practice, so without the isKnownFormat test an id such as 0 or
    // 99 would pass as a singles format.
    return isKnownFormat(format) && !f.practice && f.sides == FormatSides::Singles;
}
bool isChippingFormat(int format) {
    // Relies on the six distances having consecutive ids. The random chipping format, 24, lies
    // just outside and gives false.
    return format >= GF_CHIP_50 && format <= GF_CHIP_175;
}

int boardForFormat(int format) {
    return formatRow(format).board;
}

int formatForBoard(int board) {
    // The practice rows use 0 for having no board, so a search for 0 would wrongly return one of
    // them.
    if (board == 0) return GF_NONE;
    // A row has space for one board and the team cup's holds the golfers' board, so its second
    // board is matched by hand.
    if (board == LB_CUP_COUNTRIES) return GF_TEAM_CUP;
    for (int f = GF_TEAM_CUP; f <= FormatCount; f++)
        if (FormatTable[f].board == board) return f;
    return GF_NONE;
}

int formatOfScreen(int screen) {
    // Only start screens are compared: the skins row is found by 57, not by its line-up screen 56.
    for (int f = GF_TEAM_CUP; f <= FormatCount; f++)
        if (FormatTable[f].startScreen == screen) return f;
    return GF_NONE;
}

int randomChipFormat() {
    // crtRand gives 0..32767. A draw of 16384 / 5462 is 2, so format 20, 100 ft; the top draw
    // gives 5, so format 23. With a divisor of 5461 the top draws would give 6 and return the
    // random format's own id, 24.
    return GF_CHIP_50 + crtRand() / ChipDrawStep;
}
