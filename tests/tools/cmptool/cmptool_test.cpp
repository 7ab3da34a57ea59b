// cmptool run as a program on files made here.
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "tests/game/graphics/cmp_test_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <png.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// The exit code is -1 when the command could not be started or did not exit normally, which no
// expected code in these tests matches.
struct ToolRun {
    int exitCode;
    std::string output; // stdout and stderr
};

// Runs the tool as a child process on files in a folder of the test's own. The folder name holds
// the process id and the test name, so tests running at the same time do not meet in it.
class CmpTool : public testing::Test {
  protected:
    fs::path dir;

    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(testing::TempDir()) /
              ("cmptool_" + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }

    ToolRun run(const std::string& args) const {
        // popen captures only standard output, so the error stream is joined to it. Without that
        // the checks on error messages would see nothing.
        std::string cmd = std::string(CMPTOOL_PATH) + " " + args + " 2>&1";
        ToolRun r{-1, ""};
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
        int status = pclose(p);
        // pclose returns a wait status, not the exit code itself, so the code has to be taken out
        // of it.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }

    void write(const char* name, const Bytes& data) const {
        std::ofstream f(path(name), std::ios::binary);
        f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    }
    // A file that cannot be opened gives an empty result, which then fails the comparison with the
    // expected bytes.
    Bytes read(const char* name) const {
        std::ifstream f(path(name), std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
};

// A test palette: 6-bit components, every colour different.
Bytes makePalette() {
    // Red holds the low six bits of the index and green the high six, so together they tell any
    // two colours apart. Colours 1 and 65 share red 1 and blue 5 but have green 0 and 16.
    Bytes pal(768);
    for (int i = 0; i < 256; i++) {
        pal[size_t(i) * 3] = uint8_t(i & 63);
        pal[size_t(i) * 3 + 1] = uint8_t((i >> 2) & 63);
        pal[size_t(i) * 3 + 2] = uint8_t((i * 5) & 63);
    }
    return pal;
}

// Writes a PNG of the given colour type and depth; rows hold packed samples.
bool writePng(const std::string& file, int colorType, int depth, int w, int h,
              const std::vector<Bytes>& rows, int paletteSize) {
    FILE* fp = std::fopen(file.c_str(), "wb");
    if (!fp) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, so the cleanup for any failure in the
    // calls below is here. The setjmp has to come before them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        return false;
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), depth, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color pal[256];
    // Colour 3 is (48, 207, 20), the value the palette test below checks. The byte casts wrap from
    // colour 16 on, but only the first paletteSize entries are written.
    for (int i = 0; i < 256; i++)
        pal[i] = {png_byte(i * 16), png_byte(255 - i * 16), png_byte(i * 4 + 8)};
    // Only indexed pictures get a palette, and it must be set before png_write_info writes the
    // header chunks.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, pal, paletteSize);
    png_write_info(png, info);
    for (const Bytes& row : rows) png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last bytes, so a failure here also means the file is not complete.
    return std::fclose(fp) == 0;
}

size_t numberAfter(const std::string& text, const std::string& key) {
    size_t at = text.find(key);
    // A missing key gives the largest size_t, so the caller's comparison fails and prints the
    // output instead of stoul throwing on unrelated text.
    if (at == std::string::npos) return size_t(-1);
    return std::stoul(text.substr(at + key.size()));
}

TEST_F(CmpTool, EncodeDecodeAndInfo) {
    Bytes picture = makePicture(PictureKind::Scene, 256832, 21);
    write("raw", picture);
    ToolRun enc = run("encode " + path("raw") + " " + path("pic.cmp"));
    ASSERT_EQ(enc.exitCode, 0) << enc.output;
    Bytes stream = read("pic.cmp");
    // The tool must write the same stream as the library encoder, byte for byte.
    EXPECT_EQ(stream, cmpEncode(picture.data(), picture.size()));

    ToolRun dec = run("decode " + path("pic.cmp") + " " + path("back"));
    ASSERT_EQ(dec.exitCode, 0) << dec.output;
    EXPECT_EQ(read("back"), picture);

    CmpEncodeStats stats{};
    // Encodes once more just for the statistics. The tool has to arrive at the same numbers of
    // codes and clears from the stream file alone.
    cmpEncode(picture.data(), picture.size(), &stats);
    ToolRun info = run("info " + path("pic.cmp"));
    ASSERT_EQ(info.exitCode, 0) << info.output;
    EXPECT_EQ(numberAfter(info.output, "decoded size: "), picture.size()) << info.output;
    EXPECT_EQ(numberAfter(info.output, "codes: "), stats.codes) << info.output;
    EXPECT_EQ(numberAfter(info.output, "clears: "), stats.clears) << info.output;

    // --max stops decoding at the limit; the file holds that many bytes.
    ToolRun lim = run("decode " + path("pic.cmp") + " " + path("first") + " --max 1000");
    ASSERT_EQ(lim.exitCode, 0) << lim.output;
    EXPECT_EQ(read("first"), Bytes(picture.begin(), picture.begin() + 1000));
}

TEST_F(CmpTool, PngRoundTripWithPaletteRange) {
    // 256,000 bytes are exactly 400 rows of 640, so no byte is lost on the way through the PNG.
    Bytes picture = makePicture(PictureKind::Scene, 256000, 22);
    write("pic.cmp", cmpEncode(picture.data(), picture.size()));
    Bytes pal = makePalette();
    write("pal", pal);

    // Takes only colours 64 to 255 from the palette file, as 64 + 192 = 256.
    ToolRun to = run("topng " + path("pic.cmp") + " " + path("pic.png") +
                     " --width 640 --palette " + path("pal") + " --first 64 --count 192");
    ASSERT_EQ(to.exitCode, 0) << to.output;
    ToolRun from = run("frompng " + path("pic.png") + " " + path("again.cmp") + " --palette-out " +
                       path("pal2"));
    ASSERT_EQ(from.exitCode, 0) << from.output;

    Bytes again = read("again.cmp");
    // The 16 spare bytes let a decode that runs past the picture show up in r.written instead of
    // being cut off at the buffer's end.
    Bytes out(256000 + 16);
    CmpResult r = cmpDecode(out.data(), out.size(), again.data(), again.size(), SIZE_MAX);
    EXPECT_EQ(r.status, CMP_OK);
    ASSERT_EQ(r.written, picture.size());
    EXPECT_TRUE(std::equal(picture.begin(), picture.end(), out.begin()));

    Bytes pal2 = read("pal2");
    ASSERT_EQ(pal2.size(), 768u);
    // Colours 0 to 63, bytes 0 to 191, were left out and come back black. The others must survive
    // the way from 6-bit components to the PNG and back without rounding.
    for (size_t i = 0; i < 768; i++) EXPECT_EQ(pal2[i], i < 64 * 3 ? 0 : pal[i]) << i;

    // A hole view's 256,832 bytes at width 640: 401 whole rows, or the 400 asked for.
    Bytes view = makePicture(PictureKind::Scene, 256832, 23);
    write("view.cmp", cmpEncode(view.data(), view.size()));
    struct Case {
        const char* extra;
        size_t rows;
    } cases[] = {{"", 401}, {" --height 400", 400}};
    // 401 rows take 256,640 bytes, so the last 192 do not fill a row and are left out of the PNG.
    // Decoding what frompng made must therefore give just the first 640 * rows bytes of the view.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        ToolRun t = run("topng " + path("view.cmp") + " " + path("view.png") +
                        " --width 640 --palette " + path("pal") + c.extra);
        ASSERT_EQ(t.exitCode, 0) << t.output;
        ASSERT_EQ(run("frompng " + path("view.png") + " " + path("v.cmp")).exitCode, 0);
        ASSERT_EQ(run("decode " + path("v.cmp") + " " + path("v.raw")).exitCode, 0);
        EXPECT_EQ(read("v.raw"), Bytes(view.begin(), view.begin() + long(640 * c.rows)));
    }
}

