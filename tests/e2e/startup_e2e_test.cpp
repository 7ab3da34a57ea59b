// The real program, headless, on the fixture disc.
#include "game/graphics/cmp.h"
#include "pc/wav.h"
#include "tests/e2e/e2e_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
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
    // the splash (no sound card: faded in and out at once) comes first
    ProgramRun r = tarnek("", "2500 mark menu\n2600 key Esc down\n2800 key Esc up\n"
                              "3000 click 40 372\n4500 mark quit\n4600 click 68 372\n");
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
    // (the English edition's backdrop: the program runs in an English locale)
    std::vector<uint8_t> backdrop =
        decodeFile(root / "disc" / "en" / "golf" / "data" / "menus" / "menu01.cmp", 256000);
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

// What the machine played between two times (seconds) of the WAV: loud frames, and the
// cycles a second of each channel (zero crossings).
struct Stretch {
    double loud; // share of frames above a quarter of full scale, left channel
    double leftHz, rightHz;
};
Stretch stretch(const std::vector<int16_t>& f, double from, double to) {
    size_t a = size_t(from * 22050), b = std::min(size_t(to * 22050), f.size() / 2);
    Stretch s{0, 0, 0};
    for (size_t i = a + 1; i < b; i++) {
        s.loud += std::abs(f[2 * i]) > 8192;
        s.leftHz += (f[2 * i - 2] < 0) != (f[2 * i] < 0);
        s.rightHz += (f[2 * i - 1] < 0) != (f[2 * i + 1] < 0);
    }
    double seconds = double(b - a) / 22050;
    return {s.loud / double(b - a), s.leftHz / 2 / seconds, s.rightHz / 2 / seconds};
}

TEST_F(StartupE2E, SoundBlasterPlaysTheSplashSoundThenTheMenuMusic) {
    std::ofstream(game / "golf.cfg") << "mode256\npage1\nread40960\nwrite40960\ndrive D:\n"
                                        "sound\nend\n";
    std::ofstream(game / "machine.cfg", std::ios::app) << "audio = wav out.wav\n";
    ProgramRun r = tarnek("", "15000 close\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "\nThank you for playing Orvalle.\n");
    std::vector<int16_t> f;
    uint32_t rate = 0;
    ASSERT_TRUE(pcReadWavFile((game / "out.wav").c_str(), &f, &rate));
    EXPECT_EQ(rate, 22050u);
    EXPECT_NEAR(double(f.size() / 2) / 22050, 15.0, 0.05);
    // the splash fades in (0.47 s), then intro.u8: 440 Hz for 1.5 s, the same on both sides
    Stretch intro = stretch(f, 0.6, 1.9);
    EXPECT_GT(intro.loud, 0.5);
    EXPECT_NEAR(intro.leftHz, 440, 5);
    EXPECT_NEAR(intro.rightHz, 440, 5);
    // silence while the splash fades out and the main menu waits 500 idle steps (one a
    // frame, about 7.1 s)
    EXPECT_EQ(stretch(f, 2.1, 9.0).loud, 0);
    EXPECT_EQ(stretch(f, 2.1, 9.0).leftHz, 0);
    // then track 2 of the disc, looping: 220 Hz left, 330 Hz right
    Stretch music = stretch(f, 10.5, 14.9);
    EXPECT_NEAR(music.leftHz, 220, 3);
    EXPECT_NEAR(music.rightHz, 330, 3);
}

// Only a run that plays opens the audio output: a report leaves machine.cfg's WAV file alone.
TEST_F(StartupE2E, ReportsLeaveTheAudioFileAlone) {
    std::ofstream(game / "machine.cfg", std::ios::app) << "audio = wav out.wav\n";
    for (const char* report : {"--list-players", "--list-saves", "--config-report"}) {
        SCOPED_TRACE(report);
        std::ofstream(game / "out.wav") << "kept";
        tarnek(report);
        EXPECT_EQ(readBytes(game / "out.wav"), std::vector<uint8_t>({'k', 'e', 'p', 't'}));
    }
    tarnek("", "700 close\n");
    EXPECT_GT(fs::file_size(game / "out.wav"), 44u);
}

TEST_F(StartupE2E, ClosingTheWindowIsTheNormalEnd) {
    ProgramRun r = tarnek("", "700 close\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "\nThank you for playing Orvalle.\n");
}

// The first start takes the locale's edition (English here) and keeps it in golf.cfg;
// a language line written later wins over the locale.
TEST_F(StartupE2E, FirstStartKeepsTheLocalesLanguageAndTheLineWins) {
    auto golfCfg = [&] {
        std::ifstream in(game / "golf.cfg", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    ASSERT_EQ(golfCfg().find("language"), std::string::npos);
    ProgramRun r = tarnek("--config-report");
    EXPECT_NE(r.output.find("Language          en (locale)"), std::string::npos) << r.output;
    EXPECT_EQ(golfCfg().find("language"), std::string::npos); // a report changes nothing
    r = tarnek("", "700 close\n");
    EXPECT_EQ(r.output, "\nThank you for playing Orvalle.\n");
    EXPECT_EQ(golfCfg().rfind("language en\r\nmode257\r\n", 0), 0u) << golfCfg();
    r = tarnek("--config-report");
    EXPECT_NE(r.output.find("Language          en\n"), std::string::npos) << r.output;

    std::ofstream(game / "golf.cfg") << "language de\nmode256\npage1\ndrive D:\nend\n";
    r = tarnek("", "700 close\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "\nVielen Dank, dass Sie Orvalle gespielt haben.\n");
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
