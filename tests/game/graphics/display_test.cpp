/*
 * Drives the drawing, palette, picture and screen-grab code on an emulated PC and checks what
 * reaches display memory, the colour registers, the video BIOS and the disc. Tests write files
 * under a temporary root that is mapped as a DOS drive, then load them by DOS path. Pixels are
 * read back through pcDisplay and colours through the DAC ports, while handlers put on interrupt
 * 0x10 observe bank switches. Window addresses, bank factor, video mode, fade level and grab
 * buffer are globals, so the fixture sets up the first three kinds again before each test and the
 * grab tests free their own buffer.
 */
#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/base/disc_manifest.h"
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "game/graphics/display.h"
#include "game/graphics/grab.h"
#include "game/graphics/palette.h"
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/dosfile.h"
#include "pc/internal.h"
#include "pc/ports.h"
#include "pc/regs.h"
#include "tests/support/machine_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int BankCalls = 0;
// Counts the set-window calls (0x4F05) and passes every call on, so the banks really move while
// they are counted.
void countingVideoBios(PcRegs& r) {
    if (r.ax == 0x4F05) BankCalls++;
    pcVideoBiosInt(r);
}

class DisplayTest : public MachineTest {
  protected:
    // Both windows share 0xA0000 and the factor is 1, so a bank number is passed on unscaled. The
    // base fixture comes first because the drive mapping needs its root.
    void SetUp() override {
        MachineTest::SetUp();
        dosMapDrive(2, root.c_str());
        resetConfig();
        WriteWindow = ReadWindow = 0xA0000;
        BankFactor = 1;
        VideoMode = 256;
        setVideoMode(VideoMode);
    }
    // Takes out whatever handler a test put on interrupt 0x10, before the machine itself is torn
    // down.
    void TearDown() override {
        pcSetVector(0x10, nullptr);
        MachineTest::TearDown();
    }
    // Writing 0 to port 0x3C7 starts reading at colour 0; each read of 0x3C9 then gives the next
    // of red, green and blue and moves on by itself, so 768 reads cover 256 colours.
    std::vector<uint8_t> dac() {
        std::vector<uint8_t> d(768);
        pcOut(0x3C7, 0);
        for (auto& c : d) c = pcIn(0x3C9);
        return d;
    }
};

TEST_F(DisplayTest, ARunAcrossOffset65536SwitchesBankMidLine) {
    std::vector<uint8_t> run(100, 7);
    BankCalls = 0;
    pcSetVector(0x10, countingVideoBios);
    // The run starts at 65,480, so its first 56 bytes belong to bank 0 and the other 44 to bank 1.
    uint32_t start = 102 * 640 + 200; // crosses 65,536 at line 102, column 256
    writeRun(start, run.data(), int(run.size()));
    EXPECT_EQ(BankCalls, 4); // banks 0 and 1, windows A and B each
    EXPECT_EQ(CurrentBank, 1);
    putPixel(65536 + 100, 9); // same bank: no call
    EXPECT_EQ(BankCalls, 4);
    const uint8_t* px = pcDisplay().pixels;
    for (uint32_t o = start; o < start + 100; o++) ASSERT_EQ(px[o], 7) << o;
    EXPECT_EQ(px[start - 1], 0);
    EXPECT_EQ(px[start + 100], 0);
    // Offset 65,535 is the last byte of bank 0 while bank 1 is current, so the read must switch
    // back to find the 7.
    EXPECT_EQ(readPixel(65535), 7);
}

// With 4 KB steps, bank 3 has to be asked for as position 3 x 16 = 48, which is 192 KB or 3 x
// 65,536.
TEST_F(DisplayTest, BankFactorScalesTheWindowPosition) {
    PcConfig.granularityKb = 4;
    BankFactor = 16;
    putPixel(3 * 65536 + 10, 42);
    EXPECT_EQ(pcDisplay().pixels[3 * 65536 + 10], 42);
    // PcConfig is a global that outlives the test, so the granularity is put back.
    PcConfig.granularityKb = 64;
}

uint16_t LastBankDx = 0;
// Takes dx before passing the call on, since the BIOS gets the registers by reference and could
// change them.
void bankRecordingVideoBios(PcRegs& r) {
    if (r.ax == 0x4F05) LastBankDx = r.dx;
    pcVideoBiosInt(r);
}

