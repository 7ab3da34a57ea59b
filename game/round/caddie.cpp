/*
 * Picks a club, a swing and a power from the lie, the distance and the bag. The lie selects a row
 * with a club range and swing thresholds, and the swing is fixed first because a club's reach
 * depends on it. Clubs are then tried from the shortest upward until one reaches past the pin, and
 * the power is scaled down from that club's reach.
 */
#include "game/round/caddie.h"

#include "game/base/game_formats.h"
#include "game/course/ground.h"
#include "game/flight/clubs.h"

struct CaddieRow {
    int8_t low, high;            // club range, longest first
    int8_t full, threeQ, longCh; // swing thresholds in yards
};

// By the caddie's lie column: rough, path, woods/water, waterside, green, outergreen,
// fairways, tees, bunkers; then any other lie.
static const CaddieRow CaddieRows[14] = {
    {3, 14, 80, 45, 20},  {7, 14, 70, 37, 17},  {9, 14, 60, 30, 13}, {16, 16, 90, 50, 25},
    {16, 16, 90, 50, 25}, {1, 14, 90, 50, 25},  {1, 14, 90, 50, 25}, {1, 14, 90, 50, 25},
    {0, 14, 90, 50, 25},  {0, 14, 90, 50, 25},  {2, 15, 60, 40, 20}, {13, 15, 50, 33, 16},
    {15, 15, 40, 25, 12}, {12, 14, 90, 50, 25},
};

int clubYards(int club) {
    return club >= 0 && club < ClubCount ? ClubYards[club] : 0;
}

// Lies 3 and 4 both give column 2, and lies outside 1..14 give column 13.
static int caddieColumn(int32_t lie) {
    if (lie >= 1 && lie <= 3) return lie - 1;
    if (lie >= 4 && lie <= 14) return lie - 2;
    return 13;
}

int32_t caddieReach(int club, int lieColumn, int swingType) {
    const SwingRecord& s =
        SwingTable[swingType < FullSwing || swingType > Putt ? FullSwing : swingType];
    const int col = lieColumn < 0 || lieColumn > 12 ? 2 : lieColumn;
    // The factor 36 turns yards into inches. With 100 yards and all three percentages at 100 the
    // result is 360000, which is 3600 inches x 100.
    return ((clubYards(club) * ClubTable[club][col] * 36 * s.powerPercent) / 100 * s.loftPercent) /
           100;
}

CaddieAdvice caddieAdvice(const uint8_t* bag, int32_t lie, int32_t inches, int32_t yards,
                          int format) {
    const int column = caddieColumn(lie);
    const CaddieRow& row = CaddieRows[column];
    int low = row.low, high = row.high;
    int carried = 0, firstCarried = -1, lastCarried = -1;
    for (int c = 0; c < 16; c++)
        if (bag[c]) {
            carried++;
            if (firstCarried < 0) firstCarried = c;
            lastCarried = c;
        }
    // A bag of 1 to 12 clubs replaces the lie's range by the carried one; club 16 is not counted.
    if (carried < 13 && carried > 0) low = firstCarried, high = lastCarried;
    if (format == GF_ONE_CLUB) low = 1, high = 15;

    CaddieAdvice a = {low, 0, 21 * 65536};
    // At the long-chip threshold itself the caddie takes the long chip.
    if (yards >= row.full)
        a.swingType = FullSwing;
    else if (yards > row.threeQ)
        a.swingType = ThreeQuarterSwing;
    else if (yards >= row.longCh)
        a.swingType = LongChip;
    else
        a.swingType = ShortChip;
    if (column == 4 || column == 5) a.swingType = Putt;

    // The same scale as caddieReach, inches x 100, so the two compare directly.
    const int32_t target = inches * 100;
    const int clubColumn = clubLieColumn(lie);
    int32_t reach = 0, bestReach = -1;
    int best = -1;
    bool found = false;
    for (int c = high; c >= low; c--) {
        if (c < 0 || c >= ClubCount || !bag[c]) continue;
        reach = caddieReach(c, clubColumn, a.swingType);
        if (reach > bestReach) bestReach = reach, best = c;
        if (reach > target) {
            a.club = c;
            found = true;
            break;
        }
    }
    // When nothing reaches, low stays the choice if it is carried; otherwise the club with the
    // greatest reach is taken.
    if (!found && !(low >= 0 && low < ClubCount && bag[low]) && best >= 0) a.club = best;
    if (reach < 1) reach = 1;
    if (reach > target) {
        // For a distance of 0 or more, target is below reach here and q runs from 1 to 20; a
        // target at half the reach gives 11.
        const int32_t q = target * 20 / reach + 1;
        a.power = q * 65536;
        if (a.swingType >= LongChip) {
            // The additions pile up as q falls: at q = 10 the first three apply and raise the
            // power by 7/32, to about 12.2.
            if (q < 20) a.power += q * 2048;
            if (q <= 15) a.power += q * 4096;
            if (q <= 10) a.power += q * 8192;
            if (q <= 5) a.power += q * 16384;
        }
    }
    return a;
}
