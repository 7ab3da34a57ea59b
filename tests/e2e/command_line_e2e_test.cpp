// The program's command line as a whole, and the player's game folder it sets up and plays in
// when started outside a game folder.
#include "tests/e2e/e2e_fixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs through the shell with stderr joined to stdout, so the tests see error messages and normal
// output in one string.
ProgramRun run(const std::string& cmd) {
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    ProgramRun r{-1, ""};
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    // The wait status is turned into the plain exit code; -1 stands for an end that was not a
    // normal exit.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Binary mode keeps the \r\n of the game's files for exact comparison. A file that cannot be
// opened reads as an empty string.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CommandLine : public ::testing::Test {
  protected:
    fs::path root;
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders;
        // leftovers under the same name are removed first.
        root = fs::temp_directory_path() / ("cmdline-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "work");
    }
    void TearDown() override { fs::remove_all(root); }
    // The program in root/work (no game folder), with an environment prefix.
    ProgramRun tarnek(const std::string& env, const std::string& args) {
        // XDG_DATA_HOME is dropped first so the tester's own setting cannot leak in; env comes
        // after it and may set it again. It takes whatever the env command does, assignments as
        // well as "-u NAME".
        return run("cd " + (root / "work").string() + " && env -u XDG_DATA_HOME " + env + " " +
                   TARNEK_PATH + " " + args);
    }
    // Fills root/build; the tests use its game folder for --discs and expect its disc folder in
    // the cdrom line.
    void buildDiscs() {
        ASSERT_EQ(std::system((std::string(FIXTUREDISC_PATH) + " " + (root / "build").string() +
                               " >/dev/null")
                                  .c_str()),
                  0);
    }
    std::string discs() const { return "--discs " + (root / "build" / "game").string(); }
};

