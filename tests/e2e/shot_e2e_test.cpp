// The shot screen played as a player would: the real program, headless, on the built course
// (discbuild --quick, holes 3 and 8), with scripted clicks at chosen milliseconds.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesStarting(const std::string& log, const std::string& word) {
    std::vector<std::string> out;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, word.size(), word) == 0) out.push_back(line);
    return out;
}

// The number after `key ` in a log line ("power 1376256" -> 1376256); pairs "a,b" give a.
long field(const std::string& line, const std::string& key, int part = 0) {
    const std::string padded = " " + line;
    const size_t at = padded.find(" " + key + " ");
    if (at == std::string::npos) return -999999;
    const char* p = padded.c_str() + at + key.size() + 2;
    long v = std::strtol(p, const_cast<char**>(&p), 10);
    if (part == 1 && *p == ',') v = std::strtol(p + 1, nullptr, 10);
    return v;
}

struct GameRun {
    int exitCode;
    std::string output, log;
    fs::path frames;
};

class ShotE2E : public ::testing::Test {
  protected:
    static fs::path course;
    fs::path root;

    static void SetUpTestSuite() {
        course = fs::path(E2E_COURSE_DIR);
        const std::string cmd = std::string(DISCBUILD_PATH) + " " + course.string() +
                                " --quick --course " + COURSE_SOURCE_DIR + " >/dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("shot-e2e-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    GameRun play(int hole, const std::string& script, int maxMs = 30000) {
        std::ofstream(root / "test.script") << script;
        const fs::path log = root / "strokes.log";
        std::string cmd = "cd " + (course / "game").string() + " && " + TARNEK_PATH +
                          " --headless --hole " + std::to_string(hole) + " --stroke-log " +
                          log.string() + " --script " + (root / "test.script").string() +
                          " --frames " + (root / "frames").string() + " --max-ms " +
                          std::to_string(maxMs) + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        GameRun r{-1, "", "", root / "frames"};
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
        const int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.log = readText(log);
        return r;
    }
};
fs::path ShotE2E::course;

// The swing meter opens from a click on the golfer at 3000 ms; SCHLAG is pressed at 4500.
// The golfer of --hole has a handicap: the first pass rises at 10 ms a position, the way
// down runs at 7 ms to position 48 and 5 ms below.
struct SwingCase {
    const char* name;
    int first, second; // click times
    int firstStop, secondStop;
    int powerPercent; // of the power the caddie set
    int curlMin, curlMax;
};

TEST_F(ShotE2E, SwingMeterStopsGiveTheStrokeValues) {
    const SwingCase cases[] = {
        {"perfect", 4945, 5651, 45, 45, 100, 0, 0},
        {"early second click", 4945, 5776, 45, 20, 100, -49, -25},
        {"late second click", 4945, 5484, 45, 70, 100, 25, 49},
        {"over-powered first stop", 5015, 5658, 52, 45, 115, 0, 0},
        {"short first stop", 4825, 5639, 33, 45, 49, 0, 0},
    };
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = "3000 click 300 250\n4500 click 458 368\n" +
                                   std::to_string(c.first) + " click 458 368\n" +
                                   std::to_string(c.second) + " click 458 368\n9000 close\n";
        const GameRun r = play(3, script);
        const auto strokes = linesStarting(r.log, "stroke");
        ASSERT_EQ(strokes.size(), 1u) << r.log;
        const std::string& s = strokes[0];
        EXPECT_EQ(field(s, "club"), 9); // the caddie's 5-iron for the handicapped golfer
        EXPECT_EQ(field(s, "zone"), 34);
        EXPECT_EQ(field(s, "zone", 1), 56);
        EXPECT_EQ(field(s, "stops"), c.firstStop);
        EXPECT_EQ(field(s, "stops", 1), c.secondStop);
        // The caddie sets 20.0 for the 165 yards; the meter scales it.
        EXPECT_EQ(field(s, "power"), long(int64_t(20 << 16) * c.powerPercent / 100));
        EXPECT_GE(field(s, "curl"), c.curlMin);
        EXPECT_LE(field(s, "curl"), c.curlMax);
        EXPECT_EQ(field(s, "swing"), 0);
        EXPECT_EQ(field(s, "lie"), 10); // from the tee
        EXPECT_GT(field(s, "yards"), 20);
        fs::remove(root / "strokes.log");
    }
}

