/*
 * Draws sprites, areas and texts over a known background and compares the display, or a canvas in
 * memory, pixel by pixel with values worked out from the source pictures. The first tests settle
 * what counts as transparent, which source bytes are read and what is put back or refused. The
 * last two run a shared list of drawings at awkward places, across bank edges and off the display.
 * Checks inside a rectangle are often paired with a count of changes outside it, so that a stray
 * write fails too.
 */
#include "game/graphics/menu_area.h"
#include "game/graphics/sprite.h"
#include "game/graphics/text.h"
#include "tests/game/graphics/screen_fixture.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

using SpriteTest = ScreenTest;

// Frames of w x h whose pixels tell frame, column and line apart; zeros on a diagonal.
std::vector<uint8_t> framePictures(int w, int h, int frames) {
    std::vector<uint8_t> p(size_t(w * h * frames));
    // Nonzero values of frame f run from 64 + 40f to 100 + 40f, so no two frames share one. Four
    // frames reach 220 at most; a fifth would reach 260 and wrap in its byte.
    for (int f = 0; f < frames; f++)
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                p[size_t(f * w * h + y * w + x)] =
                    (x + y) % 7 == 0 ? 0 : uint8_t(64 + f * 40 + (x * 3 + y) % 37);
    return p;
}

SpriteDesc element(uint8_t* frames, int x, int y, int w, int h, int frame) {
    // The position is split between origin and offset, which add up to (x, y): for x = 100 the
    // origin is 95 and the offset 5. A drawing that left out either one would land in the wrong
    // place. The descriptor only points at the frames, so the caller's buffer must outlive it.
    SpriteDesc d{};
    d.frames = frames;
    d.originX = int16_t(x - 5);
    d.originY = int16_t(y - 6);
    d.offsetX = 5;
    d.offsetY = 6;
    d.width = int16_t(w);
    d.height = int16_t(h);
    d.frame = int16_t(frame);
    return d;
}

TEST_F(SpriteTest, FrameTwoOfASixteenSquareElementReadsBytes512To767) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    std::vector<uint8_t> frames = framePictures(16, 16, 4);
    drawSprite(element(frames.data(), 100, 100, 16, 16, 2));
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            // Two frames of 16 * 16 bytes come first, hence 512. A zero in the frame leaves the
            // background's 3, a value that no frame contains.
            uint8_t v = frames[size_t(512 + y * 16 + x)];
            ASSERT_EQ(pixel(100 + x, 100 + y), v ? v : 3) << x << " " << y;
        }
    EXPECT_EQ(changedOutside(before, 100, 100, 16, 16), 0);
    // drawPicture addresses frames the same way.
    drawPicture(frames.data(), 300, 200, 16, 16, 2);
    // The sprite at (100, 100) has just been checked against the source bytes, so it serves as the
    // reference here, transparent pixels included.
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) ASSERT_EQ(pixel(300 + x, 200 + y), pixel(100 + x, 100 + y));
}

TEST_F(SpriteTest, BehindKeepsColours32To63InFront) {
    const uint8_t under[] = {0, 1, 31, 32, 40, 47, 48, 63, 64, 200, 255};
    constexpr int N = sizeof under;
    std::vector<uint8_t> picture(ScreenBytes, 3);
    for (int x = 0; x < N; x++) picture[size_t(50 * ScreenWidth + 100 + x)] = under[x];
    showScreen(picture.data());
    std::vector<uint8_t> sprite(N * 2, 222);
    sprite[3] = 0; // a transparent pixel over colour 32...
    sprite[1] = 0; // ...and one over colour 1
    // The display is read back through the write window: a stale read window changes nothing.
    ReadWindow = 0x90000;
    drawSpriteBehind(element(sprite.data(), 100, 50, N, 2, 0));
    for (int x = 0; x < N; x++) {
        bool front = under[x] >= 32 && under[x] <= 63;
        // The display's pixel stays for either of two reasons: its colour is in 32 to 63, or the
        // sprite's pixel is 0. At colour 32 both hold; at colour 1 only the second does.
        uint8_t expected = front || sprite[size_t(x)] == 0 ? under[x] : 222;
        EXPECT_EQ(pixel(100 + x, 50), expected) << int(under[x]);
        EXPECT_EQ(pixel(100 + x, 51), 222);
    }
}

