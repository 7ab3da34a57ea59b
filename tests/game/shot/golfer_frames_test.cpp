#include <gtest/gtest.h>

#include <vector>

#include "game/shot/golfer_frames.h"
#include "tests/game/course/course_fixture.h"

using namespace fixture;

namespace {

// A frame set written byte by byte: frames of 4 x 3 pixels and a 2-row wipe mask each.
struct SetWriter {
    std::vector<uint8_t> b;
    explicit SetWriter(int frames) : b(8 + 8 * size_t(frames), 0) { put32(0, uint32_t(frames)); }
    void put32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) b[at + i] = uint8_t(v >> (8 * i));
    }
    void frame(int f, uint8_t rowOffset, uint8_t colour) {
        const size_t mask = b.size();
        b[8 + 8 * f] = uint8_t(mask), b[9 + 8 * f] = uint8_t(mask >> 8), b[10 + 8 * f] = 2;
        for (uint8_t v : {uint8_t(0), uint8_t(1), uint8_t(4), uint8_t(254), uint8_t(0), uint8_t(1),
                          uint8_t(4), uint8_t(254), uint8_t(200)})
            b.push_back(v);
        put32(12 + 8 * size_t(f), uint32_t(b.size()));
        b.push_back(rowOffset);
        for (int r = 0; r < 3; r++) {
            b.push_back(1);
            b.push_back(4);
            for (int k = 0; k < 4; k++) b.push_back(k == 3 ? 0 : colour);
        }
        b.push_back(0);
        b.push_back(0);
    }
    FrameSet set() const { return {b.data(), b.size()}; }
};

struct Frames : ::testing::Test {
    void SetUp() override {
        resetCourse();
        startDisplay();
        std::memset(ScreenArray, 100, 256000);
        fillDepth(5000);
        showScreen(ScreenArray);
        GolferShadowSet = {nullptr, 0};
    }
    static uint8_t shown(int x, int y) { return readPixel(uint32_t(y * 640 + x)); }
};

} // namespace

TEST_F(Frames, DrawsRunsWithTheDepthMarginAndGolferColours) {
    SetWriter w(2);
    w.frame(0, 2, 5);
    w.frame(1, 0, 70);
    drawGolfer(w.set(), 0, 100, 50, 5200); // 5000 > 5200 - 300: in front of the scenery
    EXPECT_EQ(shown(101, 52), 5);
    EXPECT_EQ(shown(103, 54), 5);
    EXPECT_EQ(shown(104, 52), 100); // transparent
    EXPECT_EQ(shown(101, 55), 100);
    EXPECT_EQ(shown(100, 52), 100);
    eraseGolfer(w.set(), 0, 100, 50);
    EXPECT_EQ(shown(101, 52), 100);
    drawGolfer(w.set(), 0, 300, 50, 5400); // behind the scenery
    EXPECT_EQ(shown(301, 52), 100);
    drawGolfer(w.set(), 1, 100, 50, 0);
    EXPECT_EQ(shown(101, 50), 30);      // above 31 is drawn as 30
    drawGolfer(w.set(), 2, 200, 50, 0); // beyond the frame count: nothing
    EXPECT_EQ(shown(201, 50), 100);
}

TEST_F(Frames, OffsetsAndRunsOutsideTheSetAreRejected) {
    SetWriter w(1);
    w.frame(0, 0, 5);
    std::vector<uint8_t> cut(w.b.begin(), w.b.end() - 5); // the last run ends past the set
    FrameSet c = {cut.data(), cut.size()};
    EXPECT_EQ(walkFramePixels(
                  c, 0, 0, 0, [](void*, int32_t, int32_t, uint8_t) {}, nullptr),
              -1);
    std::vector<uint8_t> bad = w.b;
    bad[12] = 0xFF, bad[13] = 0xFF; // pixel data offset beyond the end
    size_t at;
    EXPECT_FALSE(framePixels({bad.data(), bad.size()}, 0, &at));
    std::vector<uint8_t> many = w.b;
    many[0] = 0xFF, many[1] = 0xFF; // a count whose table does not fit
    EXPECT_EQ(frameCount({many.data(), many.size()}), 0);
    EXPECT_EQ(frameCount({many.data(), 4}), 0);
    std::vector<uint8_t> mask = w.b;
    mask[8] = 0xF0, mask[9] = 0xFF;
    int rows;
    EXPECT_FALSE(frameWipeMask({mask.data(), mask.size()}, 0, &at, &rows));
}

TEST_F(Frames, DrawingAtAndBeyondTheEdgesStaysOnTheScreen) {
    SetWriter w(1);
    w.frame(0, 0, 5);
    for (int32_t x : {-3, -100, 637, 700}) drawGolfer(w.set(), 0, x, 397, 0);
    for (int32_t y : {-2, -50, 398, 500}) drawGolfer(w.set(), 0, 100, y, 0);
    EXPECT_EQ(shown(0, 397), 5);   // x -3: the run's last visible pixels
    EXPECT_EQ(shown(638, 397), 5); // x 637: column 638, column 639 never
    EXPECT_EQ(shown(639, 397), 100);
    EXPECT_EQ(shown(101, 399), 100); // row 399 is never drawn
    EXPECT_EQ(shown(101, 0), 5);     // y -2: its third row
}

