// Whole holes played by the program headless on the quick course (holes 3 and 8) through the
// round driver: a group of four, a greensome hole with its drive choice, a practice chip.
#include "tests/e2e/e2e_fixture.h"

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

std::vector<std::string> linesStarting(const std::string& text, const std::string& word) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, word.size(), word) == 0) out.push_back(line);
    return out;
}

long field(const std::string& line, const std::string& key) {
    const std::string padded = " " + line + " ";
    const size_t at = padded.find(" " + key + " ");
    return at == std::string::npos ? -999999
                                   : std::strtol(padded.c_str() + at + key.size() + 2, nullptr, 10);
}

struct HoleRun {
    int exitCode;
    std::string output, log;
    fs::path frames;
};

class RoundE2E : public QuickCourseE2E {
  protected:
    HoleRun play(const std::string& args, const std::string& script, int maxMs) {
        std::ofstream(root / "test.script") << script;
        const fs::path log = root / "strokes.log";
        const std::string cmd = "cd " + (course / "game").string() + " && " + TARNEK_PATH +
                                " --headless " + args + " --stroke-log " + log.string() +
                                " --script " + (root / "test.script").string() + " --frames " +
                                (root / "frames").string() + " --max-ms " + std::to_string(maxMs) +
                                " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        HoleRun r{-1, "", "", root / "frames"};
        char buf[512];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
        const int status = pclose(p);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(log, std::ios::binary);
        r.log.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }
};

TEST_F(RoundE2E, AGroupOfFourTeesOffInOrderThenTheFarthestPlays) {
    const HoleRun r =
        play("--hole 8 --golfers 11,12,13,14", "1000 mark tee\n90000 mark late\n", 600000);
    const auto lines = linesStarting(r.output, "Hole 8: ");
    ASSERT_EQ(lines.size(), 4u) << r.output;
    const auto turns = linesStarting(r.log, "turn");
    ASSERT_GT(turns.size(), 8u) << r.log;
    // Tee shots in group order (a ball out of play is replayed at once: still the farthest).
    std::vector<long> firstTurns;
    for (const std::string& t : turns)
        if (field(t, "strokes") == 1) firstTurns.push_back(field(t, "player"));
    EXPECT_EQ(firstTurns, (std::vector<long>{10, 11, 12, 13}));
    for (const std::string& t : turns) EXPECT_GE(field(t, "inches") + 1, field(t, "farthest")) << t;
    int strokes = 0;
    for (const std::string& l : lines) {
        const size_t end = l.find(" strokes");
        strokes += std::atoi(l.c_str() + l.rfind(' ', end - 1) + 1);
    }
    EXPECT_GE(strokes, int(turns.size())); // every turn counted (penalties add more)
    EXPECT_TRUE(fs::exists(r.frames / "tee.png"));
}

TEST_F(RoundE2E, GreensomeSidesChooseADriveAndPlayOneBall) {
    // The done button is clicked every second: the choice screen takes the first click after
    // the four drives; the clicks fall on nothing while the computers play.
    std::string script;
    for (int t = 3000; t <= 120000; t += 1000) script += std::to_string(t) + " click 315 335\n";
    const HoleRun r = play("--hole 8 --golfers 11,12,13,14 --format 14", script, 600000);
    const auto chosen = linesStarting(r.log, "drives chosen");
    ASSERT_EQ(chosen.size(), 1u) << r.log;
    EXPECT_EQ(field(chosen[0], "answer"), 1);
    const auto turns = linesStarting(r.log, "turn");
    ASSERT_GE(turns.size(), 5u);
    std::vector<long> drives;
    for (const std::string& t : turns)
        if (field(t, "strokes") == 1) drives.push_back(field(t, "player"));
    EXPECT_EQ(drives, (std::vector<long>{10, 11, 12, 13})); // both partners drive
    const auto lines = linesStarting(r.output, "Hole 8: ");
    ASSERT_EQ(lines.size(), 4u) << r.output;
    // Partners finish with the side's one score.
    EXPECT_EQ(lines[0].substr(lines[0].rfind(' ', lines[0].find(" strokes") - 1)),
              lines[1].substr(lines[1].rfind(' ', lines[1].find(" strokes") - 1)));
    EXPECT_EQ(lines[2].substr(lines[2].rfind(' ', lines[2].find(" strokes") - 1)),
              lines[3].substr(lines[3].rfind(' ', lines[3].find(" strokes") - 1)));
}

TEST_F(RoundE2E, APracticeChipStartsAtItsDistanceFromThePin) {
    // Chipping from 75 feet on hole 3; the computer plays the chip for the practice golfer.
    const HoleRun r =
        play("--hole 3 --format 19",
             "2000 mark chip\n2500 key H down\n2520 key A down\n2540 key L down\n"
             "2700 key H up\n2700 key A up\n2700 key L up\n9000 mark after\n20000 close\n",
             30000);
    const auto turns = linesStarting(r.log, "turn");
    ASSERT_FALSE(turns.empty()) << r.log;
    const long inches = field(turns[0], "inches");
    EXPECT_GT(inches, 75 * 12 - 40);
    EXPECT_LT(inches, 75 * 12 + 40);
    EXPECT_FALSE(linesStarting(r.log, "result 255").empty()) << r.log;
    EXPECT_TRUE(fs::exists(r.frames / "chip.png"));
}

TEST_F(RoundE2E, AHumanHolesOutWithASwingAndTwoPutts) {
    // Hole 8 for the first human (handicap: the caddie's 5-iron): a swing stopped at 55 and
    // 55, a putt from 17 feet stopped at 49 of 75, a tap-in. The turns start at 0, 18,484 and
    // 31,912 ms of machine time (the waits after each stroke and the fades included).
    const HoleRun r = play("--hole 8",
                           "2000 mark tee\n3000 click 300 250\n4500 click 458 368\n"
                           "5045 click 458 368\n5600 click 458 368\n17000 mark landed\n"
                           "22484 click 300 330\n23484 click 455 374\n23700 mark putting\n"
                           "23932 click 455 374\n34912 click 300 330\n35912 click 455 374\n"
                           "36200 click 455 374\n37500 mark holed\n",
                           120000);
    EXPECT_NE(r.output.find("Hole 8: A. Hedley 3 strokes (par 3)"), std::string::npos) << r.output;
    const auto strokes = linesStarting(r.log, "stroke");
    ASSERT_EQ(strokes.size(), 3u) << r.log;
    EXPECT_EQ(field(strokes[0], "swing"), 0);
    EXPECT_EQ(field(strokes[1], "swing"), 4);
    EXPECT_EQ(field(strokes[2], "holed"), 1);
    const auto turns = linesStarting(r.log, "turn");
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(field(turns[1], "strokes"), 2);
    EXPECT_LT(field(turns[2], "inches"), 12);
    for (const char* f : {"tee", "landed", "putting", "holed"})
        EXPECT_TRUE(fs::exists(r.frames / (std::string(f) + ".png"))) << f;
}

} // namespace
