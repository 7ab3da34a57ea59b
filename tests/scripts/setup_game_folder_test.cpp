// The player's game folder in the user's data folder: set up once, kept over rebuilds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a new scratch folder with a build folder made by the fixture program, holding
// the game and disc folders the script works from. The folder name has only the process id in it,
// so SetUp first removes what an earlier run may have left.
class SetupGameFolder : public ::testing::Test {
  protected:
    fs::path root;
    void SetUp() override {
        root = fs::temp_directory_path() / ("setup-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        std::string cmd =
            std::string(FIXTUREDISC_PATH) + " " + (root / "build").string() + " >/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    void TearDown() override { fs::remove_all(root); }
    // Runs the script with the given environment prefix; returns the folder it printed.
    std::string setup(const std::string& env) {
        // The environment stands in front of the command, so it applies to the script alone and
        // not to the test process.
        std::string cmd = env + " " + SETUP_SCRIPT + " " + (root / "build" / "game").string();
        FILE* p = popen(cmd.c_str(), "r");
        std::string out;
        char buf[256];
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        // Waits for the script to end and requires exit code 0. The trailing newlines are then cut
        // off, so that the output compares equal to a path.
        EXPECT_EQ(pclose(p), 0);
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
};

TEST_F(SetupGameFolder, FirstStartSetsUpAndARebuildKeepsThePlayersFiles) {
    fs::path data = root / "xdg" / "tarnek";
    std::string env = "XDG_DATA_HOME=" + (root / "xdg").string();
    // The checks below look inside this folder, so the test stops here if the script chose another
    // one.
    ASSERT_EQ(setup(env), data.string());
    EXPECT_TRUE(fs::is_directory(data / "screenshots"));
    EXPECT_TRUE(fs::is_directory(data / "golf" / "program")); // where the screen grab goes
    EXPECT_EQ(readText(data / "golf.cfg"), readText(root / "build" / "game" / "golf.cfg"));
    std::string machine = readText(data / "machine.cfg");
    EXPECT_NE(machine.find("drive C = ."), std::string::npos);
    // Compares with the resolved path, which differs from the plain one where the temp folder is
    // reached through a symbolic link.
    EXPECT_NE(machine.find("cdrom D = " + fs::canonical(root / "build" / "disc").string()),
              std::string::npos)
        << machine;

    // The player's own files and settings survive the build folder going and coming back.
    std::ofstream(data / "PLAYERS.DAT") << "golfers";
    std::ofstream(data / "SAVE01.GAM") << "game";
    // The two settings files are changed in different ways: golf.cfg is replaced and must come
    // back byte for byte, while machine.cfg gets a line added that must survive next to its CD
    // line.
    std::ofstream(data / "golf.cfg") << "mode 256\r\nend\r\n";
    std::ofstream(data / "machine.cfg", std::ios::app) << "scale = 3\n";
    // Removes the whole build folder and makes it again, so the script meets new build files
    // beside an already filled data folder.
    fs::remove_all(root / "build");
    ASSERT_EQ(std::system(
                  (std::string(FIXTUREDISC_PATH) + " " + (root / "build").string() + " >/dev/null")
                      .c_str()),
              0);
    ASSERT_EQ(setup(env), data.string());
    EXPECT_EQ(readText(data / "PLAYERS.DAT"), "golfers");
    EXPECT_EQ(readText(data / "SAVE01.GAM"), "game");
    EXPECT_EQ(readText(data / "golf.cfg"), "mode 256\r\nend\r\n");
    machine = readText(data / "machine.cfg");
    EXPECT_NE(machine.find("scale = 3"), std::string::npos);
    EXPECT_EQ(machine.find("cdrom"), machine.rfind("cdrom")); // one CD line, not two
}

TEST_F(SetupGameFolder, WithoutXdgDataHomeTheFolderIsUnderHome) {
    // Unsets the variable explicitly, because the tester's own environment may have it, and points
    // HOME into the scratch folder so that the real home stays untouched.
    std::string env = "env -u XDG_DATA_HOME HOME=" + (root / "home").string();
    EXPECT_EQ(setup(env), (root / "home" / ".local" / "share" / "tarnek").string());
    env = "XDG_DATA_HOME=relative HOME=" + (root / "home").string(); // not absolute: ignored
    EXPECT_EQ(setup(env), (root / "home" / ".local" / "share" / "tarnek").string());
}

} // namespace