TEST_F(CmpTool, FromPngUnpacksLowBitDepths) {
    // 4-bit indexes, two per byte, 5 pixels per row (the last byte half used).
    std::vector<Bytes> rows;
    Bytes expect;
    for (int y = 0; y < 3; y++) {
        Bytes row;
        for (int x = 0; x < 5; x++) expect.push_back(uint8_t((x + y * 5) % 16));
        // Packs the left pixel into the high half. Row 1 holds the indexes 5 to 9 and becomes 56h,
        // 78h, 90h, where the last 0 is padding that must not turn up as a sixth pixel.
        for (int x = 0; x < 5; x += 2) {
            int hi = (x + y * 5) % 16, lo = x + 1 < 5 ? (x + 1 + y * 5) % 16 : 0;
            row.push_back(uint8_t(hi << 4 | lo));
        }
        rows.push_back(row);
    }
    ASSERT_TRUE(writePng(path("p4.png"), PNG_COLOR_TYPE_PALETTE, 4, 5, 3, rows, 16));
    ToolRun r = run("frompng " + path("p4.png") + " " + path("p4.cmp") + " --palette-out " +
                    path("p4.pal"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_EQ(run("decode " + path("p4.cmp") + " " + path("p4.raw")).exitCode, 0);
    EXPECT_EQ(read("p4.raw"), expect);
    Bytes pal = read("p4.pal");
    ASSERT_EQ(pal.size(), 768u);
    // The palette file has 6-bit components, so the two low bits go: 48, 207 and 20 become 12, 51
    // and 5.
    EXPECT_EQ(pal[3 * 3 + 0], 48 >> 2); // colour 3: 8-bit (48, 207, 20)
    EXPECT_EQ(pal[3 * 3 + 1], 207 >> 2);
    EXPECT_EQ(pal[3 * 3 + 2], 20 >> 2);
    EXPECT_EQ(pal[16 * 3], 0); // past the PNG's palette: black
}

TEST_F(CmpTool, BadCommandLinesAndFilesFail) {
    Bytes picture = makePicture(PictureKind::Runs, 5000, 24);
    Bytes stream = cmpEncode(picture.data(), picture.size());
    write("good.cmp", stream);
    // Half the stream has lost its end code, which the decoder must report instead of accepting
    // the shorter picture.
    write("cut.cmp", Bytes(stream.begin(), stream.begin() + long(stream.size() / 2)));
    write("nodata.cmp", Bytes{0x41, 0x00}); // a literal before any clear
    write("pal", makePalette());
    write("short.pal", Bytes(700, 1));
    write("text.png", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    // Two rows of two RGB pixels, 3 bytes each. The file is a valid PNG, so it gets past the "not
    // a PNG" check and fails for its colour type.
    std::vector<Bytes> rgbRows(2, Bytes(6, 100));
    ASSERT_TRUE(writePng(path("rgb.png"), PNG_COLOR_TYPE_RGB, 8, 2, 2, rgbRows, 0));

    const std::string g = path("good.cmp"), o = path("out"), p = path("pal");
    struct Case {
        std::string args;
        int exitCode;
        const char* says;
    };
    // Exit code 2 is for a command line that is wrong in itself, 1 for files or data that do not
    // fit it. Colours 200 to 299 run past 256, which the arguments alone show, but a width of 6000
    // fails only because the picture has 5000 bytes, less than one row.
    const Case cases[] = {
        {"", 2, "usage:"},
        {"frobnicate a b", 2, "unknown command"},
        {"decode " + g, 2, "usage:"},
        {"encode " + g + " " + o + " extra", 2, "usage:"},
        {"decode " + g + " " + o + " --max", 2, "missing value"},
        {"decode " + g + " " + o + " --max -5", 2, "bad --max"},
        {"decode " + g + " " + o + " --size 5", 2, "unknown option"},
        {"decode " + path("missing.cmp") + " " + o, 1, "cannot open"},
        {"decode " + path("cut.cmp") + " " + o, 1, "without an end code"},
        {"info " + path("nodata.cmp"), 1, "before the first clear"},
        {"topng " + g + " " + o + " --palette " + p, 2, "--width"},
        {"topng " + g + " " + o + " --width 0 --palette " + p, 2, "bad --width"},
        {"topng " + g + " " + o + " --width 64 --palette " + p + " --first 200 --count 100", 2,
         "exceeds"},
        {"topng " + g + " " + o + " --width 64 --palette " + path("short.pal"), 1, "768"},
        {"topng " + g + " " + o + " --width 6000 --palette " + p, 1, "fewer"},
        {"frompng " + path("text.png") + " " + o, 1, "not a PNG"},
        {"frompng " + path("rgb.png") + " " + o, 1, "indexed"},
        {"encode " + g + " " + path("no/such/dir/out"), 1, "cannot create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ToolRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    // The rows above share this output name, so its absence shows that no failed command left a
    // file behind, not even the decode of the cut stream.
    EXPECT_FALSE(fs::exists(o));
}

} // namespace
