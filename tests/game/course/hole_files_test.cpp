/*
 * Checks how a hole and its views are loaded, from single bytes and numbers up to whole discs. The
 * byte and text parsers work on buffers in memory and answer with a HOLE_ code, while loadHole and
 * loadView read a DiscFolder and end the process with exit code 1 on the damaged or missing files
 * tried here. Results land in globals such as Hole, CameraEyes and ScreenArray, so the fixture
 * resets the course before each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "disc_fixture.h"
#include "game/graphics/palette.h"
#include "pc/memory.h"

using namespace fixture;

namespace {
struct HoleFiles : ::testing::Test {
    void SetUp() override { resetCourse(); }
};
} // namespace

TEST_F(HoleFiles, WindFromTheHoleByte) {
    struct Case {
        uint8_t b;
        // The low nibble sets x and the high nibble y: 0 gives -13 and 15 gives 11. The nibbles do
        // not map quite alike, as 0x88 gives x 1 but y 0.
        int32_t x, y;
    } cases[] = {{0x80, -13, 0}, {0x88, 1, 0}, {0x00, -13, -13}, {0xFF, 11, 11}, {0x8F, 11, 0}};
    for (const Case& c : cases) {
        int32_t x, y;
        holeWind(c.b, &x, &y);
        EXPECT_EQ(x, c.x) << int(c.b);
        EXPECT_EQ(y, c.y) << int(c.b);
    }
}

TEST_F(HoleFiles, DiscIntroductionAndTeeRules) {
    // The answer is the disc to ask for, or 0 when the present one will do. Hole 5 needs disc 1
    // and hole 14 disc 2, while hole 19 asks for neither.
    EXPECT_EQ(discNeededFor(6, 2), 0);
    EXPECT_EQ(discNeededFor(5, 2), 1);
    EXPECT_EQ(discNeededFor(14, 1), 2);
    EXPECT_EQ(discNeededFor(13, 1), 0);
    EXPECT_EQ(discNeededFor(19, 1), 0);
    EXPECT_EQ(discNeededFor(19, 2), 0);
    // Taken as bits, 16 and 26 (16 + 8 + 2) contain the 16 but not the 1; 2 lacks the 16, and 17
    // has the 1 as well.
    EXPECT_FALSE(holeShowsIntroduction(19, 1));
    EXPECT_FALSE(holeShowsIntroduction(3, 2));
    EXPECT_FALSE(holeShowsIntroduction(3, 17));
    EXPECT_TRUE(holeShowsIntroduction(3, 26));
    EXPECT_TRUE(holeShowsIntroduction(3, 16));
    EXPECT_EQ(teeFor(2, 0), 2); // female, handicap 0: ladies' tee
    EXPECT_EQ(teeFor(0, 1), 1); // male, handicap 1: forward tee
    EXPECT_EQ(teeFor(1, 0), 0); // left-handed male scratch: back tee
}

TEST_F(HoleFiles, HoleDatCountsOnlyTenCharactersOfTheFirstValues) {
    // The two leading blanks count towards the limit of ten, which leaves room for eight digits.
    // With a limit of 127 all thirteen are read and the value wraps to its low 32 bits.
    EXPECT_EQ(holeDatNumber("  1234567890123\n", 10), 12345678);
    EXPECT_EQ(holeDatNumber("-35\n", 10), -35);
    EXPECT_EQ(holeDatNumber("  1234567890123\n", 127), int32_t(1234567890123LL & 0xFFFFFFFF));
    std::string text;
    for (int i = 0; i < 18; i++)
        text += i == 3               ? "  1234567890123\n"
                : i == 12 || i == 13 ? "100\n"
                : i == 16            ? "3\n"
                : i == 17            ? "2\n"
                                     : "-35\n";
    text += "1\n  1234567890\n7abc\n-8\n";
    ASSERT_EQ(parseHoleDat(text.data(), text.size(), 1), HOLE_OK);
    EXPECT_EQ(Hole.teePositions[0].x, 12345678);
    EXPECT_EQ(Hole.pinPosition.x, -35);
    EXPECT_EQ(Hole.targetPointCount, 1);
    EXPECT_EQ(Hole.TargetPoints[0].x, 1234567890);
    EXPECT_EQ(Hole.TargetPoints[0].height, 7);
    EXPECT_EQ(Hole.TargetPoints[0].y, -8);
    // The extents come from the built-in table: hole 1 is -424..423 by -630..630.
    EXPECT_EQ(Hole.zoomSpanY, 848);
    // Both ends belong to the extent: 423 + 424 + 1 = 848 and 630 + 630 + 1 = 1261. The origin is
    // the distance from the low end to zero.
    EXPECT_EQ(Hole.zoomOriginY, 424);
    EXPECT_EQ(Hole.zoomSpanX, 1261);
    EXPECT_EQ(Hole.zoomOriginX, 630);
}

TEST_F(HoleFiles, HoleDatRefusesCountsItsBuffersCannotHold) {
    HoleDatValues v = holeValues();
    v.targetPointCount = 7;
    std::string text = writeHoleDat(v);
    EXPECT_EQ(parseHoleDat(text.data(), text.size(), 3), HOLE_BAD_COUNT);
    v = holeValues();
    v.cameraCount = MaxCameras + 1;
    text = writeHoleDat(v);
    EXPECT_EQ(parseHoleDat(text.data(), text.size(), 3), HOLE_BAD_COUNT);
}

TEST_F(HoleFiles, HoleDatRefusesZoomMapsItsBufferCannotHold) {
    struct Case {
        int32_t height, width;
        // Area is not the only limit: ZoomMapMostPixels by 1 has exactly that area and is still
        // refused, while the last case, 160 wide, passes. Height comes first in a case, although
        // the failure message prints width first.
        int result;
    } cases[] = {
        {300, 200, HOLE_OK},           {600, 400, HOLE_BAD_SIZE},
        {40000, 40000, HOLE_BAD_SIZE}, {ZoomMapMostPixels, 1, HOLE_BAD_SIZE},
        {-1, 200, HOLE_BAD_SIZE},      {ZoomMapMostPixels / 160, 160, HOLE_OK},
    };
    for (const Case& c : cases) {
        HoleDatValues v = holeValues();
        v.zoomMapHeight = c.height;
        v.zoomMapWidth = c.width;
        const std::string text = writeHoleDat(v);
        EXPECT_EQ(parseHoleDat(text.data(), text.size(), 2), c.result)
            << c.width << " x " << c.height;
    }
}

TEST_F(HoleFiles, MapFilesThatDoNotFitAreRefused) {
    std::vector<uint8_t> m = holeMapFile();
    EXPECT_EQ(loadMapBytes(m.data(), m.size()), HOLE_OK);
    EXPECT_EQ(Hole.mapMinX, -250);
    EXPECT_EQ(Hole.mapMaxY, 1875);
    std::vector<uint8_t> big(8 + GroundMapSize + 1, 0);
    EXPECT_EQ(loadMapBytes(big.data(), big.size()), HOLE_TOO_LARGE);
    std::vector<uint8_t> bad = m;
    // Band starts take four bytes each from offset 10 on, so band 1 begins at 14. The low three
    // bytes become 0x0FFFFF, which the table check refuses.
    bad[8 + 2 + 4] = 0xFF, bad[8 + 2 + 5] = 0xFF, bad[8 + 2 + 6] = 0x0F; // band 1 start
    EXPECT_EQ(loadMapBytes(bad.data(), bad.size()), HOLE_BAD_TABLE);
    std::vector<uint8_t> shortTable(m.begin(), m.begin() + 20);
    EXPECT_EQ(loadMapBytes(shortTable.data(), shortTable.size()), HOLE_SHORT);
    // A refused map leaves the loaded one in place.
    EXPECT_EQ(queryGround(-1000 * 4, 5000 * 4).groundType, GT_FAIRWAY1);
}

TEST_F(HoleFiles, CameraAndFlyoverRecords) {
    WorldPoint eyes[3], targets[3];
    holeCameras(eyes, targets, 3);
    std::vector<uint8_t> c = writeCameraFile(eyes, targets, 3);
    ASSERT_EQ(loadCameraBytes(c.data(), c.size(), 3), HOLE_OK);
    EXPECT_EQ(CameraEyes[2].y, eyes[2].y);
    EXPECT_EQ(CameraTargets[1].x, targets[1].x);
    EXPECT_EQ(loadCameraBytes(c.data(), c.size() - 1, 3), HOLE_SHORT);
    std::vector<uint8_t> two(3 * 1536, 0);
    // The record of hole 2 begins at byte 1536 and holds 768 little-endian 16-bit values. Its
    // bytes 1534 and 1535 form entry 767, where 0xFFFF reads as -1.
    two[1536] = 0x34, two[1537] = 0x12, two[1536 + 1534] = 0xFF, two[1536 + 1535] = 0xFF;
    ASSERT_EQ(loadFlyoverBytes(two.data(), two.size(), 2), HOLE_OK);
    EXPECT_EQ(FlyoverTable[0], 0x1234);
    EXPECT_EQ(FlyoverTable[767], -1);
    EXPECT_EQ(loadFlyoverBytes(two.data(), two.size(), 4), HOLE_SHORT);
}

TEST_F(HoleFiles, LoadHoleReadsEveryFileInOrder) {
    DiscFolder disc("load");
    writeHole(disc, 3);
    int32_t windX, windY;
    holeWind(pcPeek8(BiosMotorByte), &windX, &windY); // the clock stands still headless
    loadHole(3, 2);
    EXPECT_EQ(Hole.hole, 3);
    EXPECT_EQ(Hole.windX, windX);
    EXPECT_EQ(Hole.windY, windY);
    EXPECT_FALSE(FlybyAvailable); // no TARNEK.DAT
    EXPECT_EQ(Hole.cameraCount, 3);
    EXPECT_EQ(Hole.firstGreenCamera, 2);
    EXPECT_EQ(Hole.targetPointCount, 2);
    EXPECT_EQ(Hole.pinPosition.y, 21000 * C);
    EXPECT_EQ(CameraEyes[1].y, (-1500 + 9000) * C);
    EXPECT_EQ(Hole.zoomMapBytes, cmpEncode(std::vector<uint8_t>(1000, 70).data(), 1000).size());
    EXPECT_EQ(queryGround(1000 * 4, 3000 * 4).groundType, GT_WATER);
    std::vector<uint8_t> fly(3 * 1536, 0);
    // Hole 3 owns the third record, hence 2 * 1536. A missing flyover file only switches the flyby
    // off, and the next load picks the file up.
    fly[2 * 1536] = 7;
    writeFile(disc.root / "TARNEK.DAT", fly);
    loadHole(3, 2);
    EXPECT_TRUE(FlybyAvailable);
    EXPECT_EQ(FlyoverTable[0], 7);
}

TEST_F(HoleFiles, MissingAndOversizedFilesEndTheGame) {
    // Each case is prepared here and loaded in the child the death test forks.
    DiscFolder disc("fatal");
    writeHole(disc, 3);
    std::filesystem::remove(disc.data() / "mapfiles" / "map3");
    // The child exits while this process goes on with its globals unchanged. The empty pattern
    // accepts any message.
    EXPECT_EXIT(loadHole(3, 2), ::testing::ExitedWithCode(1), "");
    writeFile(disc.data() / "mapfiles" / "map3", std::vector<uint8_t>(8 + GroundMapSize + 5, 0));
    EXPECT_EXIT(loadHole(3, 2), ::testing::ExitedWithCode(1), "");
    // Writing the hole again replaces the oversized map, so a camera file with two records instead
    // of three is the only thing wrong in the next case.
    writeHole(disc, 3);
    WorldPoint eyes[2];
    WorldPoint targets[2];
    holeCameras(eyes, targets, 2);
    writeFile(disc.data() / "cameras" / "cam3", writeCameraFile(eyes, targets, 2));
    EXPECT_EXIT(loadHole(3, 2), ::testing::ExitedWithCode(1), "");
    writeHole(disc, 3);
    HoleDatValues v = holeValues();
    v.targetPointCount = 9;
    std::string dat = writeHoleDat(v);
    writeFile(disc.data() / "hole3" / "hole.dat", dat.data(), dat.size());
    EXPECT_EXIT(loadHole(3, 2), ::testing::ExitedWithCode(1), "");
    std::filesystem::remove(disc.data() / "hole3" / "hole.dat");
    EXPECT_EXIT(loadHole(3, 2), ::testing::ExitedWithCode(1), "");
    writeHole(disc, 3);
    loadHole(3, 2); // whole again
    EXPECT_EQ(Hole.cameraCount, 3);
}

TEST_F(HoleFiles, LoadViewUndoesDepthDifferencesAndFramesThePicture) {
    DiscFolder disc("view");
    std::vector<uint8_t> depth(128000, 0);
    // Each depth byte is subtracted from the value before it: 10, 10, 10, then 10 - 1 = 9, which
    // holds up to 63999. At 64000, 9 - 0xF0 is -231 and wraps to 25.
    depth[0] = 10, depth[3] = 1;
    depth[64000] = 0xF0; // the low plane continues the same sequence
    writeView(disc, 3, depth);
    loadView(0, 3);
    EXPECT_EQ(CurrentView, 0);
    const uint8_t* d = ScreenArray + DepthPlaneHigh;
    EXPECT_EQ(d[0], 10);
    EXPECT_EQ(d[1], 10);
    EXPECT_EQ(d[2], 10);
    EXPECT_EQ(d[3], 9);
    EXPECT_EQ(d[63999], 9);
    EXPECT_EQ(d[64000], uint8_t(9 - 0xF0));
    EXPECT_EQ(ScreenArray[0], 254);
    EXPECT_EQ(ScreenArray[399 * 640 + 100], 254);
    EXPECT_EQ(ScreenArray[100 * 640 + 639], 254);
    EXPECT_EQ(ScreenArray[100 * 640 + 1], 100 + (100 & 63));
    EXPECT_EQ(ScreenArray[200 * 640 + 300], 255);
    EXPECT_EQ(GamePalette[64 * 3], 0);
    EXPECT_EQ(GamePalette[100 * 3], (100 - 64) * 3 / 12);
    EXPECT_EQ(GamePalette[255 * 3 + 1], 0);
    EXPECT_EXIT(loadView(5, 3), ::testing::ExitedWithCode(1), ""); // no such view
}
