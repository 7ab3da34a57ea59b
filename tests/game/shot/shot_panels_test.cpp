// The readout, the texts, the slope code, the golfer's pose and the resting ball, on a small
// course written by code.
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/base/config.h"
#include "game/course/composite.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/flight/clubs.h"
#include "game/results/round_state.h"
#include "game/shot/golfer.h"
#include "game/shot/panels.h"
#include "game/shot/shot_screen.h"
#include "game/shot/shot_state.h"
#include "tests/game/course/course_fixture.h"

namespace {

TEST(ShotTexts, HoleAndGolfer) {
    struct Case {
        int hole;
        int32_t inches;
        bool putter;
        int32_t best;
        const char* text;
        int language = LANGUAGE_ENGLISH;
    } cases[] = {
        {4, 36, false, 0, "Hole 4\nPar 4\n1 Yds"},
        {4, 35, false, 0, "Hole 4\nPar 4\n35 Ins"},
        {4, 10800, false, 0, "Hole 4\nPar 4\n300 Yds"},
        {4, 180, true, 0, "Hole 4\nPar 4\n15 Ft"},
        {4, 30, true, 0, "Hole 4\nPar 4\n30 Ins"},
        {19, 9000, false, 0, "Driving\nRange\nBest"},
        {19, 9000, false, 251, "Driving\nRange\nBest 251 Yds"},
        {4, 10800, false, 0, "Loch 4\nPar 4\n300 Yds", LANGUAGE_GERMAN},
        {4, 180, true, 0, "Loch 4\nPar 4\n15 Ft", LANGUAGE_GERMAN},
        {19, 9000, false, 251, "Driving\nRange\nMax 251 Yds", LANGUAGE_GERMAN},
    };
    for (const Case& c : cases) {
        Language = c.language;
        char text[64];
        holeText(text, sizeof text, c.hole, 4, c.inches, c.putter, c.best);
        EXPECT_STREQ(text, c.text);
    }
    char text[64];
    Language = LANGUAGE_ENGLISH;
    golferText(text, sizeof text, "A. Hedley", 2, 0);
    EXPECT_STREQ(text, "A. Hedley\nSHOT 2  \nDR 240Yds");
    golferText(text, sizeof text, "B", 11, 99);
    EXPECT_STREQ(text, "B\nSHOT 11 \nPT 50Yds");
    Language = LANGUAGE_GERMAN;
    golferText(text, sizeof text, "A. Hedley", 2, 0);
    EXPECT_STREQ(text, "A. Hedley\nSCHLAG 2  \nDR 240Yds");
}

// In both editions: three lines, none of them wrapped.
TEST(ShotTexts, EveryLineOfTheHoleTextFitsItsBox) {
    for (int language = 0; language < LANGUAGE_COUNT; language++) {
        Language = language;
        char range[64], hole[64];
        holeText(range, sizeof range, 19, 4, 0, false, 999);
        holeText(hole, sizeof hole, 18, 5, 9999 * 36, false, 0);
        for (const char* text : {range, hole}) {
            setHoleText(text);
            EXPECT_EQ(ShotPanels.icons[ICON_HOLE_TEXT].height, 2 + 3 * 18) << text;
        }
    }
    Language = LANGUAGE_GERMAN;
}

// The chrome every panel shares: close box top left, title bar along the rest of the top.
TEST(PanelChrome, CloseBoxTitleBarBodyAndOutside) {
    const Rect panel = {100, 50, 152, 88};
    const struct {
        int x, y, hit;
    } cases[] = {{0, 0, HIT_CLOSE},     {15, 15, HIT_CLOSE},   {16, 0, HIT_TITLE},
                 {151, 15, HIT_TITLE},  {0, 16, HIT_BODY},     {151, 87, HIT_BODY},
                 {-1, 0, HIT_OUTSIDE},  {0, -1, HIT_OUTSIDE},  {152, 0, HIT_OUTSIDE},
                 {10, 88, HIT_OUTSIDE}, {-20, 30, HIT_OUTSIDE}};
    for (const auto& c : cases) EXPECT_EQ(panelHit(panel, c.x, c.y), c.hit) << c.x << "," << c.y;
}

class Readout : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture::resetCourse();
        fixture::loadHoleMap();
        resetRoundState();
        ball = fixture::at(-1000, 100);
        ball.height = 0;
        setGolferBall(ball);
    }
    WorldPoint ball;
    std::string values(const WorldPoint& p, std::string* surface = nullptr) {
        char v[32];
        const char* s;
        readoutTexts(p, v, sizeof v, &s);
        if (surface) *surface = s;
        return v;
    }
};