TEST_F(Frames, TheWipeWalkVisitsTheMarkedPixelsAndStopsAtLine399) {
    SetWriter w(1);
    w.frame(0, 0, 5);
    std::vector<std::pair<int, int>> seen;
    auto visit = [](void* ctx, int32_t x, int32_t y) {
        static_cast<std::vector<std::pair<int, int>>*>(ctx)->push_back({int(x), int(y)});
    };
    EXPECT_EQ(walkWipeMask(w.set(), 0, 10, 20, 3, visit, &seen), 8);
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[0], std::make_pair(11, 20));
    EXPECT_EQ(seen[4], std::make_pair(11, 21));
    seen.clear();
    EXPECT_EQ(walkWipeMask(w.set(), 0, 10, 398, 3, visit, &seen), 4);
    seen.clear();
    EXPECT_EQ(walkWipeMask(w.set(), 0, 10, 20, 1, visit, &seen), 4); // the row limit
    // The wipe restores golfer pixels from the clean view, and leaves ball colours alone.
    putPixel(20 * 640 + 11, 12);
    putPixel(20 * 640 + 12, 40);
    wipeGolfer(w.set(), 0, 10, 20);
    EXPECT_EQ(shown(11, 20), 100);
    EXPECT_EQ(shown(12, 20), 40);
}

namespace {

// One frame of runs given line by line: start column and colours (0 transparent).
struct RunFrame {
    std::vector<uint8_t> b = std::vector<uint8_t>(16, 0);
    RunFrame() {
        b[0] = 1;
        b[12] = 16;
        b.push_back(0); // first line
    }
    void run(uint8_t start, std::vector<uint8_t> colours) {
        b.push_back(start);
        b.push_back(uint8_t(colours.size()));
        b.insert(b.end(), colours.begin(), colours.end());
    }
    void end() { b.insert(b.end(), {0, 0}); }
    FrameSet set() const { return {b.data(), b.size()}; }
};

// The golfer's pixel rules through the pixel calls.
int32_t GolferDistance = 0;
void golferByPixel(void*, int32_t px, int32_t py, uint8_t colour) {
    if (py >= 399 || px >= 639 || px < 0 || py < 0) return;
    const uint32_t off = uint32_t(py * 640 + px);
    const uint8_t shown = readPixel(off);
    if (shown >= 32 && shown <= 63) return;
    if (depthAt(px, py) <= GolferDistance - 300) return;
    putPixel(off, colour < 32 ? colour : 30);
}
void shadowByPixel(void*, int32_t px, int32_t py, uint8_t colour) {
    if (py >= 399 || px < 0 || px >= 640 || py < 0 || ((px + py) & 1) == 0) return;
    const uint32_t off = uint32_t(py * 640 + px);
    if (readPixel(off) > 63) putPixel(off, colour);
}
void restoreByPixel(void*, int32_t px, int32_t py, uint8_t) {
    if (px < 0 || px >= 640 || py < 0 || py >= 400) return;
    const uint32_t off = uint32_t(py * 640 + px);
    if (readPixel(off) < 32) putPixel(off, ScreenArray[off]);
}

} // namespace

// Runs across the bank edges, with transparent ends on either side of an edge, at the
// picture's edges and in every window placement: the same pixels and bank calls as pixel
// calls give, for the golfer, his shadow and their erasing.
TEST_F(Frames, RunsAcrossBankEdgesMatchPixelCalls) {
    RunFrame golfer, shadow;
    const std::vector<uint8_t> ends = {0, 0, 7, 40, 0, 90, 3, 0, 0, 0, 0, 0};
    for (int line = 0; line < 12; line++) {
        std::vector<uint8_t> c(20);
        for (size_t i = 0; i < c.size(); i++) c[i] = uint8_t((line * 7 + i * 13) % 120);
        if (line == 0) c.assign(ends.rbegin(), ends.rend()); // drawn right of an edge only
        if (line == 10) c.assign(20, 0);                     // nothing drawn
        if (line == 11) c = ends;                            // drawn left of an edge only
        golfer.run(uint8_t(line % 3), c);
        shadow.run(uint8_t(2 - line % 3), c);
    }
    golfer.end();
    shadow.end();
    for (int x = 0; x < 640; x += 3) setDepth(x, 100 + x % 7, 4000 + x % 3 * 500);
    const std::vector<uint8_t> picture = mixedPicture();
    std::memcpy(ScreenArray, picture.data(), ScreenBytes);
    const struct {
        int32_t x, y;
    } places[] = {{251, 102}, {247, 91},  {250, 100}, {506, 200}, {120, 303},
                  {-5, 101},  {630, 101}, {630, 392}, {100, -3}};
    for (WindowPlacement w : WindowPlacements)
        for (const auto& at : places) {
            GolferDistance = 4600;
            const FrameSet g = golfer.set(), s = shadow.set();
            const auto byPixels = [&] {
                walkFramePixels(g, 0, at.x, at.y, golferByPixel, nullptr);
                walkFramePixels(s, 0, at.x, at.y + 1, shadowByPixel, nullptr);
                walkFramePixels(s, 0, at.x + 2, at.y + 1, restoreByPixel, nullptr);
                walkFramePixels(g, 0, at.x + 2, at.y, restoreByPixel, nullptr);
            };
            const auto drawn = [&] {
                GolferShown = {};
                GolferShown.shadowDrop = 1;
                GolferShadowSet = s;
                drawGolfer(g, 0, at.x, at.y, GolferDistance);
                eraseGolfer(g, 0, at.x + 2, at.y);
            };
            const Drawn want = drawnFrom(picture, w, byPixels);
            const Drawn got = drawnFrom(picture, w, drawn);
            ASSERT_TRUE(got == want) << at.x << "," << at.y << " read " << std::hex << w.read;
        }
    GolferShadowSet = {nullptr, 0};
}