// The window position is bank x BankFactor in 16 bits, whatever number the "page" line held.
TEST_F(DisplayTest, BankTimesFactorWrapsInSixteenBits) {
    struct Case {
        int bank, factor;
        // 3 x INT32_MAX is 0x17FFFFFFD, whose low 16 bits are 0xFFFD; 2 x -16 is -32, or 0xFFE0;
        // any multiple of INT32_MIN has zeros in its low 16 bits.
        uint16_t dx;
    } cases[] = {{3, 16, 48}, {3, INT32_MAX, 0xFFFD}, {2, -16, 0xFFE0}, {3, INT32_MIN, 0}};
    pcSetVector(0x10, bankRecordingVideoBios);
    for (const Case& c : cases) {
        BankFactor = c.factor;
        setBank(c.bank);
        EXPECT_EQ(LastBankDx, c.dx) << c.bank << " x " << c.factor;
    }
}

TEST_F(DisplayTest, ShowScreenCopiesTheWholePicture) {
    std::vector<uint8_t> pic(ScreenBytes);
    // The value climbs by 7 a line and differs at the start of each 64 KB bank, so a bank copied
    // to the wrong place would show.
    for (size_t i = 0; i < pic.size(); i++) pic[i] = uint8_t(i * 7 / 640);
    showScreen(pic.data());
    EXPECT_EQ(std::memcmp(pcDisplay().pixels, pic.data(), pic.size()), 0);
}

// Colours 48 to 63 are bytes 144 to 191. The file holds only 0 to 63, so a 99 left in dest proves
// the byte was not touched. Bytes 0 to 2 must be zero although the file has 0, 1, 2 there and they
// lie outside the range.
TEST_F(DisplayTest, LoadPaletteReadsOnlyItsRangeAndBlacksColourZero) {
    std::vector<uint8_t> file(768);
    for (int i = 0; i < 768; i++) file[size_t(i)] = uint8_t(i % 64);
    write("golf/data/palettes/clubsel.pal", std::string(file.begin(), file.end()));
    uint8_t dest[768];
    std::memset(dest, 99, sizeof dest);
    loadPalette(dest, "\\golf\\data\\palettes\\clubsel.pal", 48, 16);
    for (int i = 0; i < 768; i++) {
        if (i < 3)
            EXPECT_EQ(dest[i], 0);
        else if (i >= 144 && i < 192)
            EXPECT_EQ(dest[i], i % 64) << i;
        else
            EXPECT_EQ(dest[i], 99) << i;
    }
}

// Kept pictures load as loadCmp does: the same bytes (the rest of the room as it was) whether
// decoded or copied, more than the slots hold in turn, another room a picture of its own; a disc
// change reads the file again, and a file gone still ends the game.
TEST_F(DisplayTest, KeptPicturesLoadAsTheFiles) {
    // Both the first value and the slope depend on n, so one file's picture cannot pass for
    // another's.
    auto picture = [](int n, size_t bytes) {
        std::vector<uint8_t> p(bytes);
        for (size_t i = 0; i < p.size(); i++) p[i] = uint8_t(i * (7 + n) / 300 + n);
        return p;
    };
    resetKeptPictures();
    constexpr int Files = KeptPictureSlots + 3;
    constexpr size_t Room = 60000;
    auto name = [](int n) { return "golf/data/golfer/pic" + std::to_string(n) + ".cmp"; };
    auto dosName = [&](int n) {
        std::string d = "\\" + name(n);
        for (char& c : d)
            if (c == '/') c = '\\';
        return d;
    };
    auto writePicture = [&](int n, int version) {
        // A new version changes the contents but not the decoded size, so size alone cannot tell
        // them apart. File 3 decodes to 29,000 bytes, which the 25,000-byte room below cuts short.
        const std::vector<uint8_t> p = picture(n + version, 20000 + size_t(n) * 3000);
        const std::vector<uint8_t> packed = cmpEncode(p.data(), p.size());
        write(name(n), std::string(packed.begin(), packed.end()));
    };
    // The 0xA5 fill is part of the comparison, so bytes written beyond the picture are caught too.
    auto fresh = [&](int n, size_t room) {
        std::vector<uint8_t> d(room, 0xA5);
        loadCmp(d.data(), d.size(), dosName(n).c_str());
        return d;
    };
    auto kept = [&](int n, size_t room) {
        std::vector<uint8_t> d(room, 0xA5);
        loadCmpKept(d.data(), d.size(), dosName(n).c_str());
        return d;
    };
    for (int n = 0; n < Files; n++) writePicture(n, 0);
    // Passes -2 and -1 ask for files 0 and 1, which are then asked for again at once, before the
    // later files compete for the slots.
    for (int round = 0; round < 3; round++)
        for (int n = -2; n < Files; n++) // 0 and 1 twice, then every file: more than the slots
            ASSERT_EQ(kept(n < 0 ? n + 2 : n, Room), fresh(n < 0 ? n + 2 : n, Room)) << n;
    ASSERT_EQ(kept(3, 25000), fresh(3, 25000)); // less room: cut where loadCmp cuts
    ASSERT_EQ(kept(3, Room), fresh(3, Room));
    writePicture(0, 5);
    resetDiscManifest(); // another disc: its files are read
    ASSERT_EQ(kept(0, Room), fresh(0, Room));
    std::filesystem::remove(root / name(0));
    // File 0 was loaded successfully just above, so this fails if a kept copy is served without
    // its file.
    EXPECT_EXIT(kept(0, Room), ::testing::ExitedWithCode(1), "");
}