TEST_F(Readout, DistanceHeightAndSurface) {
    Language = LANGUAGE_ENGLISH;
    std::string surface;
    WorldPoint p = ball;
    p.y += 100 * WORLD_UNITS_PER_YARD;
    char expect[32];
    const int yards = yardsBetween(p, ball);
    std::snprintf(expect, sizeof expect, "%3dYds\n  +0ft\n", yards);
    EXPECT_EQ(values(p, &surface), expect);
    EXPECT_EQ(surface, "Fairway");
    p.height = WORLD_UNITS_PER_YARD; // a yard up: 3 feet
    std::snprintf(expect, sizeof expect, "%3dYds\n  +3ft\n", yards);
    EXPECT_EQ(values(p), expect);
    p.height = -WORLD_UNITS_PER_YARD / 3 + 1; // not quite a foot down: 0
    std::snprintf(expect, sizeof expect, "%3dYds\n  +0ft\n", yards);
    EXPECT_EQ(values(p), expect);
    p.height = -WORLD_UNITS_PER_YARD;
    std::snprintf(expect, sizeof expect, "%3dYds\n  -3ft\n", yards);
    EXPECT_EQ(values(p), expect);
    struct Case {
        int32_t x, y;
        const char* surface;
    } cases[] = {{-1000, 21000, "Green"},   {-1000, 22500, "Green"},   {-1000, -500, "Tee"},
                 {1000, 1000, "Bunker"},    {1000, 3000, "Water"},     {1000, 5000, "Lakeside"},
                 {1000, 7000, "Path"},      {1000, 9000, "Woods"},     {1000, 11000, "Fairway"},
                 {1000, 17000, "O. O. B."}, {1000, 18500, "O. O. B."}, {-3000, 5000, "Rough"},
                 {9000, 9000, "O. O. B."}};
    for (const Case& c : cases) {
        values(fixture::at(c.x, c.y), &surface);
        EXPECT_EQ(surface, c.surface) << c.x << "," << c.y;
    }
    Language = LANGUAGE_GERMAN;
    values(fixture::at(1000, 9000), &surface);
    EXPECT_EQ(surface, "Wald");
    values(fixture::at(9000, 9000), &surface);
    EXPECT_EQ(surface, "Aus");
}

TEST_F(Readout, OnTheGreenFeetAndInches) {
    Round.puttingMode = 1;
    WorldPoint p = ball;
    p.y += 10 * WORLD_UNITS_PER_YARD;
    p.height = WORLD_UNITS_PER_YARD / 36 * 2 + 10; // two inches up
    char expect[32];
    std::snprintf(expect, sizeof expect, "%3dft\n +2in", feetBetween(p, ball));
    EXPECT_EQ(values(p), expect);
}

TEST_F(Readout, SlopeCodeFromTheCameraAxes) {
    // A camera behind the ball looking along +y: the fairway at x 0..2000, y 10000..12000
    // rises towards +x, so downhill is to -x.
    const ViewCamera cam =
        cameraFromPoints(fixture::at(1000, 8000, 5 * 65536), fixture::at(1000, 14000));
    const int code = slopeCode(fixture::at(1000, 11000), cam);
    const int32_t leftX = cam.leftAxis.x;
    EXPECT_EQ(code, leftX > 0 ? 2 : 6); // downhill to the viewer's right (2) or left (6)
    EXPECT_EQ(slopeCode(fixture::at(-1000, 5000), cam), -1); // level fairway
}

} // namespace