TEST_F(ShotE2E, ClubPowerSwingTypeSpinAndStanceReachTheLaunch) {
    // Club icon; 5-iron; power -1 and three-quarter swing; spin +1; stance +1; close.
    const GameRun r = play(3, "2500 click 598 244\n3200 click 512 75\n3800 click 512 283\n"
                              "4400 click 428 220\n5000 click 468 244\n5700 click 405 165\n"
                              "6300 click 440 317\n6900 click 532 234\n7500 click 420 190\n"
                              "8100 click 524 208\n8700 mark stance\n8800 click 405 165\n"
                              "9500 click 405 45\n11000 click 300 250\n12500 click 458 368\n"
                              "12945 click 458 368\n13651 click 458 368\n16000 close\n");
    const auto strokes = linesStarting(r.log, "stroke");
    ASSERT_EQ(strokes.size(), 1u) << r.log;
    EXPECT_EQ(field(strokes[0], "club"), 9);
    EXPECT_EQ(field(strokes[0], "swing"), 1);
    EXPECT_EQ(field(strokes[0], "spin"), 9);
    EXPECT_EQ(field(strokes[0], "stance"), 4);
    EXPECT_EQ(field(strokes[0], "power"), 19L << 16); // the caddie's 20.0 less one
    EXPECT_TRUE(fs::exists(r.frames / "stance.png"));
}

TEST_F(ShotE2E, AimingReadsTheGroundAndTheFlag) {
    // The marker starts on the pin's foot: taking it there reads "FLAG"; dragged, the ground.
    const GameRun start = play(3, "2500 close\n");
    const auto screen = linesStarting(start.log, "screen");
    ASSERT_EQ(screen.size(), 1u);
    const long mx = field(screen[0], "marker"), my = field(screen[0], "marker", 1);
    fs::remove(root / "strokes.log");
    const std::string at = std::to_string(mx) + " " + std::to_string(my);
    const GameRun r =
        play(3, "2500 move " + at + "\n2600 press left\n2700 release left\n3000 move " + at +
                    "\n3100 press left\n3200 move 330 150\n3300 mark aiming\n"
                    "3400 release left\n3800 close\n");
    const auto aims = linesStarting(r.log, "aim");
    ASSERT_EQ(aims.size(), 2u) << r.log;
    EXPECT_NE(aims[0].find("FLAG"), std::string::npos) << aims[0];
    EXPECT_NE(aims[0].find("Yds"), std::string::npos);
    EXPECT_EQ(aims[1].find("FLAG"), std::string::npos) << aims[1];
    EXPECT_EQ(field(aims[1], "aim"), 330);
    EXPECT_EQ(field(aims[1], "aim", 1), 150);
    EXPECT_NE(aims[1].find("Yds|"), std::string::npos) << aims[1];
    EXPECT_NE(field(aims[0], "vector"), field(aims[1], "vector"));
    EXPECT_TRUE(fs::exists(r.frames / "aiming.png"));
}

TEST_F(ShotE2E, HoldingHALetsTheComputerPlay) {
    const GameRun r = play(3, "2500 key H down\n2520 key A down\n2540 key L down\n2700 key H up\n"
                              "2700 key A up\n2700 key L up\n2800 close\n");
    EXPECT_FALSE(linesStarting(r.log, "result 255").empty()) << r.log;
}

TEST_F(ShotE2E, HidingAndShowingThePanelsLeavesThePictureUnchanged) {
    const GameRun r =
        play(3, "2500 move 300 250\n2600 mark before\n2700 press right\n2800 release right\n"
                "3000 mark hidden\n3100 press right\n3200 release right\n3400 mark after\n"
                "3500 close\n");
    const std::string before = readText(r.frames / "before.png");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before, readText(r.frames / "after.png"));
    EXPECT_NE(before, readText(r.frames / "hidden.png"));
}

