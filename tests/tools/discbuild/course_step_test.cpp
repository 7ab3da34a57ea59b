// The quick course built by the course step, read back through the game's own loaders.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/course/camera.h"
#include "game/course/composite.h"
#include "game/course/depth.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/graphics/cmp.h"
#include "game/graphics/palette.h"
#include "game/sound/disc.h"
#include "pc/dosfile.h"
#include "tools/discbuild/flyby_film.h"
#include "tools/discbuild/steps.h"

namespace fs = std::filesystem;

namespace {

// Builds the quick course once for the whole suite in a temporary folder, then reads the finished
// files back with the game's own loaders. The static root and built carry the folder and the
// build's result to the tests, and SetUp stops a test unless that result is 0. The loaders work on
// globals, so SetUp also resets them, and a test that loads a hole calls useDisc first to point
// the game's drive at one disc's folder. The last test builds a second time and compares the files
// byte for byte.
struct QuickCourse : ::testing::Test {
    static fs::path root;
    static int built;
    // The process id in the folder name keeps two runs at the same time apart, and leftovers under
    // that name go before the build. The result is only stored here; SetUp checks it.
    static void SetUpTestSuite() {
        root = fs::temp_directory_path() / ("tarnek_quick_course_" + std::to_string(::getpid()));
        fs::remove_all(root);
        BuildContext ctx;
        ctx.source = TARNEK_SOURCE_DIR "/course";
        ctx.out = root.string();
        ctx.quick = true;
        built = buildCourseData(ctx);
        // The game opens TARNEK.DAT in its current folder: put one beside each disc's data.
        for (const char* d : {"disc1", "disc2"})
            fs::copy_file(root / "game" / "TARNEK.DAT", root / "discs" / d / "TARNEK.DAT",
                          fs::copy_options::overwrite_existing);
    }
    static void TearDownTestSuite() { fs::remove_all(root); }
    void SetUp() override {
        ASSERT_EQ(built, 0);
        ensureWorkBuffers();
        resetHole();
        resetGroundQuery();
        resetCurrentGolfer();
        resetComposite();
    }
    // DriveString is emptied before checkDisc, so that the check starts with no drive left over
    // from the disc used before. The outcome shows in CurrentDisc.
    void useDisc(int n) {
        const fs::path d = root / "discs" / ("disc" + std::to_string(n));
        dosMapDrive(2, d.c_str());
        dosSetDrive(2);
        DriveString[0] = 0;
        checkDisc();
    }
    // A file that cannot be opened gives an empty vector, not an error. Two missing files would
    // compare as equal, so the twin's existence is tested before its bytes are compared.
    static std::vector<uint8_t> read(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)),
                                    std::istreambuf_iterator<char>());
    }
};
fs::path QuickCourse::root;
// Stays -1 until the build has returned, so a setup that stopped earlier fails the tests.
int QuickCourse::built = -1;

} // namespace

TEST_F(QuickCourse, LabelsSayWhichDisc) {
    useDisc(1);
    EXPECT_EQ(CurrentDisc, 1);
    useDisc(2);
    EXPECT_EQ(CurrentDisc, 2);
    // Hole 3 only on disc 1, hole 8 on both.
    EXPECT_TRUE(fs::exists(root / "discs/disc1/golf/data/hole3/hole.dat"));
    EXPECT_FALSE(fs::exists(root / "discs/disc2/golf/data/hole3"));
    EXPECT_TRUE(fs::exists(root / "discs/disc2/golf/data/hole8/hole.dat"));
    for (int n = 1; n <= 8; n++) {
        const std::vector<uint8_t> back =
            read(root / "discs/disc2/golf/data/menus" / ("back" + std::to_string(n) + ".cmp"));
        // The 16 spare bytes let a picture that is too long show up as a larger count instead of
        // being cut to the expected size.
        std::vector<uint8_t> out(ViewPictureBytes + 16);
        const CmpResult r = cmpDecode(out.data(), out.size(), back.data(), back.size(), out.size());
        EXPECT_EQ(r.status, CMP_OK);
        EXPECT_EQ(r.written, size_t(ViewPictureBytes)) << n;
    }
}