// EXPECT_EXIT runs the call in a child process, so the exit with code 1 does not end the test
// program.
TEST_F(DisplayTest, MissingPaletteEndsTheGame) {
    uint8_t dest[768];
    EXPECT_EXIT(loadPalette(dest, "\\nothere.pal", 0, 64), ::testing::ExitedWithCode(1), "");
}

TEST_F(DisplayTest, FadesTakeOneFramePerStep) {
    uint8_t pal[768];
    for (int i = 0; i < 768; i++) pal[i] = uint8_t(i % 64);
    uint64_t t0 = pcMicros();
    fadeIn(pal);
    uint64_t took = pcMicros() - t0;
    // At 70 frames a second, 32 to 34 frames are 457,142 to 485,714 microseconds of emulated time.
    EXPECT_GE(took, 32u * 1000000 / 70);
    EXPECT_LE(took, 34u * 1000000 / 70);
    EXPECT_EQ(dac(), std::vector<uint8_t>(pal, pal + 768));
    fadeOut(pal);
    EXPECT_EQ(dac(), std::vector<uint8_t>(768, 0));
}

TEST_F(DisplayTest, ScaledPaletteIsTheProductOver64AtAnyLevel) {
    uint8_t pal[768];
    for (int i = 0; i < 768; i++) pal[i] = uint8_t(255 - i % 256); // bytes above 63 as well
    for (int level : {0, 1, 33, 63, 64, 65, 200, -3}) {
        writePaletteScaled(pal, level);
        std::vector<uint8_t> d = dac();
        for (int i = 0; i < 768; i++) {
            // Negative products become 0, but large ones wrap instead of stopping at 63: 255 x 200
            // / 64 is 796, whose low byte is 28.
            const int v = pal[i] * level / 64;
            ASSERT_EQ(d[i], uint8_t(v < 0 ? 0 : v) & 63) << "level " << level << " byte " << i;
        }
    }
}

TEST_F(DisplayTest, FadeOutClearsTheBottomStripIn640x480) {
    VideoMode = 257;
    setVideoMode(VideoMode);
    putPixel(450 * 640 + 3, 5);
    uint8_t pal[768] = {};
    fadeOut(pal);
    const uint8_t* px = pcDisplay().pixels;
    for (int o = 256000; o < 307200; o++) ASSERT_EQ(px[o], 0);
}

