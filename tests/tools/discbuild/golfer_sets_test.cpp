/*
 * Renders golfer figures and their shadows into frame sets and checks them with the game's frame
 * reader and drawing code. An id of sex, stroke, turn, hand and size picks a set; build turns it
 * into golfer and shadow bytes, which the tests walk with small callbacks that gather bounds,
 * colours or counts. The Screen fixture also fills the game's global sets and display, where
 * wiping and redrawing through a swing must equal drawing on a clean view. The last test gives
 * hand-made images to the writer to reach wide and tall gaps in the masks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/composite.h"
#include "game/course/hole.h"
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "game/graphics/display.h"
#include "game/shot/golfer_anim_table.h"
#include "game/shot/golfer_frames.h"
#include "tools/discbuild/golfer_figure.h"
#include "tools/discbuild/golfer_frameset.h"
#include "tools/discbuild/golfer_sets.h"

namespace {

// Gives 48 sets for each size: 2 sexes, 4 strokes, 3 turns and 2 hands.
std::vector<GolferSetId> allSets() {
    std::vector<GolferSetId> ids;
    for (bool female : {false, true})
        for (int group = 0; group < 4; group++)
            for (int turn = 0; turn < 3; turn++)
                for (bool left : {false, true})
                    for (int size = 1; size <= GolferSizeCount; size++)
                        ids.push_back({female, group, turn, left, size});
    return ids;
}

struct Built {
    std::vector<uint8_t> golfer, shadow;
};

Built build(const GolferSetId& id) {
    std::vector<GolferImage> frames, shadows;
    renderGolferSet(id, 1.0, frames, shadows);
    return {writeFrameSet(frames), writeFrameSet(shadows)};
}

// The set as the game gets it: CMP coded, then decoded into a buffer of the game's size.
std::vector<uint8_t> throughCmp(const std::vector<uint8_t>& set, size_t buffer) {
    std::vector<uint8_t> coded = cmpEncode(set.data(), set.size());
    std::vector<uint8_t> out(buffer);
    CmpResult r = cmpDecode(out.data(), out.size(), coded.data(), coded.size(), buffer);
    EXPECT_EQ(r.status, CMP_OK);
    // Cut to the bytes written, so that comparing with the input checks the length too.
    out.resize(r.written);
    return out;
}

struct Box {
    // The box starts inside out, so the first pixel sets all four bounds. They are inclusive, and
    // without a pixel x0 stays above x1.
    int32_t x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    std::set<uint8_t> colours;
};
void grow(void* ctx, int32_t x, int32_t y, uint8_t c) {
    Box* b = static_cast<Box*>(ctx);
    b->x0 = std::min(b->x0, x), b->y0 = std::min(b->y0, y);
    b->x1 = std::max(b->x1, x), b->y1 = std::max(b->y1, y);
    b->colours.insert(c);
}
void count(void* ctx, int32_t, int32_t) {
    ++*static_cast<int*>(ctx);
}

} // namespace

TEST(GolferSets, NamesFollowSexStrokeTurnHandAndSize) {
    // f_chlr05.cmp reads as sex f, stroke ch, turn letter l, hand r and size 05; a shadow set has
    // s in place of the underscore. The turn letter depends on the hand: turn 2 gives l for a
    // right-hander and r for a left-hander.
    struct Case {
        GolferSetId id;
        const char *name, *shadow;
    } cases[] = {
        {{false, GG_SWING, 0, false, 3}, "m_drsr03.cmp", "msdrsr03.cmp"},
        {{true, GG_CHIP, 2, false, 5}, "f_chlr05.cmp", "fschlr05.cmp"},
        {{false, GG_PUTT_AWAY, 0, false, 1}, "m_pusr01.cmp", "mspusr01.cmp"},
        {{false, GG_SWING, 1, true, 10}, "m_drll10.cmp", "msdrll10.cmp"},
        {{true, GG_PUTT_TOWARDS, 2, true, 7}, "f_pdrl07.cmp", "fspdrl07.cmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(golferSetName(c.id, false), c.name);
        EXPECT_EQ(golferSetName(c.id, true), c.shadow);
    }
    EXPECT_EQ(golferPlacement({false, GG_SWING, 0, false, 1}).anchorX, 143);
    EXPECT_EQ(golferPlacement({false, GG_SWING, 0, true, 1}).anchorX, 7);
    EXPECT_EQ(golferSetAnimation({true, GG_PUTT_TOWARDS, 2, true, 4}), 23);
}

// Every set parses with the game's reader, fits its buffer, and every frame drawn for a ball
// in the middle of the view stays on the screen; masks end where their row count says.
TEST(GolferSets, EverySetReadsBackAndFitsTheBuffers) {
    for (const GolferSetId& id : allSets()) {
        SCOPED_TRACE(golferSetName(id, false));
        const GolferAnimation& a = GolferAnimations[golferSetAnimation(id)];
        const GolferSetPlacement pl = golferPlacement(id);
        Built b = build(id);
        ASSERT_FALSE(b.golfer.empty());
        ASSERT_LE(b.golfer.size(), GolferFramesBytes);
        ASSERT_LE(b.shadow.size(), GolferShadowFramesBytes);
        std::vector<uint8_t> g = throughCmp(b.golfer, GolferFramesBytes);
        std::vector<uint8_t> s = throughCmp(b.shadow, GolferShadowFramesBytes);
        ASSERT_EQ(g, b.golfer);
        ASSERT_EQ(s, b.shadow);
        FrameSet gs{g.data(), g.size()}, ss{s.data(), s.size()};
        ASSERT_EQ(frameCount(gs), a.frameCount);
        ASSERT_EQ(frameCount(ss), a.frameCount);
        // Puts the anchor, where the ball lies, on pixel (320, 330): an anchorX of 143 places the
        // image's left edge at column 177.
        const int32_t x = 320 - pl.anchorX, y = 330 - pl.anchorY;
        const uint8_t shadowColour = id.female ? 1 : 31;
        for (int f = 0; f < a.frameCount; f++) {
            Box gb, sb;
            ASSERT_GT(walkFramePixels(gs, f, x, y, grow, &gb), 0) << "frame " << f;
            ASSERT_GT(walkFramePixels(ss, f, x + pl.shadowX, y + pl.shadowY, grow, &sb), 0);
            EXPECT_GE(gb.x0, 0);
            EXPECT_GE(gb.y0, 0);
            // The bounds are the last pixels drawn, so column 638 and row 398 are the farthest
            // allowed.
            EXPECT_LT(gb.x1, 639);
            EXPECT_LT(gb.y1, 399);
            EXPECT_LT(sb.y1, 399);
            EXPECT_GE(*gb.colours.begin(), 2); // neither shadow colour, nothing above 31
            EXPECT_LE(*gb.colours.rbegin(), 30);
            EXPECT_EQ(sb.colours, std::set<uint8_t>{shadowColour});
            for (const FrameSet* set : {&gs, &ss}) {
                size_t at;
                int rows;
                ASSERT_TRUE(frameWipeMask(*set, f, &at, &rows));
                int a1 = 0, a2 = 0;
                ASSERT_GE(walkWipeMask(*set, f, 0, 0, rows, count, &a1), 0);
                // Five rows more must mark nothing further, which shows that the mask itself ends
                // at the reported row count.
                ASSERT_GE(walkWipeMask(*set, f, 0, 0, rows + 5, count, &a2), 0);
                EXPECT_EQ(a1, a2);
                // Frame 0 has no frame before it whose pixels would need wiping, so its mask is
                // empty.
                if (f == 0) {
                    EXPECT_EQ(a1, 0);
                }
            }
        }
    }
}

// The club face reaches the ball at the impact frame (and at address), nowhere nearer.
TEST(GolferSets, ClubMeetsTheBallAtTheImpactFrame) {
    for (const GolferSetId& id : allSets()) {
        if (id.size != 1) continue;
        SCOPED_TRACE(golferSetName(id, false));
        const GolferAnimation& a = GolferAnimations[golferSetAnimation(id)];
        auto gap = [&](int f) {
            GolferVec h = golferClubHead(golferSetPose(id, f));
            return std::sqrt(h.x * h.x + (h.y - 0.021) * (h.y - 0.021) + h.z * h.z);
        };
        EXPECT_LT(gap(0), 0.05);
        EXPECT_LT(gap(a.impactFrame), 0.05);
        // The frames on both sides must be farther off, so that the club does not arrive a frame
        // early or late.
        EXPECT_GT(gap(a.impactFrame - 1), gap(a.impactFrame));
        EXPECT_GT(gap(a.impactFrame + 1), gap(a.impactFrame));
        EXPECT_GT(gap(a.frameCount - 1), 0.2);
        // In the picture: club-head colours touch the anchor pixel's neighbourhood.
        std::vector<GolferImage> frames, shadows;
        renderGolferSet(id, 1.0, frames, shadows);
        const GolferSetPlacement pl = golferPlacement(id);
        for (int f : {0, a.impactFrame}) {
            bool near = false;
            // Looks at the 9 by 9 pixels around the anchor. With an anchor at column 7, as for a
            // left-hander, that begins at column 3, still inside the image.
            for (int dy = -4; dy <= 4; dy++)
                for (int dx = -4; dx <= 4; dx++) {
                    uint8_t c = frames[f].at(pl.anchorX + dx, pl.anchorY + dy);
                    near |= c >= 27 && c <= 29;
                }
            EXPECT_TRUE(near) << "frame " << f;
        }
    }
}

namespace {

struct Screen : ::testing::Test {
    std::vector<uint8_t> golfer, shadow;
    void SetUp() override {
        ensureWorkBuffers();
        resetComposite();
        ReadWindow = WriteWindow = 0xA0000;
        BankFactor = 1;
        setVideoMode(0x100);
        // The view's colours run from 64 to 253, apart from those of golfer and shadow, so a pixel
        // left over from an earlier frame differs from the view.
        for (int y = 0; y < 400; y++)
            for (int x = 0; x < 640; x++)
                ScreenArray[y * 640 + x] = uint8_t(64 + (x * 7 + y * 13) % 190);
        std::memset(ScreenArray + DepthPlaneHigh, 0, 64000); // scenery far behind
        std::memset(ScreenArray + DepthPlaneLow, 0, 64000);
        showScreen(ScreenArray);
    }
    void load(const GolferSetId& id) {
        Built b = build(id);
        // The bytes are kept in the fixture because GolferSet and GolferShadowSet only point at
        // them: b is gone when load returns, and the drawing comes later.
        golfer = b.golfer, shadow = b.shadow;
        GolferSet = {golfer.data(), golfer.size()};
        GolferShadowSet = {shadow.data(), shadow.size()};
        const GolferSetPlacement pl = golferPlacement(id);
        const GolferAnimation& a = GolferAnimations[golferSetAnimation(id)];
        GolferShown.animationNumber = golferSetAnimation(id);
        GolferShown.shadowDrop = a.shadowDropBase * pl.scale / 100;
        // The shifts are percentages of the figure's scale: at scale 40 they are 40 * 150 / 100 =
        // 60 and 40 * 195 / 100 = 78.
        GolferShown.shadowShiftX = pl.scale * 150 / 100;
        GolferShown.shadowShiftY = pl.scale * 195 / 100;
        GolferShown.shadowColour = id.female ? 1 : 31;
    }
    static std::vector<uint8_t> grab() {
        std::vector<uint8_t> d(256000);
        for (uint32_t i = 0; i < d.size(); i++) d[i] = readPixel(i);
        return d;
    }
    static void put(const std::vector<uint8_t>& d) {
        for (uint32_t i = 0; i < d.size(); i++) putPixel(i, d[i]);
    }
};

} // namespace

// A whole swing drawn frame by frame with the wipes leaves the display exactly as drawing
// each frame straight onto the clean view does.
TEST_F(Screen, WipedSwingMatchesDirectDrawAtEveryFrame) {
    const GolferSetId cases[] = {
        {false, GG_SWING, 0, false, 1},
        {true, GG_CHIP, 1, true, 1},
        {false, GG_PUTT_TOWARDS, 2, false, 4},
        {true, GG_SWING, 2, false, 10},
    };
    for (const GolferSetId& id : cases) {
        SCOPED_TRACE(golferSetName(id, false));
        load(id);
        const GolferSetPlacement pl = golferPlacement(id);
        const int32_t x = 300 - pl.anchorX, y = 330 - pl.anchorY;
        put(std::vector<uint8_t>(ScreenArray, ScreenArray + 256000));
        drawGolfer(GolferSet, 0, x, y, 2000);
        const int n = frameCount(GolferSet);
        for (int f = 1; f < n; f++) {
            // The mask of frame f marks pixels that frame f - 1 drew and frame f leaves free, so
            // the frames must follow one another without a gap; after a skipped one, older pixels
            // could stay on the display.
            wipeGolfer(GolferSet, f, x, y);
            drawGolfer(GolferSet, f, x, y, 2000);
            std::vector<uint8_t> swung = grab();
            put(std::vector<uint8_t>(ScreenArray, ScreenArray + 256000));
            drawGolfer(GolferSet, f, x, y, 2000);
            // The direct drawing stays on the display for the next step. The check below finds it
            // equal to the swung picture, so the swing goes on from it unchanged.
            std::vector<uint8_t> direct = grab();
            int differ = 0;
            for (size_t i = 0; i < direct.size(); i++) differ += swung[i] != direct[i];
            ASSERT_EQ(differ, 0) << "frame " << f;
        }
    }
}

// Masks reach pixels past a 253-column skip and below a 100-line gap; empty picture rows
// stay empty.
TEST(FrameSetWriter, MasksCrossWideSkipsAndTallGaps) {
    GolferImage a, b;
    a.width = b.width = 256;
    a.height = b.height = 260;
    a.pixels.assign(256 * 260, 0);
    b.pixels = a.pixels;
    auto set = [](GolferImage& im, int x, int y) { im.pixels[size_t(y) * 256 + x] = 5; };
    set(a, 0, 3), set(a, 255, 3), set(a, 254, 3), set(a, 10, 150), set(a, 11, 259),
        set(a, 200, 259);
    set(b, 10, 150), set(b, 20, 20);
    // Frame 1 wipes what a has and b lacks: (10, 150) is in both and stays unmarked, and (20, 20)
    // is new in b. In row 3 the columns 1 to 253 are skipped, and the next marks after that row
    // are in row 259.
    std::vector<uint8_t> bytes = writeFrameSet({a, b});
    FrameSet fs{bytes.data(), bytes.size()};
    ASSERT_EQ(frameCount(fs), 2);
    size_t at;
    int rows;
    ASSERT_TRUE(frameWipeMask(fs, 1, &at, &rows));
    std::set<std::pair<int, int>> marked;
    // The origin lies 200 rows up, so row 3 arrives as -197 and row 259 as 59, and the callback
    // adds the 200 again. Marks above the top of the screen are thus reported, not dropped.
    walkWipeMask(
        fs, 1, 0, -200, rows + 1,
        [](void* ctx, int32_t x, int32_t y) {
            static_cast<std::set<std::pair<int, int>>*>(ctx)->insert({x, y + 200});
        },
        &marked);
    std::set<std::pair<int, int>> expected{{0, 3}, {254, 3}, {255, 3}, {11, 259}, {200, 259}};
    EXPECT_EQ(marked, expected);
    Box box;
    EXPECT_EQ(walkFramePixels(fs, 1, 0, 0, grow, &box), 2);
    EXPECT_EQ(box.y0, 20);
    EXPECT_EQ(box.y1, 150);
}