TEST_F(SpriteTest, ComposeTreats255AsTransparentAndDrawsZero) {
    constexpr int Pitch = 30, Lines = 20, Guard = 100;
    // The canvas sits between two guards of 100 bytes, all filled with 5, so a write just before
    // or after it can be seen. Frame 1 holds no 5, so each pixel it draws counts as a change.
    std::vector<uint8_t> memory(Guard + Pitch * Lines + Guard, 5);
    uint8_t* canvas = memory.data() + Guard;
    const uint8_t frames[2 * 4 * 3] = {9, 9,   9, 9, 9,   9, 9, 9,   9, 9, 9, 9, // frame 0
                                       0, 255, 7, 8, 255, 0, 6, 255, 1, 2, 3, 4};
    SpriteDesc d{};
    d.canvas = canvas;
    d.frames = const_cast<uint8_t*>(frames);
    d.offsetX = 3;
    d.offsetY = 2;
    d.width = 4;
    d.height = 3;
    d.frame = 1;
    d.originX = 300; // the origin plays no part in a canvas
    composeSprite(d, Pitch);
    for (int y = 0; y < Lines; y++)
        for (int x = 0; x < Pitch; x++) {
            uint8_t expected = 5;
            if (x >= 3 && x < 7 && y >= 2 && y < 5) {
                // Frame 1 starts at byte 12, after the 4 x 3 pixels of frame 0. Frame 0 is all 9,
                // so reading the wrong frame shows at once.
                uint8_t v = frames[12 + (y - 2) * 4 + (x - 3)];
                if (v != 255) expected = v;
            }
            ASSERT_EQ(canvas[y * Pitch + x], expected) << x << " " << y;
        }
    // Parts of the element left of, right of or above the canvas lines are skipped.
    const struct {
        int16_t x, y;
        int changed;
        int at[3];
        uint8_t value[3];
    } places[] = {
        {-2, 0, 5, {0, 1, 2}, {7, 8, 5}},
        {28, 5, 4, {5 * Pitch + 28, 5 * Pitch + 29, 6 * Pitch + 0}, {0, 5, 5}}, // no wrap
        {0, -2, 4, {0, 3, Pitch}, {1, 4, 5}},
        {-10, -10, 0, {0, 0, 0}, {5, 5, 5}},
        {40, 0, 0, {0, 0, 0}, {5, 5, 5}},
    };
    // The first place, x = -2, leaves columns 2 and 3 of the frame: 7, 8, then 6, 255, then 3, 4.
    // The 255 is skipped, so five pixels change, and the canvas begins 7, 8 with its third pixel
    // still 5.
    for (const auto& p : places) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        // Refilled for each place, since the count below takes in whatever differs from 5 anywhere
        // in the canvas.
        std::fill(memory.begin(), memory.end(), 5);
        d.offsetX = p.x;
        d.offsetY = p.y;
        composeSprite(d, Pitch);
        int changed = 0;
        for (size_t i = 0; i < memory.size(); i++) {
            bool inCanvas = i >= Guard && i < Guard + Pitch * Lines;
            if (!inCanvas) {
                ASSERT_EQ(memory[i], 5);
            }
            changed += memory[i] != 5;
        }
        EXPECT_EQ(changed, p.changed);
        for (int k = 0; k < 3; k++) EXPECT_EQ(canvas[p.at[k]], p.value[k]) << k;
    }
}

TEST_F(SpriteTest, AreaCopiesFromCanvasOrDrawsImage) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    std::vector<uint8_t> view(ScreenBytes);
    for (int i = 0; i < ScreenBytes; i++) view[size_t(i)] = uint8_t((i % 640) * 7 + (i / 640) * 3);
    SpriteDesc d{};
    d.canvas = view.data();
    d.originX = 200;
    d.originY = 100;
    d.areaX = 10;
    d.areaY = 20;
    d.areaWidth = 30;
    d.areaHeight = 15;
    // The area's position counts twice: added to the origin it gives the display corner (200 + 10,
    // 100 + 20) = (210, 120), and it is also the corner read in the canvas.
    drawArea(d, 640);
    // Opaque (canvas zeros included), from the rectangle (areaX, areaY) of the canvas.
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 30; x++)
            ASSERT_EQ(pixel(210 + x, 120 + y), view[size_t((20 + y) * 640 + 10 + x)]);
    EXPECT_EQ(changedOutside(before, 210, 120, 30, 15), 0);

    std::vector<uint8_t> image = framePictures(30, 15, 1);
    d.useImage = 1;
    d.image = image.data();
    d.originY = 200;
    drawArea(d, 640);
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 30; x++) {
            // Unlike the canvas, the image is read from its own first byte with the area's width,
            // 30, as its line length; areaX and areaY only place it on the display.
            uint8_t v = image[size_t(y * 30 + x)];
            ASSERT_EQ(pixel(210 + x, 220 + y), v ? v : 3);
        }
}

