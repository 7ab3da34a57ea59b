// The numbers behind the meters, the club panel, the golfer's pose and the zoom map.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "game/course/hole.h"
#include "game/flight/clubs.h"
#include "game/shot/club_panel.h"
#include "game/shot/golfer.h"
#include "game/shot/golfer_anim_table.h"
#include "game/shot/meters.h"
#include "game/shot/zoom_map.h"

namespace {

// Power is passed around in 16.16 fixed point, with the level in the high half, so L(21) is 21 *
// 65536 = 1376256.
constexpr int32_t L(int level) {
    return level << 16;
}

TEST(SwingMeter, ZoneWidth) {
    struct Case {
        int club, lie;
        int32_t power, stance, spin, width;
    } cases[] = {
        {0, 6, L(21), 3, 8, 22},  // driver from the tee: 38 * 3 / 5
        {0, 6, L(22), 3, 8, 20},  // 38 * 0.9 = 34 -> 20
        {0, 6, L(23), 3, 8, 18},  // 38 * 0.8 = 30 -> 18
        {0, 6, L(21), 0, 8, 15},  // 38 * 0.7 = 26 -> 15
        {0, 6, L(21), 3, 19, 19}, // 38 * (1 - 11/75) = 32 -> 19
    };
    for (const Case& c : cases) {
        const int32_t base = ClubControlTable[c.club][c.lie] * 38 / 100;
        // Each factor is applied to an already truncated width, so the order and the chop after
        // each step count. Level 22 gives 38 * 0.9 = 34.2, cut to 34, and 34 * 3 / 5 is 20.
        int32_t w = base;
        if (c.power == L(22)) w = chop(w * 0.9);
        if (c.power == L(23)) w = chop(w * 0.8);
        w = chop(w * (1 - std::abs(c.stance - 3) / 10.0));
        w = chop(w * (1 - std::abs(c.spin - 8) / 75.0));
        EXPECT_EQ(swingZoneWidth(c.club, c.lie, c.power, c.stance, c.spin), w * 3 / 5);
        // The literal widths assume a base of 38, so they hold only where the table entry is 100.
        // With another entry the formula alone is checked.
        if (ClubControlTable[c.club][c.lie] == 100) {
            EXPECT_EQ(swingZoneWidth(c.club, c.lie, c.power, c.stance, c.spin), c.width)
                << c.power << " " << c.stance << " " << c.spin;
        }
    }
}

// The zone's middle is 45, and stops from 42 to 48 keep full power. Stopping earlier inside the
// zone loses power (34 gives 84%), while stopping later gains it, up to 125% at 56, at the price
// of a lower pace. Outside the zone power falls sharply on both sides. At 60 the handicap brings
// the pace back to 7 but leaves the power at 46%.
TEST(SwingMeter, PowerAtTheFirstStop) {
    // Zone 34..56 (driver from the tee).
    struct Case {
        int stop;
        bool handicapped;
        int32_t percent; // of the power before
        int pace;
    } cases[] = {
        {45, false, 100, 7}, {42, false, 100, 7}, {48, false, 100, 7}, {33, false, 49, 7},
        {60, false, 46, 4},  {60, true, 46, 7},   {52, false, 115, 4}, {49, false, 105, 6},
        {56, false, 125, 2}, {34, false, 84, 7},  {41, false, 98, 7},  {89, false, 17, 4},
    };
    for (const Case& c : cases) {
        SwingFirstStop r = swingPowerStop(L(21), c.stop, 34, 56, c.handicapped);
        EXPECT_EQ(r.power, int32_t(int64_t(L(21)) * c.percent / 100)) << c.stop;
        EXPECT_EQ(r.returnPace, c.pace) << c.stop;
    }
}

// Inside the zone the cases fit twice the distance from 45 beyond a dead band of 3: stop 50 gives
// 2 * (5 - 3) = 4, and 56 gives 16. Outside it, r is added to 50 and the side sets the sign, so
// stop 33 with r = 7 gives -57.
TEST(SwingMeter, CurlAtTheSecondStop) {
    struct Case {
        int stop, r;
        int32_t curl; // before halving
    } cases[] = {{48, 0, 0},   {50, 0, 4},   {40, 0, -4},  {45, 0, 0}, {56, 0, 16},
                 {34, 0, -16}, {33, 7, -57}, {57, 49, 99}, {1, 0, -50}};
    for (const Case& c : cases) {
        EXPECT_EQ(swingCurlStop(c.stop, 34, 56, c.r), c.curl) << c.stop;
    }
    // The shown values after the halving: 48 -> 0, 50 -> 2, 40 -> -2.
    EXPECT_EQ(swingCurlStop(50, 34, 56, 0) / 2, 2);
    EXPECT_EQ(swingCurlStop(40, 34, 56, 0) / 2, -2);
}

// Each scale limit is tried from both sides. The powers fit k << scale times a factor that drops
// as that product grows: scale 1 with k = 38 gives 76 * 600, but k = 39 gives 78 * 409.
TEST(PuttingMeter, ScalesAndPowers) {
    struct ScaleCase {
        int32_t inches;
        int scale;
    } scales[] = {{0, 0},   {23, 0},  {24, 1},  {35, 1},  {36, 2},  {71, 2},  {72, 3},
                  {143, 3}, {144, 4}, {287, 4}, {288, 5}, {360, 5}, {575, 5}, {576, 6}};
    for (const ScaleCase& c : scales) EXPECT_EQ(puttScaleFor(c.inches), c.scale) << c.inches;
    struct PowerCase {
        int scale, k;
        int32_t power;
    } powers[] = {
        {5, 20, 640 * 218}, {0, 39, 39 * 1000},  {0, 40, 40 * 600},   {1, 38, 76 * 600},
        {1, 39, 78 * 409},  {6, 75, 4800 * 136}, {6, 76, 4864 * 136}, {3, 0, 0},
        {4, 20, 320 * 250}, {2, 50, 200 * 345},
    };
    for (const PowerCase& c : powers) EXPECT_EQ(puttPower(c.scale, c.k), c.power) << c.k;
}

TEST(ClubPanel, LimitsAndSwingTypes) {
    EXPECT_EQ(powerPercent(L(21)), 100);
    // These values fit (level - 1) * 5, so level 2 is 5% and level 21 is 100%. Zero stays at 0
    // instead of going negative.
    EXPECT_EQ(powerPercent(L(2)), 5);
    EXPECT_EQ(powerPercent(0), 0);
    EXPECT_EQ(powerLevelLimit(0), 2);
    EXPECT_EQ(powerLevelLimit(2), 2);
    EXPECT_EQ(powerLevelLimit(3), 3);
    EXPECT_EQ(powerLevelLimit(25), 21);
    // Not a plain clamp: 20 comes back as 18, although 19 is accepted as it is.
    EXPECT_EQ(spinLimit(20), 18);
    EXPECT_EQ(spinLimit(19), 19);
    EXPECT_EQ(spinLimit(0), 0);
    EXPECT_EQ(spinLimit(-3), 0);
    // A 4-iron stays on full and three-quarter swings; a 5-iron goes on to the chips.
    EXPECT_EQ(nextSwingType(8, 0), 1);
    EXPECT_EQ(nextSwingType(8, 1), 0);
    EXPECT_EQ(nextSwingType(9, 1), 2);
    EXPECT_EQ(nextSwingType(9, 2), 3);
    EXPECT_EQ(nextSwingType(9, 3), 0);
    const int32_t yards[ClubCount] = {240, 230, 220, 200, 185, 205, 195, 185, 175,
                                      165, 155, 145, 135, 125, 110, 75,  50};
    for (int c = 0; c < ClubCount; c++) EXPECT_EQ(clubYardage(c), yards[c]);
    // An index one past the listed clubs gives the last club's distance.
    EXPECT_EQ(clubYardage(17), 50);
}

// The cases follow the truncated quotient q = (bx - mx) / (by - my). With q from -1 to 1 the
// golfer faces straight up or down the screen; beyond that he faces sideways. On a level line the
// divisor is taken as 1, which avoids dividing by zero and counts as above: -10 / 1 gives
// direction 2.
TEST(Golfer, FacingDirections) {
    struct Case {
        int bx, by, mx, my, direction;
    } cases[] = {
        {300, 300, 300, 100, 1}, // straight above
        {300, 300, 400, 260, 2}, // 100 right, 40 above: q = -2
        {300, 300, 200, 240, 1}, // 100 left, 60 above: q = 1
        {300, 300, 200, 260, 3}, // 100 left, 40 above
        {300, 300, 300, 350, 4}, // below: towards the viewer
        {300, 300, 400, 320, 5}, {300, 300, 200, 320, 6}, {300, 300, 310, 300, 2}, // level: dy = 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(facingDirection(c.bx, c.by, c.mx, c.my), c.direction) << c.mx << "," << c.my;
}

// Swings 0 and 1 share the sets from 0, chips start at 3 and putts at 6, and the flag adds 12: a
// putt in direction 6 is 6 + 5 + 12 = 23. Only putts have sets of their own towards the viewer. In
// the file names, left-handers swap the "r" and "l" of the direction.
TEST(Golfer, AnimationsAndFileNames) {
    EXPECT_EQ(golferAnimationFor(1, 0, false), 0);
    EXPECT_EQ(golferAnimationFor(2, 0, false), 1);
    EXPECT_EQ(golferAnimationFor(3, 1, false), 2);
    EXPECT_EQ(golferAnimationFor(5, 0, false), 0); // swings towards the viewer: straight
    EXPECT_EQ(golferAnimationFor(2, 3, false), 4);
    EXPECT_EQ(golferAnimationFor(4, 4, false), 9);
    EXPECT_EQ(golferAnimationFor(6, 4, true), 23);
    struct Case {
        int direction, swing;
        bool female, left;
        int size;
        bool shadow;
        const char* name;
    } cases[] = {
        {1, 0, false, false, 3, false, "m_drsr03.cmp"},
        {1, 0, false, false, 3, true, "msdrsr03.cmp"},
        {3, 2, true, false, 5, true, "fschlr05.cmp"},
        {2, 2, true, true, 5, true, "fschll05.cmp"}, // the left-handed pair starts with "l"
        {1, 4, false, false, 1, true, "mspusr01.cmp"},
        {5, 4, false, false, 10, false, "m_pdrr10.cmp"},
        {6, 4, true, false, 2, false, "f_pdlr02.cmp"},
        {3, 0, false, true, 1, false, "m_drrl01.cmp"},
        {5, 0, false, false, 1, false, "m_drsr01.cmp"}, // a swing towards the viewer: "s"
    };
    for (const Case& c : cases) {
        char name[32];
        golferFileName(name, sizeof name, c.direction, c.swing, c.female, c.left, c.size, c.shadow);
        EXPECT_STREQ(name, c.name);
    }
    // The upper limit belongs to the nearer class: 2000 is still 1.
    EXPECT_EQ(golferSizeClass(2000, false), 1);
    EXPECT_EQ(golferSizeClass(2001, false), 2);
    EXPECT_EQ(golferSizeClass(1500, true), 1);
    EXPECT_EQ(golferSizeClass(13001, true), 10);
}

TEST(ZoomMap, ConversionsAndTheWindow) {
    // Hole is shared by the whole program, so it is reset before and after. A failed EXPECT does
    // not leave the test, so the last reset still runs.
    resetHole();
    Hole.zoomMapWidth = 200;
    Hole.zoomMapHeight = 320;
    Hole.zoomSpanX = 400;
    Hole.zoomOriginX = 100;
    Hole.zoomSpanY = 640;
    Hole.zoomOriginY = 40;
    // Two world units make one map pixel here: (0 + 100) * 200 / 400 = 50. World y carries 16
    // fraction bits, as does world x.
    EXPECT_EQ(zoomMapX(0), 50);
    EXPECT_EQ(zoomMapY(60 << 16), 50);
    EXPECT_EQ(zoomWorldX(50), 0);
    EXPECT_EQ(zoomWorldY(50), 60 << 16);
    int32_t l, t;
    // The window starts 67 left of and 86 above the point, then is held inside the map on all four
    // sides.
    zoomWindowFor(100, 100, &l, &t);
    EXPECT_EQ(l, 33);
    EXPECT_EQ(t, 14);
    zoomWindowFor(10, 10, &l, &t);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    zoomWindowFor(199, 319, &l, &t);
    EXPECT_EQ(l, 200 - ZoomWindowW);
    EXPECT_EQ(t, 320 - ZoomWindowH);
    // The ball-to-pin line along y (the longer axis on the map): the pointer's y fixes the point.
    const WorldPoint ball = {0, 7, 0}, pin = {0, 0, 100 << 16};
    // Pointer y is (50 + 40) / 2 = 45, which maps back to world y 50. The height is the ball's 7,
    // not a value between ball and pin.
    const WorldPoint half = placeOnPinLine(ball, pin, 0, zoomMapY(50 << 16));
    EXPECT_EQ(half.y, 50 << 16);
    EXPECT_EQ(half.height, 7);
    EXPECT_EQ(placeOnPinLine(ball, pin, 0, 0).y, 0);           // not behind the ball
    EXPECT_EQ(placeOnPinLine(ball, pin, 0, 319).y, 100 << 16); // not beyond the pin
    resetHole();
}

} // namespace