// Each case checks the exit code together with a piece of the message, as several different
// mistakes share the code 2.
TEST_F(CommandLine, WrongArgumentsAreRefusedBeforeAnythingStarts) {
    struct Case {
        const char* args;
        int exitCode;
        const char* said;
    } cases[] = {
        {"--help", 0, "--max-ms N "},
        {"--help", 0, "2  the command line is wrong"},
        {"--version", 0, "tarnek "},
        {"--demo --bogus", 2, "unknown option '--bogus'"},
        {"--headles", 2, "unknown option '--headles'"},
        {"--demo --holes", 2, "option '--holes' needs a value"},
        {"--machine", 2, "option '--machine' needs a value"},
        {"6 7", 2, "SECONDS given twice"},
        {"demo", 2, "not an option nor SECONDS: 'demo'"},
        {"--demo --holes 19 --headless", 2, "usage: tarnek"},
    };
    for (const Case& c : cases) {
        ProgramRun r = tarnek("HOME=" + root.string(), c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << c.args << "\n" << r.output;
    }
    // With HOME at root and XDG_DATA_HOME unset, a player's folder would have appeared below here.
    EXPECT_FALSE(fs::exists(root / ".local")); // nothing was set up
}

// A start that cannot go on says why, and only that.
TEST_F(CommandLine, StartUpErrorsSayWhatIsWrongAndNoMore) {
    // The golf.cfg makes the working folder a game folder, so the start gets as far as reading
    // machine.cfg. The bad scale is on its second line, which the expected message names.
    std::ofstream(root / "work" / "golf.cfg") << "mode 256\r\nend\r\n";
    std::ofstream(root / "work" / "machine.cfg") << "drive C = .\nscale = 17\n";
    ProgramRun r = tarnek("", "--headless");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("machine.cfg:2: scale must be"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("usage:"), std::string::npos) << r.output;

    if (!TARNEK_WINDOWED) return;
    // Opening the file again truncates it, so the bad scale is gone and the missing display is the
    // only thing left to complain about.
    std::ofstream(root / "work" / "machine.cfg") << "drive C = .\n";
    r = tarnek("-u DISPLAY -u WAYLAND_DISPLAY", "");
    EXPECT_EQ(r.exitCode, 1) << r.output;
    // Compared as a whole, so one extra line of output would fail the test.
    EXPECT_EQ(r.output, "no display: run with --headless, or try --demo --headless\n");
    r = tarnek("-u DISPLAY -u WAYLAND_DISPLAY", "--config-report"); // a report needs none
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST_F(CommandLine, FirstStartSetsUpThePlayersFolderAndARebuildKeepsHisFiles) {
    buildDiscs();
    const fs::path data = root / "xdg" / "tarnek";
    const std::string env = "XDG_DATA_HOME=" + (root / "xdg").string();
    ProgramRun r = tarnek(env, discs() + " --config-report");
    // The checks below read files that this first start has to create, so a failure stops the test
    // here.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("set up the game folder " + data.string()), std::string::npos);
    EXPECT_TRUE(fs::is_directory(data / "screenshots"));
    EXPECT_TRUE(fs::is_directory(data / "golf" / "program")); // where the screen grab goes
    EXPECT_EQ(readText(data / "golf.cfg"), readText(root / "build" / "game" / "golf.cfg"));
    std::string machine = readText(data / "machine.cfg");
    EXPECT_NE(machine.find("drive C = ."), std::string::npos);
    // The canonical path is expected, since the temporary folder may itself be reached through a
    // symbolic link.
    EXPECT_NE(machine.find("cdrom D = " + fs::canonical(root / "build" / "disc").string()),
              std::string::npos)
        << machine;

    // The player's own files and settings survive the build folder going and coming back,
    // and the discs follow it.
    std::ofstream(data / "PLAYERS.DAT") << "golfers";
    std::ofstream(data / "SAVE01.GAM") << "game";
    std::ofstream(data / "golf.cfg") << "mode 256\r\nend\r\n";
    // Appended, so the lines the program wrote, the cdrom line among them, stay for the next start
    // to update.
    std::ofstream(data / "machine.cfg", std::ios::app) << "scale = 3\n";
    fs::remove_all(root / "build");
    buildDiscs();
    // The discs come back under another path, so the old cdrom line would now point to a folder
    // that is gone.
    fs::rename(root / "build", root / "rebuilt");
    r = tarnek(env, "--discs " + (root / "rebuilt" / "game").string() + " --config-report");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("set up the game folder"), std::string::npos);
    EXPECT_EQ(readText(data / "PLAYERS.DAT"), "golfers");
    EXPECT_EQ(readText(data / "SAVE01.GAM"), "game");
    EXPECT_EQ(readText(data / "golf.cfg"), "mode 256\r\nend\r\n");
    machine = readText(data / "machine.cfg");
    EXPECT_NE(machine.find("scale = 3"), std::string::npos);
    // The first and last match being the same rules out a second line; the next check rules out
    // there being none.
    EXPECT_EQ(machine.find("cdrom"), machine.rfind("cdrom")); // one CD line, not two
    EXPECT_NE(machine.find(fs::canonical(root / "rebuilt" / "disc").string()), std::string::npos);
}

TEST_F(CommandLine, WhereThePlayersFolderIs) {
    buildDiscs();
    const fs::path underHome = root / "home" / ".local" / "share" / "tarnek";
    struct Case {
        std::string env, args;
        fs::path folder;
    } cases[] = {
        {"HOME=" + (root / "home").string(), "", underHome},
        {"XDG_DATA_HOME=relative HOME=" + (root / "home").string(), "", underHome}, // ignored
        {"HOME=" + (root / "home").string(), "--game-folder ../mine", root / "mine"},
    };
    for (const Case& c : cases) {
        // The first two cases share a folder, so without this the second would pass on what the
        // first left behind.
        fs::remove_all(c.folder);
        ProgramRun r = tarnek(c.env, discs() + " " + c.args + " --list-saves");
        EXPECT_EQ(r.exitCode, 0) << c.env << " " << c.args << "\n" << r.output;
        EXPECT_TRUE(fs::exists(c.folder / "machine.cfg")) << c.folder;
    }
    // A working folder that is a game folder is played in as it is.
    std::ofstream(root / "work" / "golf.cfg") << "mode 256\r\nend\r\n";
    // The cases above created this folder; it is removed so that its absence at the end shows the
    // last start did not set it up.
    fs::remove_all(underHome);
    ProgramRun r = tarnek("HOME=" + (root / "home").string(), "--config-report");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_FALSE(fs::exists(underHome));
}

} // namespace