// A step takes 4 off the level and stops at 0: 64 goes to 60, and 2 goes to 0 rather than -2.
// Further calls at 0 leave both level and colours alone.
TEST_F(DisplayTest, FadeOutStepReachesBlackAndStays) {
    uint8_t pal[768];
    std::memset(pal, 63, sizeof pal);
    FadeLevel = 64;
    fadeOutStep(pal);
    EXPECT_EQ(FadeLevel, 60);
    EXPECT_EQ(dac()[5], 63 * 60 / 64);
    FadeLevel = 2;
    fadeOutStep(pal);
    EXPECT_EQ(FadeLevel, 0);
    EXPECT_EQ(dac(), std::vector<uint8_t>(768, 0));
    fadeOutStep(pal);
    EXPECT_EQ(FadeLevel, 0);
    EXPECT_EQ(dac(), std::vector<uint8_t>(768, 0));
}

// At level 2 plain scaling would give 1 for both 63 (126 / 64) and 40 (80 / 64). Colour 64 keeps
// both, while colour 65 loses the weaker one.
TEST_F(DisplayTest, MenuFadeDropsDimColoursAboveColour64) {
    uint8_t pal[768] = {};
    pal[64 * 3] = 63; // colour 64: scaled as usual
    pal[64 * 3 + 1] = 40;
    pal[65 * 3] = 63;     // colour 65: product 126 -> 1
    pal[65 * 3 + 1] = 40; // product 80 -> 0
    writeMenuPaletteScaled(pal, 2);
    std::vector<uint8_t> d = dac();
    EXPECT_EQ(d[64 * 3], 1);
    EXPECT_EQ(d[64 * 3 + 1], 1);
    EXPECT_EQ(d[65 * 3], 1);
    EXPECT_EQ(d[65 * 3 + 1], 0);
}

TEST_F(DisplayTest, GrabWritesAnIffPictureOfDisplayAndHardwarePalette) {
    std::filesystem::create_directories(root / "golf" / "program");
    GrabBuffer = new uint8_t[GrabBufferSize];
    // The stride of 997 puts pixels on lines throughout the picture and in all four banks.
    for (int o = 0; o < 256000; o += 997) putPixel(uint32_t(o), uint8_t(o % 251));
    uint8_t pal[768];
    for (int i = 0; i < 768; i++) pal[i] = uint8_t(i % 64);
    writePaletteScaled(pal, 64);
    ASSERT_EQ(grabScreen(), 0);
    std::ifstream in(root / "golf" / "program" / "screen.LBM", std::ios::binary);
    std::vector<uint8_t> f((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 12 bytes of form header, 8 + 20 for BMHD, 8 + 768 for CMAP and 8 + 256,000 for BODY make
    // 256,824. The length in FORM is 8 less, as it leaves out its own tag and length.
    ASSERT_EQ(f.size(), 256824u);
    // IFF numbers are stored high byte first.
    auto be32 = [&](size_t o) {
        return uint32_t(f[o] << 24 | f[o + 1] << 16 | f[o + 2] << 8 | f[o + 3]);
    };
    auto be16 = [&](size_t o) { return unsigned(f[o] << 8 | f[o + 1]); };
    EXPECT_EQ(std::string(f.begin(), f.begin() + 4), "FORM");
    EXPECT_EQ(be32(4), 256816u);
    EXPECT_EQ(std::string(f.begin() + 8, f.begin() + 16), "PBM BMHD");
    EXPECT_EQ(be32(16), 20u);
    EXPECT_EQ(be16(20), 640u);
    EXPECT_EQ(be16(22), 400u);
    EXPECT_EQ(f[28], 8);
    EXPECT_EQ(be16(32), 255u);
    EXPECT_EQ(f[34], 5);
    EXPECT_EQ(f[35], 6);
    // The page size stays 320 x 200 although the picture is 640 x 400.
    EXPECT_EQ(be16(36), 320u);
    EXPECT_EQ(be16(38), 200u);
    EXPECT_EQ(std::string(f.begin() + 40, f.begin() + 44), "CMAP");
    EXPECT_EQ(be32(44), 768u);
    // The colour registers hold six bits, and the file wants eight, so each value is moved up by
    // two.
    EXPECT_EQ(f[48 + 63], 252); // 63 << 2
    EXPECT_EQ(std::string(f.begin() + 816, f.begin() + 820), "BODY");
    EXPECT_EQ(be32(820), 256000u);
    EXPECT_EQ(std::memcmp(f.data() + 824, pcDisplay().pixels, 256000), 0);
    delete[] GrabBuffer;
    GrabBuffer = nullptr;
}

TEST_F(DisplayTest, GrabWithoutItsFolderOrBufferDoesNothing) {
    GrabBuffer = new uint8_t[GrabBufferSize];
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(grabScreen(), -1); // \golf\program does not exist
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("cannot create \\golf\\program"),
              std::string::npos);
    // A full disk: said, and no half picture left.
    std::filesystem::create_directories(root / "golf" / "program");
    // On Linux /dev/full opens normally but fails each write for lack of space, so the link makes
    // the grab fail after the file is open.
    std::filesystem::create_symlink("/dev/full", root / "golf" / "program" / "screen.LBM");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(grabScreen(), -1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not be written to"),
              std::string::npos);
    // is_symlink looks at the link itself, not its target, so this shows that the directory entry
    // was removed.
    EXPECT_FALSE(std::filesystem::is_symlink(root / "golf" / "program" / "screen.LBM"));
    delete[] GrabBuffer;
    GrabBuffer = nullptr;
    // The folder is there now, so the missing buffer alone must give -1.
    EXPECT_EQ(grabScreen(), -1);
}

TEST_F(DisplayTest, CmpOntoTheDisplayKeepsPixelsUnderZeros) {
    ensureWorkBuffers();
    // Line 0 all zeros, then a pattern with scattered zeros, over offset 65,536 and beyond.
    std::vector<uint8_t> pic(ScreenBytes);
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++)
            pic[size_t(y * 640 + x)] =
                y == 0 || x % 64 == 5 ? 0 : uint8_t(1 + (x / 64 + y / 8) % 200);
    std::vector<uint8_t> stream = cmpEncode(pic.data(), pic.size());
    // A longer stream would be cut at the read limit and the picture would end early.
    ASSERT_LT(stream.size(), DrawCmpFileBytes);
    write("pic.cmp", std::string(stream.begin(), stream.end()));
    // The picture uses 0 to 200, so a 201 on the display can only be the old background.
    std::vector<uint8_t> under(ScreenBytes, 201);
    showScreen(under.data());
    drawCmpToScreen(WorkBuffer, "\\pic.cmp");
    const uint8_t* px = pcDisplay().pixels;
    for (int o = 0; o < ScreenBytes; o++)
        ASSERT_EQ(px[o], pic[size_t(o)] ? pic[size_t(o)] : 201) << o;
}

