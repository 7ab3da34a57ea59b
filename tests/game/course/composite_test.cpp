/*
 * Checks how the ball and its shadow are laid over a finished view: which pixels a 10 x 10 cell
 * may change, what is saved under it and what an erase puts back. The tests drive either one cell
 * through drawBallCell or a whole movement step through showBallStep, and both leave their results
 * in the shared Scene. Depths are planted in ScreenArray while colours are read and painted on the
 * display, so a test can vary one without the other. The last test holds the cell drawing against
 * a plain pixel-by-pixel rule.
 */
#include <gtest/gtest.h>

#include "course_fixture.h"

using namespace fixture;

namespace {

// Ten sizes of 300 bytes, each with three spin phases side by side in rows of 30.
uint8_t BallCells[3000];
uint8_t ShadowCells[1000];

struct Composite : ::testing::Test {
    ViewCamera cam;
    void SetUp() override {
        resetCourse();
        loadHoleMap();
        startDisplay();
        // 40 and 50 lie in 32..63, the colours an erase acts on; the scenery's 100 lies above
        // them. Refilled for each test because the last one writes patterns into these arrays.
        std::memset(BallCells, 40, sizeof BallCells);
        std::memset(ShadowCells, 50, sizeof ShadowCells);
        BallSheet = BallCells;
        BallShadowSheet = ShadowCells;
        std::memset(ScreenArray, 100, 256000);
        // Far away everywhere, so scenery hides the ball only where a test sets a nearer depth.
        fillDepth(60000);
        showScreen(ScreenArray);
        CameraEyes[0] = at(-1000, -3000, 6 * 65536);
        CameraTargets[0] = at(-1000, 21000);
        Hole.cameraCount = 1;
        cam = buildCamera(0);
    }
    void TearDown() override { BallSheet = BallShadowSheet = nullptr; }
    static uint8_t shown(int x, int y) { return readPixel(uint32_t(y * 640 + x)); }
    static void paint(int x0, int y0, int x1, int y1, uint8_t c) {
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) putPixel(uint32_t(y * 640 + x), c);
    }
};

} // namespace

TEST_F(Composite, DepthOutsideTheImageIsZeroAndRowsRunBottomUp) {
    EXPECT_EQ(depthAt(0, 0), 0);
    EXPECT_EQ(depthAt(0, 1), 0);
    EXPECT_EQ(depthAt(640, 100), 0);
    EXPECT_EQ(depthAt(-1, 100), 0);
    EXPECT_EQ(depthAt(10, 401), 0);
    ScreenArray[DepthPlaneHigh + 5] = 0; // row 0 of the planes: the picture's bottom
    ScreenArray[DepthPlaneLow + 5] = 0;
    // Code 0 is the farthest distance, 63,969; code 65,535 below leaves 8 * 976 / 1000 = 7, the
    // nearest.
    EXPECT_EQ(depthAt(10, 400), 65543 * 976 / 1000);
    // Two by two pixels share a depth cell: 11 and 10 halve to column 5, 399 and 398 to 199.
    EXPECT_EQ(depthAt(11, 401 - 2), depthAt(10, 398));
    ScreenArray[DepthPlaneHigh + 5] = 255;
    ScreenArray[DepthPlaneLow + 5] = 255;
    EXPECT_EQ(depthAt(10, 400), 7);
    for (int32_t d : {7, 100, 3000, 40000, 63969}) {
        // A stored distance may come back one unit farther, but not nearer.
        setDepth(100, 100, d);
        EXPECT_GE(depthAt(100, 100), d);
        EXPECT_LE(depthAt(100, 100), d + 1);
    }
}

TEST_F(Composite, ABallBehindATreeIsNotDrawnButItsShadowIs) {
    const WorldPoint ball = at(-1000, 4000, 8 * 65536);
    ScreenPoint b = projectPoint(ball, cam);
    // Only this one depth cell is nearer than the ball; the shadow falls on another pixel, where
    // the depth is still 60,000.
    setDepth(b.x, b.y, eyeDistance(ball, cam.eye) - 250); // leaves in front of the ball
    showBallStep(ball, cam);
    EXPECT_EQ(shown(b.x, b.y), 100);
    const ScreenPoint s = Scene.shadowScreen;
    EXPECT_EQ(shown(s.x, s.y), 50);
    // Without the leaves the ball shows, and the next step erases it again.
    fillDepth(60000);
    showBallStep(ball, cam);
    EXPECT_EQ(shown(b.x, b.y), 40);
    showBallStep(at(-1000, 16000, 8 * 65536), cam);
    EXPECT_EQ(shown(b.x, b.y), 100);
}

