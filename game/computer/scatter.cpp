/*
 * Blurs a chosen stroke in place: the kind picks a row of spreads, the handicap widens them, and
 * one normal draw each bends the aim and the power.
 */
#include "game/computer/scatter.h"

#include "game/computer/normal_table.h"
#include "game/flight/clubs.h"

// A normal draw has a spread of 16,384 in 16.16 units, so spread * draw / 16,384.
const ScatterRow ScatterTable[3] = {
    {15, 2, 15, 2}, // full and three-quarter swings: 0.9 degrees and 1.5 % for scratch
    {25, 3, 40, 4}, // chips
    {22, 2, 40, 3}, // putts
};
int ScatterPercent = 100;

int scatterKind(int swingType) {
    if (swingType == Putt) return ScatterPutt;
    if (swingType == LongChip || swingType == ShortChip) return ScatterChip;
    return ScatterFull;
}

void handicapScatter(ShotCandidate& b, int kind, int handicap) {
    if (kind < 0 || kind > 2) kind = ScatterFull;
    const ScatterRow& r = ScatterTable[kind];
    // Thousandths times the percent give 1/100,000: a chip at handicap 10 has 25 + 3 * 10 = 55,
    // times 100 is 5,500, or 0.055 radian.
    const int64_t aimSpread = int64_t(r.aimBase + r.aimPerHandicap * handicap) * ScatterPercent;
    const int64_t powerSpread =
        int64_t(r.powerBase + r.powerPerHandicap * handicap) * ScatterPercent;
    const int64_t turn = aimSpread * normalDraw() / 16384;    // 1/100,000 radian
    const int64_t scale = powerSpread * normalDraw() / 16384; // 1/100,000
    const int64_t x = b.aimX, y = b.aimY;
    // A small-angle turn with the cosine taken as 1; x and y are copies, so the second line still
    // works on the unturned aim.
    b.aimX = int32_t(x - y * turn / 100000);
    b.aimY = int32_t(y + x * turn / 100000);
    b.power = int32_t(b.power + int64_t(b.power) * scale / 100000);
    if (b.power < 0) b.power = 0;
}