namespace {

class StandingBall : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture::resetCourse();
        fixture::loadHoleMap();
        fixture::fillDepth(60000);
        cam = cameraFromPoints(fixture::at(-1000, 500, 6 * 65536), fixture::at(-1000, 5000));
        ball = fixture::at(-1000, 2000);
    }
    ViewCamera cam;
    WorldPoint ball;
};

TEST_F(StandingBall, LevelGroundInTheOpenLeavesTheBall) {
    const WorldPoint b = standingBall(ball, cam);
    EXPECT_EQ(b.height, ball.height);
}

TEST_F(StandingBall, ABankInFrontRaisesTheBallUntilItShows) {
    // Scenery 100 DepthUnits nearer than the ball on every line from the ball's down to the
    // bank's top, 12 lines above it.
    const ScreenPoint at = projectPoint(ball, cam);
    const int32_t d = eyeDistance(ball, cam.eye);
    for (int y = at.y - 12; y <= 399; y++)
        for (int x = 0; x < 640; x++) fixture::setDepth(x, y, d - 100);
    const WorldPoint b = standingBall(ball, cam);
    EXPECT_GT(b.height, ball.height);
    EXPECT_EQ((b.height - ball.height) % 15, 0);
    // Raised until the scenery at its screen point is no longer a bank in front of it.
    const ScreenPoint lifted = projectPoint(b, cam);
    const int32_t gap = eyeDistance(b, cam.eye) - depthAt(lifted.x, lifted.y);
    EXPECT_TRUE(gap < 32 || gap > 255) << gap;
    EXPECT_LE(lifted.y, at.y - 10); // up to the bank's top, 12 lines above
    // A bank nearer by more than 255 is scenery in front, not a bank: nothing moves.
    for (int y = at.y - 12; y <= 399; y++)
        for (int x = 0; x < 640; x++) fixture::setDepth(x, y, d - 400);
    EXPECT_EQ(standingBall(ball, cam).height, ball.height);
}

} // namespace