TEST_F(DisplayTest, CmpOntoTheDisplayReadsAtMost20000Bytes) {
    ensureWorkBuffers();
    std::vector<uint8_t> pic(ScreenBytes);
    uint32_t seed = 12345;
    // Pixels run from 1 to 255 and never 0, so each one decoded covers the display, and a 0
    // afterwards means nothing was drawn there.
    for (auto& b : pic) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(1 + (seed >> 16) % 255);
    }
    std::vector<uint8_t> stream = cmpEncode(pic.data(), pic.size());
    ASSERT_GT(stream.size(), 2 * DrawCmpFileBytes);
    write("noise.cmp", std::string(stream.begin(), stream.end()));
    std::vector<uint8_t> first(ScreenBytes);
    // Decoding just the first DrawCmpFileBytes of the stream tells how many pixels the cut file
    // should yield.
    size_t shown =
        cmpDecode(first.data(), first.size(), stream.data(), DrawCmpFileBytes, first.size())
            .written;
    ASSERT_GT(shown, 0u);
    drawCmpToScreen(WorkBuffer, "\\noise.cmp");
    const uint8_t* px = pcDisplay().pixels;
    EXPECT_EQ(std::memcmp(px, pic.data(), shown), 0);
    for (size_t o = shown; o < size_t(ScreenBytes); o++) ASSERT_EQ(px[o], 0) << o;
}

// Only a dot after the last backslash starts an extension: the one in \a.b belongs to the folder,
// so .LBM is added to the name instead.
TEST(GrabName, ExtensionReplacedByLbm) {
    char out[64];
    grabFileName("\\golf\\program\\screen.lbm", out, sizeof out);
    EXPECT_STREQ(out, "\\golf\\program\\screen.LBM");
    grabFileName("\\a.b\\name", out, sizeof out);
    EXPECT_STREQ(out, "\\a.b\\name.LBM");
}

} // namespace
