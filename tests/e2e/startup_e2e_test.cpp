// The real program, headless, on the fixture disc.
#include "game/graphics/cmp.h"
#include "tests/e2e/e2e_fixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using StartupE2E = GameE2E;

std::vector<uint8_t> decodeFile(const fs::path& p, size_t size) {
    std::vector<uint8_t> stream = readBytes(p), out(size);
    cmpDecode(out.data(), out.size(), stream.data(), stream.size(), out.size());
    return out;
}

TEST_F(StartupE2E, MainMenuOverTheTitleEscGrabsAndQuittingIsFatalExit) {
    ProgramRun r = tarnek("", "1500 mark menu\n1600 key Esc down\n1800 key Esc up\n"
                              "2000 click 40 372\n3500 mark quit\n3600 click 68 372\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "\nThank you for playing Orvalle.\n");
    EXPECT_TRUE(fs::exists(frame("menu")));
    EXPECT_TRUE(fs::exists(frame("quit")));

    std::vector<uint8_t> grab = readBytes(game / "golf" / "program" / "screen.LBM");
    ASSERT_EQ(grab.size(), 256824u);
    EXPECT_EQ(std::string(grab.begin(), grab.begin() + 12),
              std::string("FORM\x00\x03\xEB\x30PBM ", 12));
    // the menu palette fully faded in: 0-63 of menu.pal, 64-255 of palette1.pal, where the
    // menu fade sends components of 1 as 0 from colour 65 on
    fs::path data = root / "disc" / "golf" / "data";
    std::vector<uint8_t> menuPal = readBytes(data / "menus" / "menu.pal");
    std::vector<uint8_t> titlePal = readBytes(data / "palettes" / "palette1.pal");
    ASSERT_EQ(menuPal.size(), 768u);
    ASSERT_EQ(titlePal.size(), 768u);
    for (int i = 3; i < 768; i++) {
        int c = i < 192 ? menuPal[size_t(i)] : titlePal[size_t(i)];
        if (i >= 195 && c * 64 < 100) c = 0;
        ASSERT_EQ(grab[48 + size_t(i)], c << 2) << i;
    }
    // the backdrop over the title with its frame of colour 255, and the pointer at (320, 200)
    std::vector<uint8_t> title = decodeFile(data / "menus" / "title.cmp", 256000);
    std::vector<uint8_t> backdrop = decodeFile(data / "menus" / "menu01.cmp", 256000);
    std::vector<uint8_t> pointer = decodeFile(data / "graphics" / "mouse.cmp", 13 * 20);
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) {
            size_t at = size_t(y) * 640 + size_t(x);
            bool edge = y == 0 || y == 399 || x == 0 || x == 639;
            uint8_t want = backdrop[at] ? backdrop[at] : edge ? 255 : title[at];
            if (x >= 320 && x < 333 && y >= 200 && y < 220 &&
                pointer[size_t(y - 200) * 13 + size_t(x - 320)])
                want = pointer[size_t(y - 200) * 13 + size_t(x - 320)];
            ASSERT_EQ(grab[824 + at], want) << x << "," << y;
        }
}

TEST_F(StartupE2E, ClosingTheWindowIsTheNormalEnd) {
    ProgramRun r = tarnek("", "700 close\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "\nThank you for playing Orvalle.\n");
}

TEST_F(StartupE2E, MissingGolfCfg) {
    fs::remove(game / "golf.cfg");
    ProgramRun r = tarnek("");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "cannot open config file\n");
}

TEST_F(StartupE2E, MissingDiscAndMissingPicture) {
    fs::remove(root / "disc" / "LABEL.TXT");
    ProgramRun r = tarnek("");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "Orvalle CD-ROM missing from drive.\n");
    std::ofstream(root / "disc" / "LABEL.TXT") << "Orvalle CD-ROM\nDisc number : 1\n";
    fs::remove(root / "disc" / "golf" / "data" / "graphics" / "mouse2.cmp");
    r = tarnek("");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "Could not open file D:\\golf\\data\\graphics\\mouse2.cmp\n");
}

TEST_F(StartupE2E, ConfigReportShowsWhatGolfCfgSays) {
    std::ofstream(game / "golf.cfg") << "mode257\npage1\nSBPort 330\ndrive e:\nflyby\nend\n";
    ProgramRun r = tarnek("--config-report 30");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* line :
         {"VideoMode         257 (0x101)", "SbPort            0x330", "DriveString       \"e:\"",
          "CdDriveIndex      4", "DiscSettleSeconds 30", "FlybyAvailable    on"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

} // namespace