namespace {

// The golfer behind his ball on the level fairway, the camera looking along +y.
class GolferPose : public ::testing::Test {
  protected:
    void SetUp() override {
        fixture::resetCourse();
        fixture::loadHoleMap();
        resetRoundState();
        Shot.camera =
            cameraFromPoints(fixture::at(-1000, 500, 6 * 65536), fixture::at(-1000, 5000));
        setGolferBall(fixture::at(-1000, 2000));
        ballOnScreen = projectPoint(golferBall(), Shot.camera);
    }
    ScreenPoint ballOnScreen;
};

TEST_F(GolferPose, ASetIsReloadedExactlyWhenItsSwingKindOrTurnChanges) {
    struct Case {
        int loaded, swingType, club, markerDy;
        bool changed;
    } cases[] = {
        {6, 3, 12, 50, true}, // a chip towards the viewer after a putt's set
        {3, 0, 0, 50, true},  // a drive towards the viewer after a chip's set
        {0, 0, 0, 50, false}, // the straight drive set serves every drive towards the viewer
        {3, 2, 12, -100, false}, {0, 0, 16, -100, true}, // the putter makes it a putt
        {6, 4, 16, -100, false},
    };
    for (const Case& c : cases) {
        Golfer.loaded = 1;
        GolferShown.animationNumber = c.loaded;
        Round.swingType = c.swingType;
        Shot.club = c.club;
        ShotScreen.aimX = ballOnScreen.x - 10;
        ShotScreen.aimY = ballOnScreen.y + c.markerDy - 10;
        EXPECT_EQ(golferPoseChanged(), c.changed) << c.loaded << " " << c.swingType;
    }
    Golfer.loaded = 0;
    EXPECT_TRUE(golferPoseChanged());
}

TEST_F(GolferPose, AnAimShowsOnItsLineAtTheReachGivenWhateverItsLength) {
    const WorldPoint ball = golferBall();
    const int32_t reach = 20 * WORLD_UNITS_PER_YARD / 1024; // on the level fairway
    WorldPoint ahead = ball;
    ahead.y += reach * 1024;
    const ScreenPoint expect = projectPoint(ahead, Shot.camera);
    for (int32_t length : {1, 7, 2960, 100000}) {
        const ScreenPoint p = aimLinePoint(ball, 0, length, reach, Shot.camera);
        EXPECT_EQ(p.x, expect.x) << length;
        EXPECT_EQ(p.y, expect.y) << length;
    }
    // Turned either way by the same angle: mirrored about the line straight ahead.
    const ScreenPoint left = aimLinePoint(ball, -1000, 1000, reach, Shot.camera);
    const ScreenPoint right = aimLinePoint(ball, 1000, 1000, reach, Shot.camera);
    EXPECT_NEAR(left.x + right.x, 2 * expect.x, 1);
    EXPECT_NE(left.x, right.x);
    EXPECT_EQ(left.y, right.y);
    EXPECT_GT(left.y, expect.y); // nearer: lower on the screen
    EXPECT_EQ(aimLinePoint(ball, 0, 0, reach, Shot.camera).x, 1000);
    EXPECT_EQ(aimLength(3000, -4000), 5000);
    EXPECT_EQ(aimLength(60000, 60000), 84852); // beyond 32-bit squares
}

// The resting ball and its shadow drawn anew over themselves or over a piece of the view put
// back: the same picture, and the stroke's first erase still leaves the clean view.
class RestingBall : public ::testing::Test {
  protected:
    static constexpr int BallX = 200, BallY = 150, ShadowDrop = 3;
    static constexpr uint8_t BallColour = 40, ShadowColour = 50;
    uint8_t balls[3000] = {}, shadows[1000] = {};
    void SetUp() override {
        fixture::resetCourse();
        fixture::startDisplay();
        for (int i = 0; i < 256000; i++) ScreenArray[i] = uint8_t(64 + i % 101);
        showScreen(ScreenArray);
        resetComposite();
        Golfer.loaded = 0;
        for (int r = 2; r < 8; r++)
            for (int c = 2; c < 8; c++) {
                if (r >= 3 && r < 7 && c >= 3 && c < 7) balls[r * 30 + c] = BallColour;
                shadows[r * 10 + c] = ShadowColour;
            }
        BallSheet = balls;
        BallShadowSheet = shadows;
        Scene.ballScreen = {BallX, BallY};
        Scene.shadowScreen = {BallX, BallY + ShadowDrop};
    }
    void TearDown() override { BallSheet = BallShadowSheet = nullptr; }
    static std::vector<uint8_t> picture() {
        std::vector<uint8_t> p(256000);
        for (uint32_t i = 0; i < p.size(); i++) p[i] = readPixel(i);
        return p;
    }
};

TEST_F(RestingBall, RedrawnOverItselfOrAPutBackPieceTheBallLeavesTheViewClean) {
    drawRestingBall();
    const std::vector<uint8_t> drawn = picture();
    ASSERT_EQ(drawn[BallY * 640 + BallX], BallColour);
    ASSERT_EQ(drawn[(BallY + ShadowDrop + 2) * 640 + BallX], ShadowColour);
    redrawBallAndGolfer();
    EXPECT_EQ(picture(), drawn);
    // The left half of the ball and shadow put back from the view, as a closing panel does.
    for (int y = BallY - 5; y < BallY + 10; y++)
        for (int x = BallX - 5; x <= BallX; x++)
            putPixel(uint32_t(y * 640 + x), ScreenArray[y * 640 + x]);
    redrawBallAndGolfer();
    EXPECT_EQ(picture(), drawn);
    // The stroke takes the ball off with what it covered at rest.
    std::memcpy(Scene.ballSaveUnder, Scene.restingBallUnder, sizeof Scene.ballSaveUnder);
    std::memcpy(Scene.shadowSaveUnder, Scene.restingShadowUnder, sizeof Scene.shadowSaveUnder);
    drawBallCell(SHEET_BALL, BallX, BallY, CELL_ERASE, Scene.ballSize);
    drawBallCell(SHEET_SHADOW, BallX, BallY + ShadowDrop, CELL_ERASE, Scene.ballSize);
    EXPECT_EQ(picture(), std::vector<uint8_t>(ScreenArray, ScreenArray + 256000));
}

} // namespace