TEST_F(Composite, TheGolferHidesABallAtHisDistanceExceptInAPuttTowardsTheViewer) {
    const WorldPoint ball = at(-1000, 0);
    // Equal distances count as hidden, since golfer pixels give way only to a ball strictly nearer
    // than the golfer.
    Scene.golferDistance = eyeDistance(ball, cam.eye);
    ScreenPoint b = projectPoint(ball, cam);
    paint(b.x - 6, b.y - 6, b.x + 6, b.y + 6, 12); // golfer pixels
    GolferShown.animationNumber = 0;
    setBallSize(ball, cam);
    drawBallCell(SHEET_BALL, b.x, b.y, CELL_DRAW, Scene.ballSize);
    EXPECT_EQ(shown(b.x, b.y), 12);
    GolferShown.animationNumber = 12 + 10;
    setBallSize(ball, cam);
    // One unit nearer is just enough to pass that strict comparison.
    EXPECT_EQ(Scene.ballDistance, Scene.golferDistance - 1);
    drawBallCell(SHEET_BALL, b.x, b.y, CELL_DRAW, Scene.ballSize);
    EXPECT_EQ(shown(b.x, b.y), 40);
}

TEST_F(Composite, MarkersStayOnTopAndEraseRestoresOnlyBallColours) {
    paint(200, 200, 200, 200, 33); // a marker
    drawBallCell(SHEET_BALL, 202, 202, CELL_DRAW, 0);
    EXPECT_EQ(shown(200, 200), 33);
    EXPECT_EQ(shown(202, 202), 40);
    paint(203, 203, 203, 203, 20); // something drawn over the ball since
    // Erasing goes by the colour now on screen: 40 gets its saved 100 back, 20 is below 32 and is
    // left alone.
    drawBallCell(SHEET_BALL, 202, 202, CELL_ERASE, 0);
    EXPECT_EQ(shown(202, 202), 100);
    EXPECT_EQ(shown(203, 203), 20);
    EXPECT_EQ(shown(200, 200), 33); // the marker was saved under the ball and comes back
    EXPECT_EQ(Scene.ballDrawnAt.x, 202);
}

TEST_F(Composite, NothingOfTheBallInsideTheFlyoverWindow) {
    FlybyAvailable = true;
    drawBallCell(SHEET_BALL, 400, 100, CELL_DRAW, 0);
    EXPECT_EQ(shown(400, 100), 100);
    // This cell spans columns 386..395, the refused one 396..405.
    drawBallCell(SHEET_BALL, 390, 100, CELL_DRAW, 0);
    EXPECT_EQ(shown(390, 100), 40);
    FlybyAvailable = false;
    drawBallCell(SHEET_BALL, 400, 100, CELL_DRAW, 0);
    EXPECT_EQ(shown(400, 100), 40);
}

TEST_F(Composite, CellsAtTheEdgesAreCut) {
    drawBallCell(SHEET_BALL, 0, 0, CELL_DRAW, 0);
    EXPECT_EQ(shown(0, 0), 40);
    EXPECT_EQ(shown(639, 399), 100);
    // One past the last pixel is still accepted as a centre: the cell starts at 636, 396, so its
    // upper left part shows.
    drawBallCell(SHEET_BALL, 640, 400, CELL_DRAW, 0);
    EXPECT_EQ(shown(639, 399), 40);
    drawBallCell(SHEET_BALL, -1, 5, CELL_DRAW, 0); // off the screen: nothing
    // The centre at -1 is refused as a whole, although columns 0..4 of its cell would be visible;
    // the recorded position stays that of the call before.
    EXPECT_EQ(Scene.ballDrawnAt.x, 640);
}

TEST_F(Composite, BallSizesFollowTheDistance) {
    const WorldPoint near = at(-1000, -2800), far = at(-1000, 12000);
    setBallSize(near, cam);
    EXPECT_EQ(Scene.ballSize, eyeDistance(near, cam.eye) / 500);
    setBallSize(far, cam);
    // The size stops at 9, the last of the sheet's ten.
    EXPECT_EQ(Scene.ballSize, 9);
    Scene.puttingMode = 1;
    setBallSize(near, cam);
    // Putting divides by 300 instead of 500, so the size number grows faster with distance.
    EXPECT_EQ(Scene.ballSize, eyeDistance(near, cam.eye) / 300);
}

TEST_F(Composite, ABallAtTheSceneryDistanceAboveTheGroundTouchesIt) {
    const WorldPoint ball = at(-1000, 4000, 30 * 1024);
    ScreenPoint b = projectPoint(ball, cam);
    // Touching needs two things: a scenery depth close to the ball's, and a ball clearly above the
    // ground. The second position meets only the first.
    setDepth(b.x, b.y, eyeDistance(ball, cam.eye) + 5);
    EXPECT_EQ(showBallStep(ball, cam), 1);
    // setDepth silently ignores rows outside 2..400, so this confirms that the depth above was
    // really stored.
    ASSERT_TRUE(b.y >= 2 && b.y < 400);
    const WorldPoint low = at(-1000, 4000, 10 * 1024);
    ScreenPoint l = projectPoint(low, cam);
    setDepth(l.x, l.y, eyeDistance(low, cam.eye));
    EXPECT_EQ(showBallStep(low, cam), 0); // not clearly above the ground
}

