// The real program in a window (under an X server) with sound through SDL's disk or dummy
// audio driver: it starts with the card on, plays the splash's sound and quits cleanly when
// told to (SIGTERM reaches it as the window's close).

#include <cmath>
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

struct WindowRun {
    int exitCode;
    std::string output;
};

WindowRun runWindowed(const fs::path& game, const std::string& env) {
    std::string cmd = "cd " + game.string() + " && " + env + " bash -c '" + TARNEK_PATH +
                      " & pid=$!; sleep 4; kill -TERM $pid; wait $pid' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    WindowRun r{-1, ""};
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(WindowSound, StartsWithSoundOnAndQuitsCleanly) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X server for a window";
    fs::path root = fs::temp_directory_path() / ("window-sound-" + std::to_string(::getpid()));
    fs::remove_all(root);
    ASSERT_EQ(
        std::system((std::string(FIXTUREDISC_PATH) + " " + root.string() + " >/dev/null").c_str()),
        0);
    fs::path game = root / "game";
    std::ofstream(game / "golf.cfg") << "mode256\npage1\nread40960\nwrite40960\ndrive D:\n"
                                        "sound\nend\n";
    for (const char* driver : {"disk", "dummy"}) {
        SCOPED_TRACE(driver);
        fs::path raw = root / "sdl.raw";
        WindowRun r = runWindowed(game, std::string("SDL_AUDIODRIVER=") + driver +
                                            " SDL_DISKAUDIOFILE=" + raw.string());
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.output.find("\nThank you for playing Orvalle.\n"), std::string::npos)
            << r.output;
        EXPECT_EQ(r.output.find("no sound"), std::string::npos) << r.output;
        if (std::string(driver) != "disk") continue;
        // 16-bit stereo at 22,050 Hz: the splash's 440 Hz tone, one and a half seconds
        std::ifstream in(raw, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        size_t frames = bytes.size() / 4;
        ASSERT_GT(frames, 22050u * 3);
        const int16_t* f = reinterpret_cast<const int16_t*>(bytes.data());
        size_t loud = 0, crossings = 0;
        for (size_t i = 1; i < frames; i++) {
            loud += std::abs(f[2 * i]) > 8000;
            crossings += (f[2 * i - 2] < 0) != (f[2 * i] < 0);
        }
        EXPECT_NEAR(double(loud) / 22050, 1.5 * 0.8, 0.3);   // the tone's louder part
        EXPECT_NEAR(double(crossings) / 2, 440 * 1.5, 40.0); // its cycles
    }
    fs::remove_all(root);
}

// A fatal error in the window is shown in a box over it, and the program ends only after its
// OK; the terminal gets the message as well.
TEST(WindowMessage, FatalMessageWaitsInABoxForItsOk) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X server for a window";
    if (std::system("command -v xdotool >/dev/null && command -v xwininfo >/dev/null"))
        GTEST_SKIP() << "xdotool and xwininfo click the box";
    fs::path root = fs::temp_directory_path() / ("window-box-" + std::to_string(::getpid()));
    fs::remove_all(root);
    ASSERT_EQ(
        std::system((std::string(FIXTUREDISC_PATH) + " " + root.string() + " >/dev/null").c_str()),
        0);
    fs::path game = root / "game";
    std::ofstream(game / "golf.cfg") << "drive D:\nmode 300\nend\n";
    // The box is the unclassed top-level window; OK sits at the middle of its bottom.
    std::ofstream(root / "box.sh")
        << "cd " << game.string() << " && SDL_AUDIODRIVER=dummy " << TARNEK_PATH << " & pid=$!\n"
        << "sleep 3; kill -0 $pid && echo running\n"
           "box=$(xwininfo -root -tree | awk '/\\(\\)/ {print $1; exit}')\n"
           "eval $(xdotool getwindowgeometry --shell $box)\n"
           "xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 42)) click 1\n"
           "wait $pid\n";
    const std::string cmd = "bash " + (root / "box.sh").string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string output;
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) output.append(buf, n);
    const int status = pclose(p);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << output;
    EXPECT_NE(output.find("running\n"), std::string::npos) << output; // held by the box
    EXPECT_NE(output.find("golf.cfg line 2: \"mode 300\": mode must be 256"), std::string::npos)
        << output;
    fs::remove_all(root);
}

} // namespace
