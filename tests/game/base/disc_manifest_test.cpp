/*
 * Checks files on the game disc against MANIFEST.TXT, which lists a checksum, a size and a path
 * for each file. The tests build small discs, write a manifest from the files as they are, then
 * cut, alter or remove a file and look at the answer of checkDiscFile or at the fatal message of a
 * loader. The manifest that was read and the files already found intact are remembered between
 * calls. A test must therefore call resetDiscManifest after it changes a file, and again at its
 * end if it handed over a manifest of its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../course/disc_fixture.h"
#include "../sound/sound_fixture.h"
#include "game/base/disc_layout.h"
#include "game/base/disc_manifest.h"
#include "game/base/texts.h"
#include "game/course/hole.h"
#include "game/graphics/cmp.h"
#include "game/graphics/palette.h"
#include "game/sound/sound.h"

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

// A manifest line for each of `files` (below `root`, '/' separated) as they are now; the
// manifest read before is forgotten, as after a disc change.
void writeManifest(const std::filesystem::path& root, std::initializer_list<std::string> files) {
    std::string text;
    for (const std::string& name : files) {
        const std::vector<uint8_t> b = readHost(root / name);
        // The manifest wants DOS paths from the root of the disc: "golf/data/mapfiles/map2"
        // becomes "\golf\data\mapfiles\map2".
        std::string dos = "\\" + name;
        for (char& c : dos)
            if (c == '/') c = '\\';
        char line[300];
        std::snprintf(line, sizeof line, "%08x %ld %s\r\n", discChecksum(b.data(), b.size()),
                      long(b.size()), dos.c_str());
        text += line;
    }
    writeFile(root / "MANIFEST.TXT", text.data(), text.size());
    // Without this the next check would still use the manifest and the results remembered from
    // before.
    resetDiscManifest();
}
void writeManifest(const DiscFolder& disc, std::initializer_list<std::string> files) {
    writeManifest(disc.root, files);
}

// The fatal message for `path` as a death test's pattern ('\' matched by '.').
std::string damagedPattern(const char* text, std::string path) {
    // Separators become '.', which matches any one character, because a backslash would start an
    // escape in the pattern.
    for (char& c : path)
        if (c == '\\' || c == '/') c = '.';
    const std::string format = text;
    // Only the text before "%s" is used, since the path takes the place of the "%s" in the
    // message.
    const std::string head = format.substr(0, format.find("%s"));
    std::string pattern;
    // Bytes outside ASCII, such as those of an umlaut, become ".+", so the pattern does not depend
    // on how they are printed. The cast matters where char is signed: there such a byte is
    // negative and would pass as less than 0x80.
    for (char c : head) pattern += uint8_t(c) < 0x80 ? std::string(1, c) : std::string(".+");
    return pattern + path;
}

// `b` with bytes replaced by others from a fixed sequence, its size kept.
std::vector<uint8_t> randomised(std::vector<uint8_t> b) {
    // The seed is fixed, so the damage is the same in each run.
    uint32_t seed = 12345;
    for (size_t i = 0; i < b.size(); i += 7) {
        seed = seed * 1103515245u + 12345u;
        // The value lies between 1 and 255 and is never 0, so each byte chosen here really
        // changes.
        b[i] ^= uint8_t(1 + (seed >> 16) % 255);
    }
    return b;
}
} // namespace

TEST_F(DiscManifest, ChecksumIsCrc32) {
    const char text[] = "123456789";
    // 0xCBF43926 is the well-known CRC-32 check value of the digits 1 to 9. Other tests here use
    // it for manifest lines that have to match those nine bytes.
    EXPECT_EQ(discChecksum(reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
    EXPECT_EQ(discChecksum(nullptr, 0), 0u);
    // Against the bit-at-a-time definition, at every length and start around the 8-byte rounds.
    std::vector<uint8_t> bytes(100);
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = uint8_t(i * 37 + (i >> 3) * 11);
    for (size_t start = 0; start < 9; start++)
        for (size_t n = 0; start + n <= bytes.size(); n++) {
            // The register starts with all bits set and is inverted at the end, so a length of 0
            // gives 0, as checked above for a null pointer.
            uint32_t crc = ~0u;
            for (size_t i = start; i < start + n; i++) {
                crc ^= bytes[i];
                for (int k = 0; k < 8; k++) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
            }
            ASSERT_EQ(discChecksum(bytes.data() + start, n), ~crc) << start << " " << n;
        }
}

// A disc-sized manifest: every path is found in any case, a path listed twice answers with its
// first line, and paths that only share a beginning or an end with a listed one are not listed.
TEST_F(DiscManifest, EveryListedPathIsFoundInAnyCase) {
    const uint8_t digits[] = "123456789";
    // The second line for the same path carries a wrong checksum. If it won over the first, the
    // check of "twice" below would say damaged.
    std::string text = "cbf43926 9 \\golf\\Twice\r\n00000000 9 \\GOLF\\twice\r\n";
    const int files = 6000;
    for (int i = 0; i < files; i++)
        text += "cbf43926 9 \\golf\\data\\hole" + std::to_string(i % 18 + 1) + "\\screens\\p" +
                std::to_string(i) + ".cmp\n";
    // The number returned counts lines, not different paths, so both lines for "twice" are in it.
    ASSERT_EQ(takeDiscManifest("D:", text.data(), text.size()), files + 2);
    // Steps of 7 keep the test short and still reach all 18 hole folders, as 7 and 18 have no
    // common factor.
    for (int i = 0; i < files; i += 7) {
        std::string name = "D:\\GOLF\\DATA\\HOLE" + std::to_string(i % 18 + 1) + "\\Screens\\P" +
                           std::to_string(i) + ".CMP";
        ASSERT_EQ(checkDiscBytes(name.c_str(), digits, 9), DISC_FILE_INTACT) << name;
        ASSERT_EQ(checkDiscBytes((name + "X").c_str(), digits, 9), DISC_FILE_UNLISTED) << name;
        // Taking off four characters removes ".CMP", so the rest is only the beginning of a listed
        // path.
        ASSERT_EQ(checkDiscBytes(name.substr(0, name.size() - 4).c_str(), digits, 9),
                  DISC_FILE_UNLISTED)
            << name;
    }
    EXPECT_EQ(checkDiscBytes("D:\\golf\\twice", digits, 9), DISC_FILE_INTACT);
    EXPECT_EQ(checkDiscBytes("D:\\", digits, 9), DISC_FILE_UNLISTED);
    // The next test expects an unlisted file before it writes a manifest, so this one must not
    // stay behind.
    resetDiscManifest();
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
    // A file without a manifest line is unlisted, not damaged, even when other files on the disc
    // are listed.
    EXPECT_EQ(checkDiscFile("\\golf\\data\\hole2\\zoom_map.cmp"), DISC_FILE_UNLISTED);

    // Cut in half, one byte changed, missing.
    std::vector<uint8_t> b = readHost(disc.data() / "hole2" / "screens" / "p0001.cmp");
    writeFile(disc.data() / "hole2" / "screens" / "p0001.cmp", b.data(), b.size() / 2);
    resetDiscManifest(); // a file found intact is not read again on the same disc
    EXPECT_EQ(checkDiscFile(view.c_str()), DISC_FILE_DAMAGED);
    // The whole file is written back with a single bit changed. Its size is right again, so only
    // the checksum can find the damage.
    b[b.size() / 3] ^= 0x40;
    writeFile(disc.data() / "hole2" / "screens" / "p0001.cmp", b);
    resetDiscManifest();
    EXPECT_EQ(checkDiscFile(view.c_str()), DISC_FILE_DAMAGED);
    std::filesystem::remove(disc.data() / "hole2" / "screens" / "p0001.cmp");
    resetDiscManifest();
    EXPECT_EQ(checkDiscFile(view.c_str()), DISC_FILE_MISSING);
}

TEST_F(DiscManifest, DamagedHoleFilesEndTheGameWithTheirName) {
    DiscFolder disc("damaged");
    writeHole(disc, 2);
    writeView(disc, 2, std::vector<uint8_t>(128000, 0));
    writeManifest(disc, {"golf/data/hole2/screens/p0001.cmp", "golf/data/hole2/screens/z0001.cmp",
                         "golf/data/hole2/hole.dat", "golf/data/hole2/zoom_map.cmp",
                         "golf/data/mapfiles/map2", "golf/data/cameras/cam2"});
    // Loading the untouched files first shows that a correct manifest does not get in the way, so
    // the failures below come from the damage alone.
    loadHole(2, 2);
    loadView(0, 2);
    EXPECT_EQ(Hole.hole, 2);
    const char* const files[] = {"hole2/screens/p0001.cmp", "hole2/screens/z0001.cmp",
                                 "hole2/hole.dat",          "hole2/zoom_map.cmp",
                                 "mapfiles/map2",           "cameras/cam2"};
    for (const char* name : files) {
        const std::filesystem::path p = disc.data() / name;
        const std::vector<uint8_t> whole = readHost(p);
        // One byte less is enough, because the size no longer agrees with the manifest line
        // written above.
        writeFile(p, whole.data(), whole.size() - 1);
        resetDiscManifest(); // the intact file was checked; the damaged one is read anew
        const std::string dos =
            damagedPattern(gameText(TEXT_FILE_DAMAGED), std::string("\\golf\\data\\") + name);
        // Both loaders run in the statement, so the case holds whichever of them reads the damaged
        // file.
        EXPECT_FATAL(
            {
                loadHole(2, 2);
                loadView(0, 2);
            },
            dos);
        // The file is made whole again, or the next round would have two damaged files and might
        // stop with the wrong name.
        writeFile(p, whole);
    }
}

TEST_F(DiscManifest, TheManifestIsReadOncePerDisc) {
    DiscFolder disc("once");
    writeHole(disc, 2);
    writeManifest(disc, {"golf/data/hole2/hole.dat"});
    const char* dat = "\\golf\\data\\hole2\\hole.dat";
    EXPECT_EQ(checkDiscFile(dat), DISC_FILE_INTACT);
    // Another manifest on the same disc is not read again...
    writeFile(disc.root / "MANIFEST.TXT", "00000000 1 \\golf\\data\\hole2\\hole.dat\r\n", 39);
    EXPECT_EQ(checkDiscFile(dat), DISC_FILE_INTACT);
    // ...until the disc changes.
    resetDiscManifest();
    // The new line gives size 1 and checksum 0, so "damaged" proves that the second manifest is
    // now in use.
    EXPECT_EQ(checkDiscFile(dat), DISC_FILE_DAMAGED);
}

TEST_F(DiscManifest, ManifestLinesThatDoNotReadArePassedOver) {
    // Three of the six lines count: \b, whose path ends at the zero byte, \d, whose path ends at
    // the blank, and \e, which has no line end. The others have a letter that is no hex digit, a
    // negative size, or no path.
    const char text[] = "0000000g 5 \\a\r\n"
                        "cbf43926 9 \\b\0junk\n"
                        "cbf43926 -4 \\c\n"
                        "cbf43926 9\n"
                        "cbf43926 9 \\d   trailing\r\n"
                        "cbf43926 9 \\e";
    // The length is passed from sizeof, because strlen would stop at the zero byte in the second
    // line.
    EXPECT_EQ(takeDiscManifest("", text, sizeof text - 1), 3);
    const uint8_t digits[] = "123456789";
    for (const char* name : {"\\b", "\\d", "\\e"})
        EXPECT_EQ(checkDiscBytes(name, digits, 9), DISC_FILE_INTACT) << name;
    for (const char* name : {"\\a", "\\c", "\\junk"})
        EXPECT_EQ(checkDiscBytes(name, digits, 9), DISC_FILE_UNLISTED) << name;
    // The path matches in the other case, but 8 bytes are handed over where 9 are listed.
    EXPECT_EQ(checkDiscBytes("\\B", digits, 8), DISC_FILE_DAMAGED);
    resetDiscManifest();
}

// Pictures, golfer frame sets, palettes and the English files below \en: each loader checks
// what it reads, and a cut or randomised file ends the game with its name.
TEST_F(DiscManifest, DamagedInterfaceFilesEndTheGameWithTheirName) {
    DiscFolder disc("interface");
    std::vector<uint8_t> picture(64000);
    // The value rises by one about every 20 bytes and wraps at 256, which gives the picture short
    // runs of equal bytes.
    for (size_t i = 0; i < picture.size(); i++) picture[i] = uint8_t(i * 31 / 640);
    const std::vector<uint8_t> packed = cmpEncode(picture.data(), picture.size());
    std::vector<uint8_t> palette(768);
    // Values stay within 0 to 63, the range of a VGA colour component.
    for (size_t i = 0; i < palette.size(); i++) palette[i] = uint8_t(i % 64);
    const struct {
        const char* file; // below the root
        bool english;
        bool isPalette;
    } cases[] = {
        {"golf/data/menus/title.cmp", false, false},
        {"golf/data/golfer/m_drsr05.cmp", false, false},
        {"golf/data/palettes/male.pal", false, true},
        {"en/golf/data/menus/title.cmp", true, false},
    };
    static uint8_t screen[64000];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t>& whole = c.isPalette ? palette : packed;
        writeFile(disc.root / c.file, whole);
        // Adding 3 skips "en/", so the same picture also stands at the plain path. The loader is
        // asked for that plain path, yet the message must name the file below \en.
        if (c.english) writeFile(disc.root / (c.file + 3), whole);
        const std::string plain = std::string("\\") + (c.english ? c.file + 3 : c.file);
        std::string dosPath = std::string("\\") + c.file;
        for (char& ch : dosPath)
            if (ch == '/') ch = '\\';
        std::string loadPath = plain;
        for (char& ch : loadPath)
            if (ch == '/') ch = '\\';
        Language = c.english ? LANGUAGE_ENGLISH : LANGUAGE_GERMAN;
        auto load = [&] {
            if (c.isPalette)
                loadPalette(GamePalette, loadPath.c_str(), 0, 32);
            else
                loadCmp(screen, sizeof screen, loadPath.c_str());
        };
        const std::string pattern = damagedPattern(gameText(TEXT_FILE_DAMAGED), dosPath);
        // The half file is caught by its size. The randomised one keeps its size and is caught
        // only by its checksum.
        for (const std::vector<uint8_t>& damaged :
             {std::vector<uint8_t>(whole.begin(), whole.begin() + long(whole.size() / 2)),
              randomised(whole)}) {
            // The manifest is written while the file is whole, so its line describes the good
            // contents when the damaged ones replace them.
            writeFile(disc.root / c.file, whole);
            writeManifest(disc, {c.file});
            load(); // intact: loads as before
            writeFile(disc.root / c.file, damaged);
            resetDiscManifest();
            EXPECT_FATAL(load(), pattern);
        }
        writeFile(disc.root / c.file, whole);
    }
    // Language is global, and the English case has just changed it; later tests should find German
    // again.
    Language = LANGUAGE_GERMAN;
    resetDiscManifest();
}

using DiscManifestSound = SoundTest;

// A spooled sample is checked once when it is first opened, before any of it plays.
TEST_F(DiscManifestSound, ADamagedSampleEndsTheGameWithItsName) {
    started(1);
    sampleFile("hit.u8", 40000);
    // The line records 40000 bytes, so the sample rewritten below with 39999 no longer fits it.
    writeManifest(root / "disc", {"golf/data/sounds/hit.u8"});
    EXPECT_EQ(spoolSample("hit.u8"), 0);
    sampleFile("hit.u8", 39999);
    resetDiscManifest();
    SoundCalls.clear();
    EXPECT_FATAL(spoolSample("hit.u8"),
                 damagedPattern(gameText(TEXT_FILE_DAMAGED), "D:\\golf\\data\\sounds\\hit.u8"));
}