TEST_F(SpriteTest, SavedAreaPutsBackWhatWasUnderTheImage) {
    std::vector<uint8_t> picture(ScreenBytes);
    // Every eleventh pixel is 0 and the others are 20 to 69, so the area to be saved holds both
    // kinds that the putting back treats differently.
    for (int i = 0; i < ScreenBytes; i++)
        picture[size_t(i)] = uint8_t(i % 11 == 0 ? 0 : 20 + i % 50);
    showScreen(picture.data());
    std::vector<uint8_t> before = frame();
    std::vector<uint8_t> image = framePictures(20, 20, 1);
    SpriteDesc d{};
    d.image = image.data();
    d.useImage = 1;
    d.areaX = 300;
    d.areaY = 150;
    d.areaWidth = 20;
    d.areaHeight = 20;
    d.originX = 77; // the rectangle is absolute
    drawAreaSaved(d);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) {
            uint8_t v = image[size_t(y * 20 + x)];
            ASSERT_EQ(pixel(300 + x, 150 + y), v ? v : before[size_t((150 + y) * 640 + 300 + x)]);
        }
    EXPECT_EQ(changedOutside(before, 300, 150, 20, 20), 0);
    // With useImage at 0 the same call puts the saved pixels back instead of drawing, so it
    // depends on the call before it.
    d.useImage = 0;
    drawAreaSaved(d);
    int keptImage = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) {
            uint8_t was = before[size_t((150 + y) * 640 + 300 + x)];
            uint8_t v = image[size_t(y * 20 + x)];
            // A pixel of colour 0 under the image is not put back.
            uint8_t expected = was == 0 && v ? v : was;
            keptImage += was == 0 && v;
            ASSERT_EQ(pixel(300 + x, 150 + y), expected) << x << " " << y;
        }
    // Makes sure that the exception did occur: without a 0 under a drawn pixel the loop above
    // would pass and prove nothing about it.
    EXPECT_GT(keptImage, 0);
    EXPECT_EQ(changedOutside(before, 300, 150, 20, 20), 0);
}

TEST_F(SpriteTest, SavedAreaLargerThanTheSaveBufferIsRefused) {
    fillDisplay(3);
    std::vector<uint8_t> before = frame();
    // 21 * 20 is 420 pixels, one column more than the 20 x 20 area that the test above saves and
    // restores.
    std::vector<uint8_t> image(21 * 20, 99);
    SpriteDesc d{};
    d.image = image.data();
    d.useImage = 1;
    d.areaX = 10;
    d.areaY = 10;
    d.areaWidth = 21;
    d.areaHeight = 20;
    drawAreaSaved(d);
    EXPECT_EQ(frame(), before);
    // Nothing was saved, so asking for the pixels back must leave the display alone as well.
    d.useImage = 0;
    drawAreaSaved(d);
    EXPECT_EQ(frame(), before);
}

// Each drawing at (x, y), about 40 x 20 pixels.
struct Drawing {
    const char* name;
    std::function<void(int, int)> draw;
};

// The functions returned capture both vectors by reference and read them when called. The caller
// must keep the vectors alive and unchanged for as long as it uses the list; they are filled here,
// so they may be passed in empty.
std::vector<Drawing> drawings(std::vector<uint8_t>& frames, std::vector<uint8_t>& canvas) {
    frames = framePictures(40, 20, 2);
    canvas = framePictures(640, 30, 1);
    return {
        {"drawSprite", [&](int x, int y) { drawSprite(element(frames.data(), x, y, 40, 20, 1)); }},
        {"drawSpriteBehind",
         [&](int x, int y) { drawSpriteBehind(element(frames.data(), x, y, 40, 20, 1)); }},
        {"drawArea canvas",
         [&](int x, int y) {
             SpriteDesc d{};
             d.canvas = canvas.data();
             d.originX = int16_t(x - 3);
             d.originY = int16_t(y - 4);
             d.areaX = 3;
             d.areaY = 4;
             d.areaWidth = 40;
             d.areaHeight = 20;
             drawArea(d, 640);
         }},
        {"drawArea image",
         [&](int x, int y) {
             SpriteDesc d{};
             d.image = frames.data();
             d.useImage = 1;
             d.originX = int16_t(x);
             d.originY = int16_t(y);
             d.areaWidth = 40;
             d.areaHeight = 20;
             drawArea(d, 640);
         }},
        {"drawAreaSaved",
         [&](int x, int y) {
             SpriteDesc d{};
             d.image = frames.data();
             d.useImage = 1;
             d.areaX = int16_t(x);
             d.areaY = int16_t(y);
             d.areaWidth = 40;
             // Half height, because 40 x 10 is 400 pixels and a whole 40 x 20 would be too large
             // to save. The two calls together cover the full drawing.
             d.areaHeight = 10;
             drawAreaSaved(d);
             d.image = frames.data() + 800;
             d.areaY = int16_t(y + 10);
             drawAreaSaved(d); // the first one's saved pixels are lost; the second goes back
             d.useImage = 0;
             drawAreaSaved(d);
         }},
        {"drawText",
         [&](int x, int y) {
             MenuArea area{int16_t(x), int16_t(y), 40, 20};
             drawText(area, 9, 0, 0, "Wd!");
         }},
        {"drawSmallText",
         [&](int x, int y) {
             MenuArea area{int16_t(x - 1), int16_t(y), 40, 20};
             drawSmallText(area, 9, 1, 0, "W9-\nQ.");
         }},
        {"drawTextDirect", [&](int x, int y) { drawTextDirect(x, y, "Wd!"); }},
    };
}

