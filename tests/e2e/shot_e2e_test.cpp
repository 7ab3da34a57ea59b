// The shot screen played as a player would: the real program, headless, on the built course
// (discbuild --quick, holes 3 and 8), with scripted clicks at chosen milliseconds.
#include "tests/e2e/e2e_fixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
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

class ShotE2E : public QuickCourseE2E {
  protected:
    // Runs the hole with the script as given (times in machine milliseconds).
    GameRun playAbsolute(int hole, const std::string& script, long maxMs) {
        std::ofstream(root / "test.script") << script;
        const fs::path log = root / "strokes.log";
        fs::remove(log);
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
    // When the hole's first shot screen is up (ms), from a run without input.
    long screenTime(int hole) {
        static std::map<int, long> known;
        if (!known.count(hole)) {
            const GameRun r = playAbsolute(hole, "20000 close\n", 25000);
            const auto screens = linesStarting(r.log, "screen");
            EXPECT_FALSE(screens.empty()) << r.output;
            known[hole] = screens.empty() ? 0 : field(screens[0], "at");
        }
        return known[hole];
    }
    // The script's times are counted from the first shot screen.
    static std::string shifted(const std::string& script, long by) {
        std::istringstream in(script);
        std::string line, out;
        while (std::getline(in, line)) {
            const long t = std::strtol(line.c_str(), nullptr, 10);
            out += std::to_string(t + by) + line.substr(line.find(' ')) + "\n";
        }
        return out;
    }
    static long lastTime(const std::string& script) {
        long t = 0;
        std::istringstream in(script);
        std::string line;
        while (std::getline(in, line)) t = std::strtol(line.c_str(), nullptr, 10);
        return t;
    }
    GameRun play(int hole, const std::string& script, long maxMs = 30000) {
        const long t0 = screenTime(hole);
        return playAbsolute(hole, shifted(script, t0), maxMs + t0);
    }
    // A meter's start (us) after `prefix`, which presses SCHLAG or PUTT, from a run of the
    // prefix alone; the clicks that stop it are then placed on its polls.
    long long meterStart(int hole, const std::string& prefix, const char* word) {
        const GameRun r = play(hole, prefix + std::to_string(lastTime(prefix) + 4000) + " close\n");
        const auto starts = linesStarting(r.log, word);
        EXPECT_FALSE(starts.empty()) << r.log;
        return starts.empty()
                   ? 0
                   : std::strtoll(starts.back().c_str() + std::strlen(word), nullptr, 10);
    }
    // Clicks stopping the swing meter at s on the way up and e on the way down, for the
    // handicapped golfer of --hole: 10 ms a position up, 9 ms on to the top, 7 ms down to
    // position 48 and 5 ms below.
    std::string swingStops(int hole, const std::string& prefix, int s, int e) {
        const long long u = meterStart(hole, prefix, "swing start");
        const long long t0 = screenTime(hole) * 1000LL;
        const long long first = u + 10000LL * s;
        const long long top = first + 9000LL * (89 - s);
        const long long second =
            e > 48 ? top + 7000LL * (90 - e) : top + 7000LL * 41 + 5000 + 5000LL * (48 - e);
        return prefix + std::to_string((first - t0) / 1000 - 3) + " click 458 368\n" +
               std::to_string((second - t0) / 1000 - 2) + " click 458 368\n";
    }
    // The click stopping the putting bar at k (9 ms a position).
    std::string puttStop(int hole, const std::string& prefix, int k) {
        const long long u = meterStart(hole, prefix, "putt start");
        const long long t0 = screenTime(hole) * 1000LL;
        return prefix + std::to_string((u + 9000LL * (k + 1) - t0) / 1000 - 3) + " click 455 374\n";
    }
};

// The swing meter opens from a click on the golfer; SCHLAG starts the swing.
struct SwingCase {
    const char* name;
    int firstStop, secondStop;
    int powerPercent; // of the power before the meter
    int curlMin, curlMax;
};

TEST_F(ShotE2E, SwingMeterStopsGiveTheStrokeValues) {
    const SwingCase cases[] = {
        {"perfect", 45, 45, 100, 0, 0},
        {"early second click", 45, 20, 100, -49, -25},
        {"late second click", 45, 70, 100, 25, 49},
        {"over-powered first stop", 52, 45, 115, 0, 0},
        {"short first stop", 33, 45, 49, 0, 0},
        {"second stop at 50", 45, 50, 100, 2, 2},
        {"second stop at 40", 45, 40, 100, -2, -2},
    };
    const std::string prefix = "500 click 300 250\n2000 click 458 368\n";
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun r =
            play(3, swingStops(3, prefix, c.firstStop, c.secondStop) + "6500 close\n");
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
    }
}

