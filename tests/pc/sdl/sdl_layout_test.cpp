// Placing the display in the window and mapping window points back to display pixels.
#include "pc/sdl/sdl_layout.h"

#include "pc/internal.h"

#include <gtest/gtest.h>

namespace {

// With the flag set, 400 lines become 640 * 3 / 4 = 480. A 480-line picture is 4:3 already and
// must not grow again.
TEST(SdlLayout, PresentSizeStretches400LinesOnlyFor43) {
    int w, h;
    pcSdlPresentSize(640, 400, false, &w, &h);
    EXPECT_EQ(h, 400);
    pcSdlPresentSize(640, 400, true, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    pcSdlPresentSize(640, 480, true, &w, &h);
    EXPECT_EQ(h, 480);
}

// The tighter side decides: 1920 / 640 gives 3 but 1040 / 400 only 2, so the scale is 2. It never
// falls below 1, even on a 600 x 300 desktop, and a configured scale other than 0 is taken as it
// is, even when too large to fit.
TEST(SdlLayout, FitScaleIsTheLargestIntegerThatFits) {
    struct Case {
        int desktopW, desktopH, presentW, presentH, configured, scale;
    } cases[] = {
        {1920, 1040, 640, 400, 0, 2}, {1920, 1200, 640, 400, 0, 3}, {1366, 740, 640, 400, 0, 1},
        {3840, 2100, 640, 480, 0, 4}, {600, 300, 640, 400, 0, 1},   {1920, 1040, 640, 400, 5, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pcSdlFitScale(c.desktopW, c.desktopH, c.presentW, c.presentH, c.configured),
                  c.scale)
            << c.desktopW << "x" << c.desktopH << " configured " << c.configured;
}

// In 1920 x 1080 the scale is 2, which leaves 640 x 280 over, so the picture starts at 320, 140.
// One column less than 1280 drops the scale to 1, and the odd border (1279 - 640) / 2 rounds down
// to 319. An output smaller than the picture cannot use a whole scale: 600 x 100 allows a quarter,
// 160 x 100, starting at x = 220.
TEST(SdlLayout, PlaceCentresTheLargestIntegerScale) {
    struct Case {
        int outW, outH, presentW, presentH;
        PcSdlRect shown;
    } cases[] = {
        {640, 400, 640, 400, {0, 0, 640, 400}},        {1280, 800, 640, 400, {0, 0, 1280, 800}},
        {1920, 1080, 640, 400, {320, 140, 1280, 800}}, {1920, 1080, 640, 480, {320, 60, 1280, 960}},
        {1279, 800, 640, 400, {319, 200, 640, 400}},   {1280, 480, 640, 400, {320, 40, 640, 400}},
        {320, 200, 640, 400, {0, 0, 320, 200}},  // smaller than the display: in proportion
        {400, 400, 640, 400, {0, 75, 400, 250}}, // letterboxed
        {600, 100, 640, 400, {220, 0, 160, 100}},
    };
    for (const Case& c : cases) {
        PcSdlRect r = pcSdlPlace(c.outW, c.outH, c.presentW, c.presentH, PC_SCALE_INTEGER);
        EXPECT_EQ(r.x, c.shown.x) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.y, c.shown.y) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.w, c.shown.w) << c.outW << "x" << c.outH;
        EXPECT_EQ(r.h, c.shown.h) << c.outW << "x" << c.outH;
    }
}

// A 1600 x 1000 display in full screen: integer steps leave 36 % of it unused.
TEST(SdlLayout, FitAndStretchFillTheOutput) {
    // Fit keeps the picture's shape and fills the tighter side: a height of 1000 gives 1000 * 640
    // / 480 = 1333 columns, and the bar is (1600 - 1333) / 2 = 133. Stretch takes the whole output
    // whatever its shape.
    struct Case {
        int outW, outH, presentW, presentH, scaling;
        PcSdlRect shown;
    } cases[] = {
        {1600, 1000, 640, 400, PC_SCALE_INTEGER, {160, 100, 1280, 800}},
        {1600, 1000, 640, 400, PC_SCALE_FIT, {0, 0, 1600, 1000}},
        {1600, 1000, 640, 480, PC_SCALE_FIT, {133, 0, 1333, 1000}}, // 4:3 with side bars
        {1920, 1080, 640, 480, PC_SCALE_FIT, {240, 0, 1440, 1080}},
        {1920, 1080, 640, 480, PC_SCALE_STRETCH, {0, 0, 1920, 1080}},
        {1000, 1000, 640, 400, PC_SCALE_FIT, {0, 187, 1000, 625}},
        {320, 200, 640, 400, PC_SCALE_STRETCH, {0, 0, 320, 200}},
    };
    for (const Case& c : cases) {
        PcSdlRect r = pcSdlPlace(c.outW, c.outH, c.presentW, c.presentH, c.scaling);
        EXPECT_EQ(r.x, c.shown.x) << c.outW << "x" << c.outH << " scaling " << c.scaling;
        EXPECT_EQ(r.y, c.shown.y) << c.outW << "x" << c.outH << " scaling " << c.scaling;
        EXPECT_EQ(r.w, c.shown.w) << c.outW << "x" << c.outH << " scaling " << c.scaling;
        EXPECT_EQ(r.h, c.shown.h) << c.outW << "x" << c.outH << " scaling " << c.scaling;
    }
}

// Each factor is the shown size divided by the frame size, rounded down but at least 1. The axes
// are separate: 2560 / 640 gives 4 across while 1600 / 480 gives 3 down.
TEST(SdlLayout, SharpFactorsAreTheWholeStepsInside) {
    struct Case {
        PcSdlRect shown;
        int frameW, frameH, fx, fy;
    } cases[] = {
        {{0, 0, 1600, 1000}, 640, 400, 2, 2}, {{0, 0, 1333, 1000}, 640, 400, 2, 2},
        {{0, 0, 1440, 1080}, 640, 400, 2, 2}, {{0, 0, 1920, 1440}, 640, 400, 3, 3},
        {{0, 0, 640, 480}, 640, 400, 1, 1},   {{0, 0, 320, 200}, 640, 400, 1, 1},
        {{0, 0, 2560, 1600}, 640, 480, 4, 3},
    };
    for (const Case& c : cases) {
        int fx, fy;
        pcSdlSharpFactors(c.shown, c.frameW, c.frameH, &fx, &fy);
        EXPECT_EQ(fx, c.fx) << c.shown.w << "x" << c.shown.h;
        EXPECT_EQ(fy, c.fy) << c.shown.w << "x" << c.shown.h;
    }
}

// The picture's origin is taken off first, then the point is scaled and rounded down: x = (1000 -
// 320) * 640 / 1280 = 340 and y = (500 - 140) * 400 / 800 = 180. With 400 lines shown over 480
// rows, row 5 gives 5 * 400 / 480 = 4 and row 6 exactly 5.
TEST(SdlLayout, ToSpaceGivesThePixelUnderThePoint) {
    struct Case {
        PcSdlRect shown;
        // The space need not have the frame's size: with 200 rows over an 800-row picture, outY
        // 400 gives 100.
        int spaceW, spaceH, outX, outY, x, y;
    } cases[] = {
        // 640 x 400 at scale 2, centred in 1920 x 1080
        {{320, 140, 1280, 800}, 640, 400, 320, 140, 0, 0},
        {{320, 140, 1280, 800}, 640, 400, 321, 141, 0, 0},
        {{320, 140, 1280, 800}, 640, 400, 322, 143, 1, 1},
        {{320, 140, 1280, 800}, 640, 400, 1000, 500, 340, 180},
        {{320, 140, 1280, 800}, 640, 400, 1599, 939, 639, 399},
        // the borders clamp to the nearest edge
        {{320, 140, 1280, 800}, 640, 400, 319, 139, 0, 0},
        {{320, 140, 1280, 800}, 640, 400, 1600, 940, 639, 399},
        {{320, 140, 1280, 800}, 640, 400, -40, 2000, 0, 399},
        // 4:3: 400 lines over 480 rows
        {{0, 0, 640, 480}, 640, 400, 0, 5, 0, 4},
        {{0, 0, 640, 480}, 640, 400, 0, 6, 0, 5},
        {{0, 0, 640, 480}, 640, 400, 639, 479, 639, 399},
        // the text screen's 8 x 8 cells in a 640 x 400 picture at scale 2
        {{0, 0, 1280, 800}, 640, 200, 640, 400, 320, 100},
        {{0, 0, 1280, 800}, 640, 200, 1279, 799, 639, 199},
    };
    for (const Case& c : cases) {
        int x, y;
        // Points in the borders must still give a valid pixel, so the results stay within 0 and
        // spaceW - 1 or spaceH - 1; x = -40 gives 0 and y = 2000 gives 399.
        pcSdlToSpace(c.shown, c.outX, c.outY, c.spaceW, c.spaceH, &x, &y);
        EXPECT_EQ(x, c.x) << c.outX << "," << c.outY;
        EXPECT_EQ(y, c.y) << c.outX << "," << c.outY;
    }
}

} // namespace
