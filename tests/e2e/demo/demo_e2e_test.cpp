// tarnek --demo, the real program headless: the fixture disc with two playable holes written
// by code, a roster file with computer golfers of several handicaps.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "game/graphics/cmp_encode.h"
#include "game/graphics/text.h"
#include "game/results/results_areas.h"
#include "game/roster/roster.h"
#include "game/shot/shot_screen.h"
#include "tests/game/round/round_disc.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

struct DemoRun {
    int exitCode;
    std::string output;
};

class DemoE2E : public ::testing::Test {
  protected:
    fs::path root, game;
    std::vector<uint8_t> roster;
    void SetUp() override {
        root = fs::temp_directory_path() / ("demo-e2e-" + std::to_string(::getpid()));
        fs::remove_all(root);
        ASSERT_EQ(
            std::system(
                (std::string(FIXTUREDISC_PATH) + " " + root.string() + " >/dev/null").c_str()),
            0);
        game = root / "game";
        {
            // Holes 1 and 2 and the golfer's frames, written beside the fixture's files.
            fixture::DiscFolder holes("demo_e2e");
            // The last target point is at the pin, as on every hole of the course.
            HoleDatValues v = rounddisc::straightValues();
            v.targetPointCount = 2;
            v.targets[1] = v.pin;
            for (int h = 1; h <= 2; h++)
                rounddisc::writeRoundHole(holes, h, rounddisc::straightHole(GT_FAIRWAY1), v);
            rounddisc::writeGolferFiles(holes);
            // The lie icons the fixture disc leaves out (36 x 120 each).
            std::vector<uint8_t> icon(36 * 120, 70);
            for (int lie = 0; lie < 15; lie++)
                fixture::writeFile(holes.data() / "graphics" / liePictureName(lie),
                                   cmpEncode(icon.data(), icon.size()));
            // The leaderboard's small font.
            std::vector<uint8_t> font(SmallFontImageBytes, 0);
            fixture::writeFile(holes.data() / "graphics" / "smfont.cmp",
                               cmpEncode(font.data(), font.size()));
            // The Medal board's backdrop and palette.
            std::vector<uint8_t> backdrop(640 * 400, 80), palette(768, 30);
            fixture::writeFile(holes.data() / "menus" / BoardManScreen.backdrop,
                               cmpEncode(backdrop.data(), backdrop.size()));
            fixture::writeFile(holes.data() / "menus" / BoardManScreen.palette, palette);
            fs::copy(holes.data(), root / "disc" / "golf" / "data",
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        // A roster whose computer golfers have handicaps 0..31.
        initRoster();
        defaultRoster();
        for (int p = HumanSlots; p < GolferCount; p++) golfer(p).handicap() = uint8_t(p % 32);
        roster.assign(PlayerRoster[1].image, PlayerRoster[1].image + GolferCount * 124);
        std::ofstream(game / "PLAYERS.DAT", std::ios::binary)
            .write(reinterpret_cast<const char*>(roster.data()), std::streamsize(roster.size()));
    }
    void TearDown() override { fs::remove_all(root); }
    DemoRun tarnek(const std::string& args) {
        const std::string cmd = "cd " + game.string() + " && " + TARNEK_PATH +
                                " --headless --max-ms 2000000 " + args + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        DemoRun r{-1, ""};
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
        const int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
};

int linesStartingWithRank(const std::string& text) {
    int n = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.size() > 3 && line[1] >= '1' && line[1] <= '9' && line[2] == ' ') n++;
        at = end + 1;
    }
    return n;
}

} // namespace

TEST_F(DemoE2E, ASeededDemoRepeatsPrintsItsBoardAndSavesNothing) {
    const DemoRun a = tarnek("--demo --holes 2 --golfers 3 --seed 4321");
    ASSERT_EQ(a.exitCode, 0) << a.output;
    EXPECT_NE(a.output.find("Demo round of 2 holes, par 9"), std::string::npos) << a.output;
    EXPECT_EQ(linesStartingWithRank(a.output), 3) << a.output;
    // The roster's spread: scratch and its highest handicap are both in the field.
    EXPECT_NE(a.output.find("  0  "), std::string::npos) << a.output;
    EXPECT_NE(a.output.find(" 31  "), std::string::npos) << a.output;
    const DemoRun b = tarnek("--demo --holes 2 --golfers 3 --seed 4321");
    EXPECT_EQ(a.output, b.output);
    EXPECT_EQ(readBytes(game / "PLAYERS.DAT"), roster);
    for (const auto& e : fs::directory_iterator(game))
        EXPECT_NE(e.path().extension().string(), ".GAM") << e.path();
}

// Swing types 0-1 swing with the sets 0-2, chips 2-3 with 3-5, putts with 6-11 (12 more for
// a woman): the kind of stroke either one stands for.
int swingKind(int swingType) {
    return swingType <= 1 ? 0 : swingType <= 3 ? 1 : 2;
}
int setKind(int set) {
    return set % 12 < 3 ? 0 : set % 12 < 6 ? 1 : 2;
}

TEST_F(DemoE2E, TheGolferStandsAndSwingsWithTheSetOfHisSwingType) {
    // The second hole's drives come after the first hole's putts.
    const fs::path log = root / "strokes.log";
    ASSERT_EQ(
        tarnek("--demo --holes 2 --golfers 3 --seed 4321 --stroke-log " + log.string()).exitCode,
        0);
    std::ifstream in(log);
    int strokes = 0, thinking = -1;
    for (std::string line; std::getline(in, line);) {
        const auto number = [&](const char* key) {
            const size_t at = line.find(std::string(" ") + key + " ");
            return at == std::string::npos ? -1
                                           : std::atoi(line.c_str() + at + std::strlen(key) + 2);
        };
        if (line.compare(0, 13, "thinking set ") == 0) thinking = std::atoi(line.c_str() + 13);
        if (line.compare(0, 7, "stroke ") != 0) continue;
        strokes++;
        const int swing = swingKind(number("swing"));
        EXPECT_EQ(swing, setKind(number("set"))) << line;
        // The screen the computer thinks on already shows the stance of his stroke.
        ASSERT_GE(thinking, 0) << line;
        EXPECT_EQ(swing, setKind(thinking)) << line;
        thinking = -1;
    }
    EXPECT_GT(strokes, 6);
}

TEST_F(DemoE2E, BadDemoValuesAreRefused) {
    for (const char* args :
         {"--demo --holes 0", "--demo --holes 19", "--demo --golfers 11", "--demo --seed x"})
        EXPECT_EQ(tarnek(args).exitCode, 2) << args;
}
