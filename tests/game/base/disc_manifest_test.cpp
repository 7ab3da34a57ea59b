#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../course/disc_fixture.h"
#include "../sound/sound_fixture.h"
#include "game/base/disc_layout.h"
#include "game/base/disc_manifest.h"
#include "game/course/hole.h"

using namespace fixture;

namespace {
struct DiscManifest : ::testing::Test {
    void SetUp() override { resetCourse(); }
};

std::vector<uint8_t> readHost(const std::filesystem::path& p) {
    FILE* f = std::fopen(p.c_str(), "rb");
    std::vector<uint8_t> b;
    for (int c; (c = std::fgetc(f)) != EOF;) b.push_back(uint8_t(c));
    std::fclose(f);
    return b;
}

// A manifest line for each of `files` (below the disc's root, '/' separated) as they are now.
void writeManifest(const DiscFolder& disc, std::initializer_list<std::string> files) {
    std::string text;
    for (const std::string& name : files) {
        const std::vector<uint8_t> b = readHost(disc.root / name);
        std::string dos = "\\" + name;
        for (char& c : dos)
            if (c == '/') c = '\\';
        char line[300];
        std::snprintf(line, sizeof line, "%08x %ld %s\r\n", discChecksum(b.data(), b.size()),
                      long(b.size()), dos.c_str());
        text += line;
    }
    writeFile(disc.root / "MANIFEST.TXT", text.data(), text.size());
}
} // namespace

TEST_F(DiscManifest, ChecksumIsCrc32) {
    const char text[] = "123456789";
    EXPECT_EQ(discChecksum(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
    EXPECT_EQ(discChecksum(nullptr, 0), 0u);
}

TEST_F(DiscManifest, FilesAreCheckedAgainstTheirListedSizeAndChecksum) {
    DiscFolder disc("manifest");
    writeHole(disc, 2);
    writeView(disc, 2, std::vector<uint8_t>(128000, 0));
    const std::string view = "\\golf\\data\\hole2\\screens\\p0001.cmp";
    EXPECT_EQ(checkDiscFile(view.c_str()), DISC_FILE_UNLISTED); // no manifest
    writeManifest(disc, {"golf/data/hole2/screens/p0001.cmp", "golf/data/hole2/hole.dat"});
    EXPECT_EQ(checkDiscFile(view.c_str()), DISC_FILE_INTACT);
    EXPECT_EQ(checkDiscFile("\\GOLF\\DATA\\HOLE2\\SCREENS\\P0001.CMP"), DISC_FILE_INTACT);
    EXPECT_EQ(checkDiscFile("\\golf\\data\\hole2\\zoom_map.cmp"), DISC_FILE_UNLISTED);

    // Cut in half, one byte changed, missing.
    std::vector<uint8_t> b = readHost(disc.data() / "hole2" / "screens" / "p0001.cmp");
    writeFile(disc.data() / "hole2" / "screens" / "p0001.cmp", b.data(), b.size() / 2);
    EXPECT_EQ(checkDiscFile(view.c_str()), DISC_FILE_DAMAGED);
    b[b.size() / 3] ^= 0x40;
    writeFile(disc.data() / "hole2" / "screens" / "p0001.cmp", b);
    EXPECT_EQ(checkDiscFile(view.c_str()), DISC_FILE_DAMAGED);
    std::filesystem::remove(disc.data() / "hole2" / "screens" / "p0001.cmp");
    EXPECT_EQ(checkDiscFile(view.c_str()), DISC_FILE_MISSING);
}

TEST_F(DiscManifest, DamagedHoleFilesEndTheGameWithTheirName) {
    DiscFolder disc("damaged");
    writeHole(disc, 2);
    writeView(disc, 2, std::vector<uint8_t>(128000, 0));
    writeManifest(disc, {"golf/data/hole2/screens/p0001.cmp", "golf/data/hole2/screens/z0001.cmp",
                         "golf/data/hole2/hole.dat", "golf/data/hole2/zoom_map.cmp",
                         "golf/data/mapfiles/map2", "golf/data/cameras/cam2"});
    loadHole(2, 2);
    loadView(0, 2);
    EXPECT_EQ(Hole.hole, 2);
    const char* const files[] = {"hole2/screens/p0001.cmp", "hole2/screens/z0001.cmp",
                                 "hole2/hole.dat",          "hole2/zoom_map.cmp",
                                 "mapfiles/map2",           "cameras/cam2"};
    for (const char* name : files) {
        const std::filesystem::path p = disc.data() / name;
        const std::vector<uint8_t> whole = readHost(p);
        writeFile(p, whole.data(), whole.size() - 1);
        std::string dos = std::string("File damaged: \\\\golf\\\\data\\\\") + name;
        for (size_t k = 0; (k = dos.find('/', k)) != std::string::npos;) dos.replace(k, 1, "\\\\");
        EXPECT_FATAL(
            {
                loadHole(2, 2);
                loadView(0, 2);
            },
            dos);
        writeFile(p, whole);
    }
}