TEST_F(ShotE2E, ClubPowerSwingTypeSpinAndStanceReachTheLaunch) {
    // Club icon; 5-iron; power -1 and three-quarter swing; spin +1; stance +1; close.
    const std::string panel = "500 click 598 244\n1200 click 512 75\n1800 click 512 283\n"
                              "2400 click 428 220\n3000 click 468 244\n3700 click 405 165\n"
                              "4300 click 440 317\n4900 click 532 234\n5500 click 420 190\n"
                              "6100 click 524 208\n6700 mark stance\n6800 click 405 165\n"
                              "7500 click 405 45\n9000 click 300 250\n10500 click 458 368\n";
    const GameRun r = play(3, swingStops(3, panel, 45, 45) + "14000 close\n");
    const auto strokes = linesStarting(r.log, "stroke");
    ASSERT_EQ(strokes.size(), 1u) << r.log;
    EXPECT_EQ(field(strokes[0], "club"), 9);
    EXPECT_EQ(field(strokes[0], "swing"), 1);
    EXPECT_EQ(field(strokes[0], "spin"), 9);
    EXPECT_EQ(field(strokes[0], "stance"), 4);
    EXPECT_EQ(field(strokes[0], "power"), 19L << 16); // the caddie's 20.0 less one
    EXPECT_TRUE(fs::exists(r.frames / "stance.png"));
}

TEST_F(ShotE2E, TheMarkerStartsClearOfTheGolferAndAClickOnHisTorsoOpensTheMeter) {
    for (int hole : {3}) {
        SCOPED_TRACE(hole);
        const GameRun start = play(hole, "500 close\n");
        const auto screen = linesStarting(start.log, "screen");
        ASSERT_EQ(screen.size(), 1u) << start.log;
        int gx = 0, gy = 0, gw = 0, gh = 0;
        const size_t at = screen[0].find(" golfer ");
        ASSERT_NE(at, std::string::npos);
        ASSERT_EQ(std::sscanf(screen[0].c_str() + at, " golfer %d,%d,%d,%d", &gx, &gy, &gw, &gh),
                  4);
        ASSERT_GT(gw * gh, 0);
        const long mx = field(screen[0], "marker"), my = field(screen[0], "marker", 1);
        const bool overlaps =
            mx + 10 > gx && mx - 10 < gx + gw && my + 10 > gy && my - 10 < gy + gh;
        EXPECT_FALSE(overlaps) << screen[0];
        // The torso: the middle of his box, a third of the way down; then SCHLAG.
        const std::string torso = std::to_string(gx + gw / 2) + " " + std::to_string(gy + gh / 3);
        const GameRun r = play(hole, "500 click " + torso + "\n2000 click 458 368\n6000 close\n");
        EXPECT_FALSE(linesStarting(r.log, "swing start").empty()) << r.log;
    }
}

TEST_F(ShotE2E, AimingReadsTheGroundAndTheFlag) {
    // The pin stands behind the golfer here: the marker starts out along the line to it, clear
    // of him, and taking it there reads the ground; dragged, the ground where it is put.
    const GameRun start = play(3, "500 close\n");
    const auto screen = linesStarting(start.log, "screen");
    ASSERT_EQ(screen.size(), 1u);
    const long mx = field(screen[0], "marker"), my = field(screen[0], "marker", 1);
    fs::remove(root / "strokes.log");
    const std::string at = std::to_string(mx) + " " + std::to_string(my);
    const GameRun r =
        play(3, "500 move " + at + "\n600 press left\n700 release left\n1000 move " + at +
                    "\n1100 press left\n1200 move 330 150\n1300 mark aiming\n"
                    "1400 release left\n1800 close\n");
    const auto aims = linesStarting(r.log, "aim");
    ASSERT_EQ(aims.size(), 2u) << r.log;
    EXPECT_EQ(aims[0].find("FLAG"), std::string::npos) << aims[0];
    EXPECT_NE(aims[0].find("Yds|"), std::string::npos) << aims[0];
    EXPECT_EQ(aims[1].find("FLAG"), std::string::npos) << aims[1];
    EXPECT_EQ(field(aims[1], "aim"), 330);
    EXPECT_EQ(field(aims[1], "aim", 1), 150);
    EXPECT_NE(aims[1].find("Yds|"), std::string::npos) << aims[1];
    EXPECT_NE(field(aims[0], "vector"), field(aims[1], "vector"));
    EXPECT_TRUE(fs::exists(r.frames / "aiming.png"));
}

TEST_F(ShotE2E, HoldingHALetsTheComputerPlay) {
    const GameRun r = play(3, "500 key H down\n520 key A down\n540 key L down\n700 key H up\n"
                              "700 key A up\n700 key L up\n800 close\n");
    EXPECT_FALSE(linesStarting(r.log, "result 255").empty()) << r.log;
}

