/*
 * Builds a scratch disc for each test, runs the real program through a shell and hands back its
 * output, exit code and frames. GameE2E lays interface files, built once per process, over a
 * fixture disc; QuickCourseE2E instead shares one built course between its tests. The setup must
 * succeed before a run, because it sets the paths the command line is made from.
 */
#include "tests/e2e/e2e_fixture.h"

#include "tools/discbuild/steps.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, so two missing files compare equal unless
// the caller checks the size.
std::vector<uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

// The interface files, built once for the program.
static const fs::path& interfaceDisc() {
    static fs::path disc = [] {
        BuildContext c;
        c.out = (fs::temp_directory_path() / ("e2e-ui-" + std::to_string(::getpid()))).string();
        fs::create_directories(c.disc1());
        fs::create_directories(c.disc2());
        // EXPECT and not ASSERT: ASSERT's bare return would not compile in a lambda that returns a
        // path.
        EXPECT_EQ(buildInterfaceData(c), 0);
        return fs::path(c.disc1());
    }();
    return disc;
}

void GameE2E::SetUp() {
    root = fs::temp_directory_path() /
           ("e2e-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    ASSERT_EQ(
        std::system((std::string(FIXTUREDISC_PATH) + " " + root.string() + " >/dev/null").c_str()),
        0);
    // Without overwrite_existing the copy throws on the first file that both discs hold.
    fs::copy(interfaceDisc(), root / "disc",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    game = root / "game";
}

void GameE2E::TearDown() {
    if (!HasFailure() && !std::getenv("E2E_KEEP")) fs::remove_all(root);
}

ProgramRun GameE2E::tarnek(const std::string& args, const std::string& script) {
    std::string cmd = "cd " + game.string() + " && " + TARNEK_PATH + " --headless";
    if (!script.empty()) {
        // The temporary stream is closed at the end of this statement, so the script is on disk
        // before the program starts.
        std::ofstream(game / "test.script") << script;
        cmd += " --script test.script --frames " + (root / "frames").string();
    }
    cmd += " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ProgramRun r{-1, ""};
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    // The output is read to its end first; closing earlier could cut the program off in mid-write.
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::vector<uint8_t> GameE2E::frameBytes(const std::string& name) const {
    return readBytes(frame(name));
}

std::vector<uint8_t> GameE2E::framePixels(const std::string& name) const {
    return pngPixels(frame(name));
}

std::vector<uint8_t> pngPixels(const fs::path& p) {
    std::vector<uint8_t> pixels;
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return pixels;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a damaged file also ends as an empty result.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return {};
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // No conversions are requested, so the bytes stay palette indexes; other layouts leave the
    // result empty.
    if (png_get_bit_depth(png, info) == 8 && png_get_channels(png, info) == 1) {
        pixels.resize(size_t(w) * h);
        std::vector<png_bytep> rows(h);
        // Rows point into the one buffer: at width 640, row 2 starts at byte 1280.
        for (png_uint_32 y = 0; y < h; y++) rows[y] = pixels.data() + size_t(y) * w;
        png_read_image(png, rows.data());
    }
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return pixels;
}

void QuickCourseE2E::SetUpTestSuite() {
    course = fs::path(E2E_COURSE_DIR);
    const std::string cmd = std::string(DISCBUILD_PATH) + " " + course.string() +
                            " --quick --course " + COURSE_SOURCE_DIR + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

void QuickCourseE2E::SetUp() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / (std::string(test->test_suite_name()) + "-" +
                                        std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(root);
    // Nothing else creates this folder, and tests write their script straight into it.
    fs::create_directories(root);
}