TEST_F(ShotE2E, AMovedIconStaysThereForTheNextStroke) {
    // The right button picks the options icon up; it drops where the button is let go.
    const GameRun r = play(3,
                           "2500 move 38 34\n2600 press right\n2800 move 300 60\n"
                           "3000 release right\n3500 mark moved\n"
                           "4000 click 300 250\n5500 click 458 368\n5945 click 458 368\n"
                           "6651 click 458 368\n22000 close\n",
                           26000);
    const auto screens = linesStarting(r.log, "screen");
    ASSERT_GE(screens.size(), 2u) << r.log;
    EXPECT_NE(screens[0].find("icons 20,70 "), std::string::npos);
    EXPECT_NE(screens[1].find(" 300,60"), std::string::npos) << screens[1];
}

TEST_F(ShotE2E, ZoomMapScrollsPreviewsAndPlacesTheBallForAPutt) {
    // Zoom map; scroll left with the arrow key while the button is held; view a point and
    // come back with icon 1; then place the ball near the pin; then putt at scale 3.
    const GameRun r = play(3,
                           "2500 click 38 130\n3500 mark zoom\n3600 click 106 277\n"
                           "4000 move 100 150\n4010 press left\n4050 key Left down\n"
                           "4520 key Left up\n4600 release left\n4700 mark scrolled\n"
                           "4800 click 106 300\n5300 click 100 150\n7000 mark preview\n"
                           "7500 click 38 374\n10000 click 106 346\n10600 click 121 150\n"
                           "14000 mark green\n14100 move 598 244\n14200 press right\n"
                           "14300 release right\n14400 move 598 330\n14500 press right\n"
                           "14600 release right\n14700 click 315 200\n15300 click 396 326\n"
                           "15800 click 455 374\n16075 click 455 374\n16300 mark putting\n"
                           "30000 close\n",
                           34000);
    const auto zooms = linesStarting(r.log, "zoom window");
    ASSERT_GE(zooms.size(), 2u) << r.log;
    EXPECT_NE(zooms[0], zooms[1]);
    EXPECT_FALSE(linesStarting(r.log, "preview camera").empty()) << r.log;
    EXPECT_FALSE(linesStarting(r.log, "placed").empty()) << r.log;
    EXPECT_FALSE(linesStarting(r.log, "result 3").empty());
    const auto screens = linesStarting(r.log, "screen");
    ASSERT_GE(screens.size(), 2u);
    EXPECT_EQ(field(screens[1], "putting"), 1) << screens[1];
    EXPECT_EQ(field(screens[1], "club"), 16);
    // On the green the club and flag icons are not there: right clicks there move nothing.
    EXPECT_TRUE(linesStarting(r.log, "icon").empty()) << r.log;
    const auto strokes = linesStarting(r.log, "stroke");
    ASSERT_FALSE(strokes.empty()) << r.log;
    EXPECT_EQ(field(strokes[0], "putt"), 3);
    EXPECT_EQ(field(strokes[0], "putt", 1), 30);
    EXPECT_EQ(field(strokes[0], "power"), 240 * 300);
    EXPECT_EQ(field(strokes[0], "curl"), 1);
    EXPECT_EQ(field(strokes[0], "swing"), 4);
    for (const char* f : {"zoom", "scrolled", "preview", "green", "putting"})
        EXPECT_TRUE(fs::exists(r.frames / (std::string(f) + ".png"))) << f;
}

TEST_F(ShotE2E, TheGroundProbeShowsWhileHeldAndLeavesNothing) {
    const GameRun r =
        play(3, "2500 move 41 305\n2600 mark before\n2700 press left\n3000 mark probe\n"
                "3100 release left\n3400 mark after\n3500 close\n");
    const std::string before = readText(r.frames / "before.png");
    ASSERT_FALSE(before.empty());
    EXPECT_NE(before, readText(r.frames / "probe.png"));
    EXPECT_EQ(before, readText(r.frames / "after.png"));
}

TEST_F(ShotE2E, AHoleEndsWithItsLine) {
    // Quit from the pause icon: the game ends through its exit with the hole's line.
    const GameRun r = play(3, "2500 click 38 374\n6000 close\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("Hole 3: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" strokes (par 3)"), std::string::npos) << r.output;
}

} // namespace