namespace {

// The cell rule pixel by pixel through the pixel calls.
void ballCellByPixels(int sheet, int32_t x, int32_t y, int mode, int size) {
    const bool ball = sheet == SHEET_BALL;
    // Size 3 in phase 4 starts at 3 * 300 + 1 * 10 = 910, and the next row follows 30 bytes on.
    const uint8_t* cell =
        ball ? BallSheet + size * 300 + Scene.ballSpinPhase % 3 * 10 : BallShadowSheet + size * 100;
    uint8_t* save = ball ? Scene.ballSaveUnder : Scene.shadowSaveUnder;
    const int pitch = ball ? 30 : 10;
    for (int row = 0; row < 10; row++)
        for (int col = 0; col < 10; col++) {
            const int k = row * 10 + col;
            const int32_t px = x - 4 + col, py = y - 4 + row;
            // A cut pixel leaves its save entry untouched, and k still counts from the uncut
            // cell's corner.
            if (px < 0 || px >= ScreenWidth || py < 0 || py >= ScreenHeight) continue;
            const uint32_t offset = uint32_t(py * ScreenWidth + px);
            const uint8_t shown = readPixel(offset);
            if (mode == CELL_DRAW) {
                // Saved even where nothing gets drawn. A marker of 33 is therefore in the buffer,
                // and an erase, which can't tell it from the ball, writes 33 back.
                save[k] = shown;
                const uint8_t c = cell[row * pitch + col];
                // Colour 0 is transparent, and 32..63 is never painted over.
                if (c && (shown > 63 || (shown < 32 && Scene.ballDistance < Scene.golferDistance)))
                    putPixel(offset, c);
            } else if (mode == CELL_ERASE) {
                if (shown >= 32 && shown <= 63) putPixel(offset, save[k]);
            } else if (mode == CELL_CAPTURE) {
                // Golfer colours are not captured, so a later erase can't bring back a golfer who
                // has moved on.
                if (shown >= 32) save[k] = shown;
            }
        }
}

} // namespace

// Cells across the bank edges and the picture's edges, in every window placement: the same
// pixels, saved pixels and bank calls as pixel calls give.
TEST_F(Composite, CellsAcrossBankEdgesMatchPixelCalls) {
    // Holes and many colours, so a shifted row or column shows up as a difference.
    for (size_t i = 0; i < sizeof BallCells; i++) BallCells[i] = uint8_t(i % 7 == 0 ? 0 : i % 97);
    for (size_t i = 0; i < sizeof ShadowCells; i++) ShadowCells[i] = uint8_t(i % 5 ? 66 : 0);
    // A ball nearer than the golfer, so golfer pixels are painted over too.
    Scene.ballDistance = 10, Scene.golferDistance = 20;
    const std::vector<uint8_t> picture = mixedPicture();
    // Banks of 65,536 bytes begin at (256, 102), (512, 204) and (128, 307). The places straddle
    // these points, start on one, or hang over the picture's edges; (320, 50) lies wholly inside a
    // bank.
    const struct {
        int32_t x, y;
    } places[] = {{258, 102}, {252, 102}, {260, 106}, {514, 204}, {130, 307}, {0, 0},
                  {640, 400}, {3, 102},   {637, 398}, {256, 97},  {320, 50}};
    for (WindowPlacement w : WindowPlacements)
        for (const auto& at : places)
            for (int sheet : {SHEET_BALL, SHEET_SHADOW}) {
                for (int mode : {CELL_DRAW, CELL_ERASE, CELL_CAPTURE}) {
                    // Different fills for the two buffers reveal a write to the wrong one, and
                    // show which entries a cut cell left alone.
                    std::memset(Scene.ballSaveUnder, 200, sizeof Scene.ballSaveUnder);
                    std::memset(Scene.shadowSaveUnder, 201, sizeof Scene.shadowSaveUnder);
                    const Drawn want = drawnFrom(
                        picture, w, [&] { ballCellByPixels(sheet, at.x, at.y, mode, 3); });
                    // Keeps the reference's save buffers before they are refilled, so both runs
                    // start from the same contents.
                    CompositeState saved = Scene;
                    std::memset(Scene.ballSaveUnder, 200, sizeof Scene.ballSaveUnder);
                    std::memset(Scene.shadowSaveUnder, 201, sizeof Scene.shadowSaveUnder);
                    const Drawn got =
                        drawnFrom(picture, w, [&] { drawBallCell(sheet, at.x, at.y, mode, 3); });
                    // Equality covers the sequence of bank calls as well, so a faster path may not
                    // switch banks more often or in another order.
                    ASSERT_TRUE(got == want) << at.x << "," << at.y << " mode " << mode << " read "
                                             << std::hex << w.read;
                    EXPECT_EQ(0, std::memcmp(saved.ballSaveUnder, Scene.ballSaveUnder,
                                             sizeof saved.ballSaveUnder));
                    EXPECT_EQ(0, std::memcmp(saved.shadowSaveUnder, Scene.shadowSaveUnder,
                                             sizeof saved.shadowSaveUnder));
                }
            }
}
