/*
 * Checks that loadView leaves the same picture, depth plane and palette whether a view is new or
 * was loaded before and may have been kept. Tests write random picture and depth files, let
 * expectedView work out the result one step at a time, and have loadsAs scribble over the globals,
 * load the view and compare. Kept pictures, CurrentDisc and Language outlive a load, so the
 * fixture empties the kept pictures and the tests that change the other two put them back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include <unistd.h>

#include "disc_fixture.h"
#include "game/base/disc_manifest.h"
#include "game/graphics/cmp.h"
#include "game/graphics/palette.h"
#include "game/sound/disc.h"

using namespace fixture;

namespace {

constexpr int Hole3 = 3;
constexpr int PictureBytes = ViewPictureBytes;
constexpr int PaletteFirstByte = 64 * 3;
constexpr int ViewBytes = DepthPlaneHigh + ViewDepthBytes; // ScreenArray as loadView fills it

struct ViewFiles {
    std::vector<uint8_t> picture, depth;
};

// Random bytes, with the picture's stand-in for black (63) sown thickly.
ViewFiles randomView(uint32_t seed, size_t pictureBytes = PictureBytes,
                     size_t depthBytes = ViewDepthBytes) {
    std::mt19937 rng(seed);
    ViewFiles v{std::vector<uint8_t>(pictureBytes), std::vector<uint8_t>(depthBytes)};
    for (uint8_t& b : v.picture) b = rng() % 5 == 0 ? 63 : uint8_t(rng());
    for (uint8_t& b : v.depth) b = uint8_t(rng());
    return v;
}

// ScreenArray and GamePalette 64..255 as a plain reading of the files leaves them, over a
// ScreenArray filled with `before` and whatever GamePalette held.
struct ViewImage {
    std::vector<uint8_t> screen, palette;
};
ViewImage expectedView(const ViewFiles& f, uint8_t before = 0) {
    ViewImage v{std::vector<uint8_t>(ViewBytes, before), std::vector<uint8_t>(PaletteBytes)};
    std::copy(f.picture.begin(), f.picture.end(), v.screen.begin());
    std::copy(f.depth.begin(), f.depth.end(), v.screen.begin() + DepthPlaneHigh);
    // The replacement stops at the palette, where 63 is a colour value and must stay. The frame is
    // drawn afterwards and so wins on the outer pixels.
    for (int i = 0; i < ScreenPaletteOffset; i++)
        if (v.screen[i] == 63) v.screen[i] = 255;
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++)
            if (x == 0 || y == 0 || x == 639 || y == 399) v.screen[y * 640 + x] = 254;
    uint8_t* d = v.screen.data() + DepthPlaneHigh;
    // Bytes the depth file did not reach still hold `before` and take part as differences: with
    // 0x11 and an empty depth file the plane runs 17, 0, 239 and so on.
    for (int k = 1; k < ViewDepthBytes; k++) d[k] = uint8_t(d[k - 1] - d[k]);
    std::memcpy(v.palette.data(), GamePalette, PaletteBytes);
    std::memcpy(v.palette.data() + PaletteFirstByte, v.screen.data() + ScreenPaletteOffset, 576);
    // Pixels of 63 were turned into 255 above, so colour 255 has to be black whatever the file
    // holds for it.
    v.palette[765] = v.palette[766] = v.palette[767] = 0;
    return v;
}

// Loads the view over a scribbled ScreenArray and palette; true when it came out as `want`.
::testing::AssertionResult loadsAs(int view, const ViewImage& want, uint8_t scribble = 0x5A) {
    // The scribble makes a byte that the load fails to write show up as a difference. For files
    // that fill only part of the view it has to equal the `before` given to expectedView.
    std::memset(ScreenArray, scribble, ScreenArraySize);
    std::memset(GamePalette + PaletteFirstByte, scribble, PaletteBytes - PaletteFirstByte);
    loadView(view, Hole3);
    if (CurrentView != view) return ::testing::AssertionFailure() << "CurrentView " << CurrentView;
    for (int i = 0; i < ViewBytes; i++)
        if (ScreenArray[i] != want.screen[i])
            return ::testing::AssertionFailure()
                   << "view " << view << ": byte " << i << " is " << int(ScreenArray[i]) << ", not "
                   << int(want.screen[i]);
    for (int i = PaletteFirstByte; i < PaletteBytes; i++)
        if (GamePalette[i] != want.palette[i])
            return ::testing::AssertionFailure() << "view " << view << ": palette byte " << i;
    return ::testing::AssertionSuccess();
}

struct KeptViews : ::testing::Test {
    void SetUp() override {
        resetCourse();
        resetKeptPictures();
    }
};

} // namespace

TEST_F(KeptViews, ViewsReadAsAPlainReadingOfTheirFiles) {
    // Depth streams whose differences carry across every lane and block boundary.
    std::vector<uint8_t> ones(ViewDepthBytes, 1), edges(ViewDepthBytes, 0);
    for (int k : {1, 15, 16, 17, 32, 63999, 64000, ViewDepthBytes - 16, ViewDepthBytes - 1})
        edges[size_t(k)] = uint8_t(k * 7 + 1);
    edges[0] = 0x80;
    // Ones make the depth fall by one per byte, and 0xFF makes it rise by one, since 0 - 255 wraps
    // to 1. The edges stream changes only at the listed places, and each change must carry on to
    // the end of the plane.
    const std::vector<uint8_t> depths[] = {randomView(1).depth, ones, edges,
                                           std::vector<uint8_t>(ViewDepthBytes, 0xFF)};
    DiscFolder disc("view_plain");
    for (const std::vector<uint8_t>& depth : depths) {
        const ViewFiles f{randomView(2).picture, depth};
        writeViewFiles(disc, Hole3, 0, f.picture, f.depth);
        // The files keep their names from round to round; without this, the view kept from the
        // round before could be handed out again.
        resetDiscManifest(); // new files on the disc
        EXPECT_TRUE(loadsAs(0, expectedView(f)));
    }
}

TEST_F(KeptViews, AViewLoadedAgainIsTheSameAsReadFresh) {
    // More views than are kept, in an order that reuses and pushes out.
    constexpr int Views = KeptPictureSlots + 2;
    DiscFolder disc("view_again");
    std::vector<ViewImage> want;
    for (int v = 0; v < Views; v++) {
        const ViewFiles f = randomView(uint32_t(10 + v));
        writeViewFiles(disc, Hole3, v, f.picture, f.depth);
        want.push_back(expectedView(f));
    }
    // The order names views 0 to 5, so KeptPictureSlots must be at least 4, or `want` would be
    // indexed past its end.
    const int order[] = {0, 1, 0, 0, 2, 3, 4, 0, 5, 1, 5, 2, 4, 3, 0, 3, 5, 5, 1};
    uint8_t scribble = 0;
    for (int v : order) EXPECT_TRUE(loadsAs(v, want[size_t(v)], scribble += 37));
    resetDiscManifest();
    for (int v : order) EXPECT_TRUE(loadsAs(v, want[size_t(v)]));
}

TEST_F(KeptViews, ADiscChangeReadsTheFilesAgain) {
    DiscFolder disc("view_disc");
    const ViewFiles first = randomView(20), second = randomView(21);
    writeViewFiles(disc, Hole3, 0, first.picture, first.depth);
    const int discBefore = CurrentDisc;
    checkDisc();
    EXPECT_TRUE(loadsAs(0, expectedView(first)));
    // Other files at the same place: the same disc is not read again...
    writeViewFiles(disc, Hole3, 0, second.picture, second.depth);
    EXPECT_TRUE(loadsAs(0, expectedView(first)));
    // ...another disc is.
    const char label[] = "Orvalle CD-ROM\r\nDisc number : 2\r\n";
    writeFile(disc.root / "LABEL.TXT", label, sizeof label - 1);
    // checkDisc takes the number from the label just written. The second set of files has been on
    // the disc since before the previous load and shows only now.
    checkDisc();
    EXPECT_EQ(CurrentDisc, 2);
    EXPECT_TRUE(loadsAs(0, expectedView(second)));
    CurrentDisc = discBefore;
}

TEST_F(KeptViews, EachEditionReadsItsOwnView) {
    DiscFolder disc("view_edition");
    const ViewFiles german = randomView(30), english = randomView(31);
    writeViewFiles(disc, Hole3, 0, german.picture, german.depth);
    writeViewFiles(disc, Hole3, 0, english.picture, english.depth, "en");
    const int language = Language;
    Language = LANGUAGE_GERMAN;
    EXPECT_TRUE(loadsAs(0, expectedView(german)));
    Language = LANGUAGE_ENGLISH;
    EXPECT_TRUE(loadsAs(0, expectedView(english)));
    // Going back to German after English shows that a kept view is matched by edition too, not
    // just by hole and view number.
    Language = LANGUAGE_GERMAN;
    EXPECT_TRUE(loadsAs(0, expectedView(german)));
    Language = language;
}

TEST_F(KeptViews, FilesThatFillTheViewOnlyInPartKeepWhatWasThere) {
    struct Case {
        size_t pictureBytes, depthBytes;
    } cases[] = {{1000, ViewDepthBytes}, {PictureBytes, 1000}, {PictureBytes - 1, 0}};
    for (const Case& c : cases) {
        DiscFolder disc("view_part");
        const ViewFiles part = randomView(40, c.pictureBytes, c.depthBytes), other = randomView(41);
        writeViewFiles(disc, Hole3, 0, part.picture, part.depth);
        writeViewFiles(disc, Hole3, 1, other.picture, other.depth);
        // View 1 is loaded between the two rounds, and the second round starts from other bytes,
        // so view 0 must not be answered with the finished screen of the first round.
        for (uint8_t before : {0x11, 0x22}) {
            EXPECT_TRUE(loadsAs(0, expectedView(part, before), before)) << c.pictureBytes;
            EXPECT_TRUE(loadsAs(1, expectedView(other)));
        }
    }
}

TEST_F(KeptViews, AViewWhoseFileIsGoneEndsTheGame) {
    for (const char* name : {"p0001.cmp", "z0001.cmp"}) {
        DiscFolder disc("view_gone");
        const ViewFiles f = randomView(50);
        writeViewFiles(disc, Hole3, 0, f.picture, f.depth);
        EXPECT_TRUE(loadsAs(0, expectedView(f)));
        // The view has just been loaded and may still be kept, yet the next load must notice that
        // either of its two files is gone.
        std::filesystem::remove(disc.data() / "hole3" / "screens" / name);
        EXPECT_EXIT(
            {
                dup2(2, 1);
                loadView(0, Hole3);
            },
            ::testing::ExitedWithCode(1), "Can not load file")
            << name;
    }
}