TEST_F(QuickCourse, HolesLoadAndEveryViewShowsItsGround) {
    struct Case {
        int disc, hole;
    } cases[] = {{1, 3}, {2, 8}, {1, 8}};
    for (const Case& c : cases) {
        useDisc(c.disc);
        loadHole(c.hole, 2);
        ASSERT_EQ(Hole.hole, c.hole);
        EXPECT_TRUE(FlybyAvailable);
        EXPECT_GT(Hole.cameraCount, 3);
        EXPECT_GT(Hole.firstGreenCamera, 2);
        EXPECT_LT(Hole.firstGreenCamera, Hole.cameraCount);
        EXPECT_EQ(queryGround(Hole.pinPosition.x / 1024, Hole.pinPosition.y / 1024).groundType,
                  GT_GREEN);
        for (int k = 0; k < 3; k++) {
            const int32_t g =
                queryGround(Hole.teePositions[k].x / 1024, Hole.teePositions[k].y / 1024)
                    .groundType;
            EXPECT_TRUE(g == GT_TEE1 || g == GT_TEE2) << c.hole << " tee " << k;
        }
        // The zoom map through a view's colour map: the size hole.dat gives.
        loadView(0, c.hole);
        std::vector<uint8_t> zoom(size_t(Hole.zoomMapWidth) * Hole.zoomMapHeight + 4096);
        ASSERT_EQ(decodeCmpMapped(zoom.data(), zoom.size(), ZoomMapData, Hole.zoomMapBytes, 100000),
                  0);
        for (int v = 0; v < Hole.cameraCount; v++) {
            loadView(v, c.hole);
            EXPECT_EQ(CurrentView, v);
            // Camera and loaded view need the same number: the depths are those of view v, and
            // only its own camera turns them back into the right world points.
            const ViewCamera cam = buildCamera(v);
            int ground = 0, onMap = 0;
            for (int y = 20; y < 400; y += 20)
                for (int x = 10; x < 640; x += 20) {
                    const uint8_t px = ScreenArray[y * 640 + x];
                    ASSERT_GE(px, 64);
                    const int32_t d = depthAt(x, y);
                    ASSERT_GT(d, 0);
                    if (d >= 63969) continue; // sky
                    const WorldPoint w = unprojectPixel(x, y, cam);
                    const GroundResult g = queryGround(w.x / 1024, w.y / 1024);
                    if (g.groundType == GT_OFF_MAP) continue;
                    onMap++;
                    // Scenery is on the ground or above it (trees, the flag), never under it.
                    if (std::abs(g.height * 1024 - w.height) < 189410)
                        ground++;
                    else
                        EXPECT_GT(w.height, g.height * 1024)
                            << "view " << v << " " << x << "," << y;
                }
            EXPECT_GT(ground, onMap / 3) << "hole " << c.hole << " view " << v;
            // The ball on the pin's ground projects into the view of a green camera.
            if (v >= Hole.firstGreenCamera) {
                const ScreenPoint p = projectPoint(Hole.pinPosition, cam);
                EXPECT_GT(p.x, 40);
                EXPECT_LT(p.x, 600);
            }
        }
        EXPECT_EQ(GamePalette[255 * 3], 0);
    }
}

TEST_F(QuickCourse, FlyoverFilesReplayFrameByFrame) {
    const std::vector<uint8_t> bpp = read(root / "discs/disc2/golf/data/flybys/flyby08.bpp");
    const std::vector<uint8_t> out = read(root / "discs/disc2/golf/data/flybys/flyby08.out");
    ASSERT_EQ(bpp.size(), size_t(FlybyFilmFrameBytes));
    std::vector<uint8_t> frame = bpp;
    size_t at = 2;
    // A length counts its record plus the two bytes of the next length behind it. Bytes 10 and 1
    // give 266: the record is the 264 bytes from offset 2 on, at then moves to 268, and the next
    // length stands at 266 and 267.
    int length = out[0] | out[1] << 8;
    int changed = 0;
    for (int k = 0; k < FlybyFilmFrames; k++) {
        ASSERT_GT(length, 2);
        ASSERT_LE(length, 32767);
        ASSERT_LE(at + size_t(length), out.size());
        const std::vector<uint8_t> before = frame;
        ASSERT_GE(applyFlybyRecord(out.data() + at, length - 2, frame.data()), 0);
        changed += frame != before;
        for (uint8_t p : frame) ASSERT_TRUE(p >= 33 && p <= 63); // the screen's fixed colours
        at += size_t(length);
        length = out[at - 2] | out[at - 1] << 8;
    }
    EXPECT_GT(changed, 100); // the camera moves
    // TARNEK.DAT: the hole's record gives cameras along the hole.
    const std::vector<uint8_t> tarnek = read(root / "game/TARNEK.DAT");
    ASSERT_EQ(tarnek.size(), size_t(19 * 1536));
    ASSERT_EQ(loadFlyoverBytes(tarnek.data(), tarnek.size(), 8), HOLE_OK);
    // A table filled with one repeated value would load as well, so two values far apart in it
    // must differ.
    EXPECT_NE(FlyoverTable[0], FlyoverTable[6 * 127]);
}

TEST_F(QuickCourse, SameCourseSameBytesAndTheCacheKeepsThem) {
    const fs::path again = root.string() + "_again";
    fs::remove_all(again);
    BuildContext ctx;
    ctx.source = TARNEK_SOURCE_DIR "/course";
    ctx.out = again.string();
    ctx.quick = true;
    ASSERT_EQ(buildCourseData(ctx), 0);
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root / "discs")) {
        // TARNEK.DAT was put beside the discs' data by the fixture, not by the build, so it has no
        // twin in the second folder.
        if (!e.is_regular_file() || e.path().filename() == "TARNEK.DAT") continue;
        const fs::path twin = again / fs::relative(e.path(), root);
        ASSERT_TRUE(fs::exists(twin)) << twin;
        EXPECT_TRUE(read(e.path()) == read(twin)) << e.path();
        files++;
    }
    EXPECT_GT(files, 40);
    // Built again from the same text: taken from the cache, nothing rewritten.
    const fs::path view = again / "discs/disc1/golf/data/hole3/screens/p0001.cmp";
    // Dating the file an hour back makes a rewrite visible even where file times are coarse. The
    // stamp is read back from the disk, since the time set may have been rounded.
    fs::last_write_time(view, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const auto stamp = fs::last_write_time(view);
    ASSERT_EQ(buildCourseData(ctx), 0);
    EXPECT_EQ(fs::last_write_time(view), stamp);
    fs::remove_all(again);
}