// F1 opens the shot screen's paged help over the view; leaving it by Esc or the right button
// gives back the picture (and its colours) byte for byte, and the held button is no click.
TEST_F(ShotE2E, F1OpensHelpAndLeavingItGivesThePictureBack) {
    const struct {
        const char* name;
        const char* leave;
    } cases[] = {
        {"Esc", "3000 key Esc\n"},
        {"right button", "3000 press right\n3100 release right\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun r = play(3, std::string("500 move 300 250\n600 mark before\n700 key F1\n"
                                              "1500 mark help\n1600 key Down\n2500 mark next\n"
                                              "2600 move 300 250\n") + // Down moved it
                                      c.leave +
                                      "4000 mark after\n4100 close\n");
        const std::string before = readText(r.frames / "before.png");
        ASSERT_FALSE(before.empty()) << r.output;
        const std::string help = readText(r.frames / "help.png");
        EXPECT_TRUE(help != before) << "no help page";
        EXPECT_TRUE(readText(r.frames / "next.png") != help) << "no second page";
        EXPECT_TRUE(readText(r.frames / "after.png") == before) << "picture not given back";
        EXPECT_TRUE(linesStarting(r.log, "stroke").empty()) << r.log;
    }
}

TEST_F(ShotE2E, HidingAndShowingThePanelsLeavesThePictureUnchanged) {
    const GameRun r =
        play(3, "500 move 300 250\n600 mark before\n700 press right\n800 release right\n"
                "1000 mark hidden\n1100 press right\n1200 release right\n1400 mark after\n"
                "1500 close\n");
    const std::string before = readText(r.frames / "before.png");
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before, readText(r.frames / "after.png"));
    EXPECT_NE(before, readText(r.frames / "hidden.png"));
}

// Every panel, opened and closed, leaves the picture as it was: the aim marker dragged after
// it leaves nothing at its old place, and a dragged icon leaves no copy behind.
TEST_F(ShotE2E, PanelsAndDragsLeaveThePictureAsItWas) {
    const GameRun start = play(3, "500 close\n");
    const auto screen = linesStarting(start.log, "screen");
    ASSERT_EQ(screen.size(), 1u);
    const std::string marker = std::to_string(field(screen[0], "marker")) + " " +
                               std::to_string(field(screen[0], "marker", 1));
    const std::string aim = "3000 move " + marker +
                            "\n3100 press left\n3200 move 400 150\n"
                            "3300 release left\n3400 move 300 250\n3500 mark after\n3600 close\n";
    const GameRun plain = play(3, aim);
    const std::string want = readText(plain.frames / "after.png");
    ASSERT_FALSE(want.empty());
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"club panel", "500 click 598 244\n1500 click 408 48\n"},
        {"flag pointer", "500 click 598 344\n"},
        // Over the resting ball and the golfer's club head.
        {"options panel", "500 click 38 34\n1500 press right\n1600 release right\n"},
        {"info panel", "500 click 39 246\n1500 click 258 18\n"},
        {"zoom map", "500 click 38 130\n1500 click 32 52\n"},
        {"probe", "500 move 41 305\n600 press left\n900 release left\n"},
        // The options icon dragged away and back where it was.
        {"moved icon", "500 move 38 34\n600 press right\n800 move 300 60\n1000 release right\n"
                       "1500 move 318 80\n1600 press right\n1800 move 20 10\n"
                       "2000 release right\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun r = play(3, std::string(c.script) + aim);
        EXPECT_EQ(readText(r.frames / "after.png"), want);
    }
}

TEST_F(ShotE2E, AMovedIconStaysThereForTheNextStroke) {
    // The right button picks the options icon up; it drops where the button is let go.
    const std::string moved = "500 move 38 34\n600 press right\n800 move 300 60\n"
                              "1000 release right\n1500 mark moved\n"
                              "2000 click 300 250\n3500 click 458 368\n";
    // The ball goes into the water: the notice's sounds play before the second stroke.
    const GameRun r = play(3, swingStops(3, moved, 45, 45) + "40000 close\n", 44000);
    const auto screens = linesStarting(r.log, "screen");
    ASSERT_GE(screens.size(), 2u) << r.log;
    EXPECT_NE(screens[0].find("icons 20,70 "), std::string::npos);
    EXPECT_NE(screens[1].find(" 300,60"), std::string::npos) << screens[1];
}

TEST_F(ShotE2E, AfterAPanelIsDraggedThePointerReachesTheGolferAgain) {
    // The club panel dragged by its title bar and closed with the right button; then the
    // golfer, far below where the panel's corner could go, opens the swing meter.
    const std::string dragged = "500 click 598 244\n1500 move 500 45\n1600 press left\n"
                                "1800 move 250 120\n2100 release left\n3000 press right\n"
                                "3100 release right\n4000 click 300 250\n5500 click 458 368\n";
    const GameRun r = play(3, dragged + "12000 close\n");
    EXPECT_EQ(linesStarting(r.log, "stroke").size(), 1u) << r.log;
}