TEST_F(SpriteTest, DrawingsAcrossABankEdgeMatchDrawingsInsideOneBank) {
    std::vector<uint8_t> frames, canvas;
    std::vector<uint8_t> picture(ScreenBytes);
    // Colour 40 in every thirteenth column gives drawSpriteBehind some pixels that must stay in
    // front; the other drawings simply cover them.
    for (int i = 0; i < ScreenBytes; i++)
        picture[size_t(i)] = uint8_t((i % 640) % 13 == 0 ? 40 : 3);
    // (250, 102) crosses offset 65,536 at column 256 of its first line; (100, 307) crosses
    // 196,608 at column 128; (500, 203) crosses 131,072 on its second line.
    const int anchors[][2] = {{250, 102}, {100, 307}, {500, 203}};
    for (const Drawing& d : drawings(frames, canvas)) {
        for (auto a : anchors) {
            SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(a[0]) + "," +
                         std::to_string(a[1]));
            // The same drawing, with the same column pattern under it, inside bank 0.
            int refX = a[0] % 13 + 13 * 2, refY = 10;
            showScreen(picture.data());
            // Starts from a bank that the reference drawing does not use, so a drawing that relied
            // on the current bank instead of choosing its own would fail.
            setBank(3);
            d.draw(refX, refY);
            std::vector<uint8_t> reference = frame();
            showScreen(picture.data());
            setBank(3);
            d.draw(a[0], a[1]);
            std::vector<uint8_t> now = frame();
            int drawn = 0;
            // 44 x 24 is a little more than the drawings' 40 x 20, so pixels just past their right
            // and lower edges are compared too.
            for (int y = 0; y < 24; y++)
                for (int x = 0; x < 44; x++) {
                    uint8_t want = reference[size_t((refY + y) * 640 + refX + x)];
                    ASSERT_EQ(now[size_t((a[1] + y) * 640 + a[0] + x)], want) << x << " " << y;
                    drawn += want != picture[size_t((refY + y) * 640 + refX + x)];
                }
            // Both copies would also match if nothing had been drawn; this rules that out.
            EXPECT_GT(drawn, 100);
            EXPECT_EQ(changedOutside(picture, a[0], a[1], 44, 24), 0);
        }
    }
}

TEST_F(SpriteTest, DrawingsPartlyOffTheDisplayAreCutNotWrapped) {
    std::vector<uint8_t> frames, canvas;
    const int places[][2] = {{620, 100}, {-15, 100}, {300, 390}, {300, -12},
                             {-30, -25}, {630, 395}, {700, 50}};
    for (const Drawing& d : drawings(frames, canvas)) {
        for (auto p : places) {
            SCOPED_TRACE(std::string(d.name) + " at " + std::to_string(p[0]) + "," +
                         std::to_string(p[1]));
            fillDisplay(3);
            std::vector<uint8_t> before = frame();
            d.draw(p[0], p[1]);
            // The rectangle moves off the display with the drawing. At (700, 50) and (-30, -25) no
            // display pixel lies inside it, so any change at all fails; at (620, 100) a pixel
            // wrapped to column 0 does.
            EXPECT_EQ(changedOutside(before, p[0], p[1], 44, 24), 0);
        }
    }
    // What lies inside is drawn as usual: an element cut at the right edge.
    fillDisplay(3);
    // Uses the pictures that drawings() put into frames above; before that loop the vector is
    // empty. Frame 1 starts at byte 800, and only its first 20 columns fit, since 620 + 20 = 640.
    drawSprite(element(frames.data(), 620, 100, 40, 20, 1));
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) {
            uint8_t v = frames[size_t(800 + y * 40 + x)];
            ASSERT_EQ(pixel(620 + x, 100 + y), v ? v : 3);
        }
}

} // namespace
