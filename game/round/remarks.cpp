/*
 * Turns a stroke's numbers into a line of text or the name of a spoken sample. resultLine and
 * strokeRemark work down a list of tests in which the first match wins, so the order of the tests
 * is part of the rule. Nothing is stored between calls, but strokeRemark can advance the shared
 * random sequence.
 */
#include "game/round/remarks.h"
#include "game/base/texts.h"

#include "game/base/game_formats.h"
#include "game/course/ground.h"
#include "game/flight/clubs.h"
#include "pc/crand.h"

#include <cstdio>

void resultLine(char* out, size_t size, int32_t inches, int club, bool holedOut, bool outOfPlay) {
    if (outOfPlay) {
        if (size) out[0] = 0;
        return;
    }
    // Remainders are dropped: 71 inches read as 1 yard, and 100 inches with the putter as 8 feet.
    // Below 36 inches even a putt is given in inches.
    if (holedOut)
        std::snprintf(out, size, "%s", gameText(TEXT_LAST_SHOT_HOLED));
    else if (inches < 36)
        inches == 1 ? std::snprintf(out, size, "%s", gameText(TEXT_LAST_SHOT_INCH))
                    : std::snprintf(out, size, gameText(TEXT_LAST_SHOT_INCHES), int(inches));
    else if (club == ClubPutter)
        std::snprintf(out, size, gameText(TEXT_LAST_SHOT_FEET), int(inches / 12));
    else if (inches / 36 == 1)
        std::snprintf(out, size, "%s", gameText(TEXT_LAST_SHOT_YARD));
    else
        std::snprintf(out, size, gameText(TEXT_LAST_SHOT_YARDS), int(inches / 36));
}

const char* strokeRemark(int32_t ys, int32_t fp, int32_t lie, int32_t curl, int swingType) {
    // Comes before the curl tests, so a stroke of 290 yards onto this fairway gets this remark
    // even with a curl of 40.
    if (ys > 280 && lie == GT_FAIRWAY1) return "ballmile.u8";
    if (curl < -35) return "ahook.u8";
    if (curl > 35) return "aslice.u8";
    if (lie == GT_BUNKER1) return "insandto.u8";
    if (lie == GT_WOODS) return "inwoods.u8";
    if (lie == GT_BUNKER2 || lie == GT_BUNKER3) return "sand.u8";
    // Only strokes of 241 to 280 yards with a curl from -35 to 35 get here, as the tests above
    // took the rest.
    if (lie == GT_FAIRWAY1 && ys > 240) {
        static const char* const Praise[4] = {"ilikeit.u8", "beaushot.u8", "gratshot.u8",
                                              "greatsht.u8"};
        return Praise[crtRand() % 4];
    }
    // A stroke that stops 5 feet from the pin gets the second remark; putts skip these rows.
    if (swingType != Putt) {
        if (fp < 3) return "greatsht.u8";
        if (fp < 6) return "gratshot.u8";
        if (fp < 9) return "beaushot.u8";
        if (fp < 12) return "ilikeit.u8";
    }
    if ((lie == GT_GREEN && ys > 100) || (ys > 200 && (lie == GT_FAIRWAY1 || lie == GT_GREEN)))
        return "cheers.u8";
    return nullptr;
}

const char* holedRemark(int d) {
    switch (d) {
    case -2:
        return "eagle.u8";
    case -1:
        return "birdy.u8";
    case 0:
        return "claps.u8";
    case 1:
        return "bogey.u8";
    case 2:
        return "bitomess.u8";
    case 3:
        return "disasthl.u8";
    default:
        return "disthole.u8";
    }
}

bool formatHasRemarks(int format) {
    return !isPracticeFormat(format);
}