// Zoom map; scroll left with the arrow key while the button is held; view a point and come
// back with icon 1; then place the ball near the pin: the putting screen is up by 12000.
const std::string ToTheGreen = "500 click 38 130\n1500 mark zoom\n1600 click 106 277\n"
                               "2000 move 100 150\n2010 press left\n2050 key Left down\n"
                               "2520 key Left up\n2600 release left\n2700 mark scrolled\n"
                               "2800 click 106 300\n3300 click 100 150\n5000 mark preview\n"
                               "5500 click 38 374\n8000 click 106 346\n8600 click 121 150\n"
                               "12000 mark green\n";

TEST_F(ShotE2E, ZoomMapScrollsPreviewsAndPlacesTheBallForAPutt) {
    // Then right clicks where the club and flag icons were, and a putt at scale 3.
    const std::string zoom = ToTheGreen + "12100 move 598 244\n12200 press right\n"
                                          "12300 release right\n12400 move 598 330\n"
                                          "12500 press right\n12600 release right\n"
                                          "12700 click 315 200\n13300 click 396 326\n"
                                          "13800 click 455 374\n";
    const GameRun r = play(3, puttStop(3, zoom, 30) + "14500 mark putting\n28000 close\n", 34000);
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

// The putting meter (at 420,250) draws its scale and arrows left of its box, over the golfer's
// text: closed, dragged away or putted with, it leaves the view there as it was.
TEST_F(ShotE2E, ThePuttingMeterLeavesNothingBesideItsBox) {
    constexpr int FrameW = 640, FrameH = 400;
    constexpr int BesideX = 376, BesideY = 270, BesideW = 40, BesideH = 64;
    const std::string opened = ToTheGreen + "12050 move 300 100\n12100 mark before\n"
                                            "12700 click 315 200\n";
    const std::string putted = opened + "13300 click 455 374\n";
    const struct {
        const char* name;
        std::string script;
        const char* midway; // a frame with the meter still up, elsewhere
        bool putts;         // the ball moves: only where the scale and arrows were is compared
    } cases[] = {
        {"close box", opened + "13300 click 427 257\n", nullptr, false},
        {"right button", opened + "13300 press right\n13400 release right\n", nullptr, false},
        {"dragged, then closed",
         opened + "13300 move 460 256\n13400 press left\n13600 move 250 120\n"
                  "13800 release left\n14000 move 300 100\n14100 mark dragged\n"
                  "14200 press right\n14300 release right\n",
         "dragged", false},
        {"putt", puttStop(3, putted, 30), nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRun r = play(3, c.script + "16400 move 300 100\n16500 mark after\n16600 close\n");
        ASSERT_EQ(field(linesStarting(r.log, "screen").back(), "putting"), 1) << r.log;
        const auto before = pngPixels(r.frames / "before.png");
        ASSERT_EQ(before.size(), size_t(FrameW) * FrameH);
        for (const char* mark : {c.midway, "after"}) {
            if (!mark) continue;
            SCOPED_TRACE(mark);
            const auto seen = pngPixels(r.frames / (std::string(mark) + ".png"));
            ASSERT_EQ(seen.size(), before.size());
            int changed = 0;
            for (int y = BesideY; y < BesideY + BesideH; y++)
                for (int x = BesideX; x < BesideX + BesideW; x++)
                    changed += seen[size_t(y) * FrameW + x] != before[size_t(y) * FrameW + x];
            EXPECT_EQ(changed, 0);
        }
        EXPECT_EQ(linesStarting(r.log, "stroke").size(), c.putts ? 1u : 0u) << r.log;
        if (!c.putts) {
            EXPECT_TRUE(pngPixels(r.frames / "after.png") == before);
        }
    }
}

TEST_F(ShotE2E, TheGroundProbeShowsWhileHeldAndLeavesNothing) {
    const GameRun r = play(3, "500 move 41 305\n600 mark before\n700 press left\n1000 mark probe\n"
                              "1100 release left\n1400 mark after\n1500 close\n");
    const std::string before = readText(r.frames / "before.png");
    ASSERT_FALSE(before.empty());
    EXPECT_NE(before, readText(r.frames / "probe.png"));
    EXPECT_EQ(before, readText(r.frames / "after.png"));
}

TEST_F(ShotE2E, AHoleEndsWithItsLine) {
    // Quit from the pause icon: the game ends through its exit with the hole's line.
    const GameRun r = play(3, "500 click 38 374\n4000 close\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("Hole 3: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(" strokes (par 3)"), std::string::npos) << r.output;
}

} // namespace
