// The real program, headless, on the fixture disc.
#include "game/graphics/cmp.h"
#include "pc/wav.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ProgramRun {
    int exitCode;
    std::string output;
};

std::vector<uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

class StartupE2E : public ::testing::Test {
  protected:
    fs::path root, game;
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("e2e-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        ASSERT_EQ(
            std::system(
                (std::string(FIXTUREDISC_PATH) + " " + root.string() + " >/dev/null").c_str()),
            0);
        game = root / "game";
    }
    void TearDown() override { fs::remove_all(root); }
    ProgramRun tarnek(const std::string& args, const std::string& script = "") {
        std::string cmd = "cd " + game.string() + " && " + TARNEK_PATH + " --headless";
        if (!script.empty()) {
            std::ofstream(game / "test.script") << script;
            cmd += " --script test.script --frames " + (root / "frames").string();
        }
        cmd += " " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        ProgramRun r{-1, ""};
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
        int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
};

TEST_F(StartupE2E, TitleFadesInEscGrabsAndTheEndIsFatalExit) {
    ProgramRun r =
        // the splash (no sound card: faded in and out at once) comes first
        tarnek("", "2300 mark title\n2400 key Esc down\n2600 key Esc up\n2900 close\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "\nThank you for playing Orvalle.\n");
    EXPECT_TRUE(fs::exists(root / "frames" / "title.png"));
    EXPECT_TRUE(fs::exists(root / "frames" / "exit.png"));

    std::vector<uint8_t> grab = readBytes(game / "golf" / "program" / "screen.LBM");
    ASSERT_EQ(grab.size(), 256824u);
    EXPECT_EQ(std::string(grab.begin(), grab.begin() + 12),
              std::string("FORM\x00\x03\xEB\x30PBM ", 12));
    // the palette on the hardware is the title's, fully faded in
    std::vector<uint8_t> pal =
        readBytes(root / "disc" / "golf" / "data" / "palettes" / "palette1.pal");
    ASSERT_EQ(pal.size(), 768u);
    for (int i = 3; i < 768; i++) ASSERT_EQ(grab[48 + size_t(i)], pal[size_t(i)] << 2) << i;
    // the picture is the title with its frame of colour 255, and the pointer at (320, 200)
    std::vector<uint8_t> stream =
        readBytes(root / "disc" / "golf" / "data" / "menus" / "title.cmp");
    std::vector<uint8_t> title(256000);
    cmpDecode(title.data(), title.size(), stream.data(), stream.size(), title.size());
    std::vector<uint8_t> pointerStream =
        readBytes(root / "disc" / "golf" / "data" / "graphics" / "mouse.cmp");
    std::vector<uint8_t> pointer(13 * 20);
    cmpDecode(pointer.data(), pointer.size(), pointerStream.data(), pointerStream.size(),
              pointer.size());
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) {
            bool frame = y == 0 || y == 399 || x == 0 || x == 639;
            uint8_t want = frame ? 255 : title[size_t(y) * 640 + size_t(x)];
            if (x >= 320 && x < 333 && y >= 200 && y < 220 &&
                pointer[size_t(y - 200) * 13 + size_t(x - 320)])
                want = pointer[size_t(y - 200) * 13 + size_t(x - 320)];
            ASSERT_EQ(grab[824 + size_t(y) * 640 + size_t(x)], want) << x << "," << y;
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
    ProgramRun r = tarnek("", "12000 close\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.output, "\nThank you for playing Orvalle.\n");
    std::vector<int16_t> f;
    uint32_t rate = 0;
    ASSERT_TRUE(pcReadWavFile((game / "out.wav").c_str(), &f, &rate));
    EXPECT_EQ(rate, 22050u);
    EXPECT_NEAR(double(f.size() / 2) / 22050, 12.0, 0.05);
    // the splash fades in (0.47 s), then intro.u8: 440 Hz for 1.5 s, the same on both sides
    Stretch intro = stretch(f, 0.6, 1.9);
    EXPECT_GT(intro.loud, 0.5);
    EXPECT_NEAR(intro.leftHz, 440, 5);
    EXPECT_NEAR(intro.rightHz, 440, 5);
    // silence while the splash fades out and the title waits 500 steps
    EXPECT_EQ(stretch(f, 2.1, 7.5).loud, 0);
    EXPECT_EQ(stretch(f, 2.1, 7.5).leftHz, 0);
    // then track 2 of the disc, looping: 220 Hz left, 330 Hz right
    Stretch music = stretch(f, 8.5, 11.9);
    EXPECT_NEAR(music.leftHz, 220, 3);
    EXPECT_NEAR(music.rightHz, 330, 3);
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
