// The real installer in a terminal (tmux), driven as a user would drive it.
#include "update_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace updatetest;

namespace {

// A socket of this process's own, so that test runs side by side never share a server.
const std::string Socket = "tarnek-update-test-" + std::to_string(getpid());

// Returns what the command wrote to its standard output. The exit status is dropped, and a command
// that cannot be started gives the same empty string as one that prints nothing.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Error output is thrown away, so kill-server is quiet when no server is running yet.
std::string tmux(const std::string& args) {
    return run("tmux -L " + Socket + " " + args + " 2>/dev/null");
}

// Quotes a string for the shell. A quote inside closes the quoted part, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'. Strings that already hold quoted parts can be quoted
// once more, as start does with its whole script.
std::string shq(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string screen() {
    return tmux("capture-pane -p -t u");
}

// Looks at the screen about every 50 ms. The limit adds up the pauses and not the time tmux takes,
// so the real wait can be longer than ms.
bool waitFor(const std::string& text, int ms = 120000) {
    for (int t = 0; t < ms; t += 50) {
        if (screen().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Takes tmux key names separated by blanks. The pause gives the program time to act before the
// next input or look at the screen.
void sendKeys(const std::string& keys) {
    tmux("send-keys -t u " + keys);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}
void sendText(const std::string& text) {
    // With -l tmux types the characters as they are; without it a text such as "Home" would be
    // pressed as that key.
    tmux("send-keys -t u -l " + shq(text));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
}

// The form opens with a path already in its field. Home and 250 Delete keys (DC in tmux) clear it,
// so that the new path is not mixed with the old one; they go in a single command and so cost a
// single pause.
void typePath(const std::string& path) {
    std::string keys = "Home";
    for (int i = 0; i < 250; i++) keys += " DC";
    sendKeys(keys);
    sendText(path);
    sendKeys("Enter");
}

// Column and line (from 0) of `text` on the screen, counted in characters.
bool find(const std::string& text, int* column, int* line) {
    std::string s = screen();
    int y = 0;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find('\n', start);
        std::string l = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t at = l.find(text);
        if (at != std::string::npos) {
            // The screen comes as UTF-8, where a frame character takes three bytes but one column.
            // Bytes of the form 10xxxxxx continue a character and are not counted: a text behind a
            // frame bar and a blank is at byte 4 but column 2.
            int x = 0;
            for (size_t i = 0; i < at; i++)
                if ((uint8_t(l[i]) & 0xC0) != 0x80) x++;
            *column = x;
            *line = y;
            return true;
        }
        if (end == std::string::npos) break;
        start = end + 1;
        y++;
    }
    return false;
}

// A left click; `holdMs` longer than the library's mouse delay makes it a slow one.
void click(int column, int line, int holdMs = 0) {
    char seq[64];
    std::snprintf(seq, sizeof seq, "\x1b[<0;%d;%dM", column + 1, line + 1);
    sendText(seq);
    // sendText has already paused for 150 ms after the press, so the button is down for at least
    // that long even when holdMs is 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
    std::snprintf(seq, sizeof seq, "\x1b[<0;%d;%dm", column + 1, line + 1);
    sendText(seq);
}

// Starts the installer from `root` in a fresh terminal (80 x 24 unless told); the shell notes
// the terminal settings before and after, the exit code and both output streams. The player's
// game folder is root/data/tarnek.
void start(const std::string& root, const std::string& env, int columns = 80, int rows = 24) {
    tmux("kill-server");
    // The exit code must be noted directly after the installer, before another command replaces
    // it. LC_ALL and LC_MESSAGES would override LANG, so they are removed to get the English
    // texts. The sleep keeps the pane open, so the screen can still be read after the installer
    // has ended.
    std::string script = "cd " + shq(root) +
                         "; stty -a > stty.before; XDG_DATA_HOME=" + shq(root + "/data") + " " +
                         env +
                         " env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 ./disc/update > out.txt "
                         "2> err.txt; echo $? > rc.txt; "
                         "stty -a > stty.after; sleep 60";
    tmux("new-session -d -s u -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
         shq(script));
}

bool waitForFile(const std::string& path, int ms = 120000) {
    for (int t = 0; t < ms; t += 50) {
        // The shell creates the file before the command has written to it, so an empty file counts
        // as not ready.
        if (exists(path) && !readFile(path).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

class InstallerInTmux : public testing::Test {
  protected:
    void SetUp() override {
        if (run("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
        root = makeTemp();
        makeFolders(root);
        // The program is started from the disc folder because it takes the files to install from
        // beside itself.
        run("cp " + shq(UPDATE_PROGRAM) + " " + shq(root + "/disc/update"));
    }
    void TearDown() override { tmux("kill-server"); }
    std::string root;
};

TEST_F(InstallerInTmux, ANewUserInstallsTheUpdate) {
    std::string dosRoot = "C:" + root; // /tmp/upXXXXXX -> C:\TMP\UPXXXXXX
    for (auto& c : dosRoot) c = c == '/' ? '\\' : char(std::toupper(uint8_t(c)));
    mkdir((root + "/none").c_str(), 0777);
    mkdir((root + "/data").c_str(), 0777);
    mkdir((root + "/data/tarnek").c_str(), 0777);
    // The mode is set here so that the end of the test can tell whether the installed copy kept
    // it.
    chmod((root + "/disc/TARNEK.EXE").c_str(), 0755);
    // With ULTRASND set the form suggests Y for GUS support; the tests that pass no setting see N.
    start(root, "ULTRASND=240,1,1,11,5"); // 80 x 24
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    EXPECT_NE(screen().find(dosRoot + "\\DATA\\TARNEK\\"), std::string::npos) << screen();
    EXPECT_NE(screen().find("Press [Enter] when correct"), std::string::npos);

    typePath(root + "/none");
    ASSERT_TRUE(waitFor("TARNEK.EXE not found in specified directory."));
    int x = 0, y = 0;
    ASSERT_TRUE(find("[Enter] Continue", &x, &y));
    // Two columns past the bracket is inside "[Enter]", the part of the footer that reacts to the
    // mouse.
    click(x + 2, y); // the mouse on "[Enter]"
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    EXPECT_EQ(screen().find("not found"), std::string::npos);

    // The folder is named game on the host, so the path in capitals has to be matched without
    // regard to case.
    typePath(dosRoot + "\\GAME\\"); // as DOS names it
    ASSERT_TRUE(waitFor("Orvalle files verified - starting UPDATE"));
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("Do you want to setup GUS support Y/N? Y"));
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("Updated configuration and starting batch file written."));
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("\\GAME\\UPDATE.TXT"));
    EXPECT_NE(screen().find("Update note 0"), std::string::npos);
    // These four arrows are the Unicode forms of the codes 0x11, 0x1E, 0x1F and 0x10 in the
    // viewer's footer.
    EXPECT_NE(screen().find("[Esc] Exit, \u25c4\u25b2\u25bc\u25ba [PgUp] [PgDn] [Home] [End]"),
              std::string::npos);
    // On 24 lines the viewer shows 22, notes 0 to 21, so note 23 can appear only after the page
    // has moved.
    sendKeys("NPage");
    ASSERT_TRUE(waitFor("Update note 23"));
    sendKeys("Escape");
    // The script writes rc.txt first and stty.after next, so both are waited for before their
    // contents are compared.
    ASSERT_TRUE(waitForFile(root + "/rc.txt"));
    ASSERT_TRUE(waitForFile(root + "/stty.after"));

    EXPECT_EQ(readFile(root + "/rc.txt"), "0\n");
    EXPECT_EQ(readFile(root + "/stty.before"), readFile(root + "/stty.after"));
    std::string out = readFile(root + "/out.txt");
    EXPECT_NE(out.find("\nQuillon Orvalle - Selvane Update to v1.02\n\n"), std::string::npos);
    EXPECT_NE(out.find("Update installed successfully.\nType GOLF to start program.\n\nNote: If "
                       "you have installed Gravis support the program must be started\nusing "
                       "GOLF.BAT as ULTRAMID has to be setup first.\n"),
              std::string::npos);
    EXPECT_NE(out.find("cd " + root + "/game"), std::string::npos) << out;
    EXPECT_EQ(readFile(root + "/err.txt"), "");
    // The disc's TARNEK.EXE has to land in the file that the folder already has as tarnek.exe. The
    // loop below skips this name for that reason.
    EXPECT_EQ(readFile(root + "/game/tarnek.exe"), readFile(root + "/disc/TARNEK.EXE"));
    EXPECT_EQ(readFile(root + "/game/tarnek.exe").size(), 70000u);
    struct stat st {};
    ASSERT_EQ(stat((root + "/game/tarnek.exe").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u); // still a program
    for (const char* name : FileNames) {
        if (std::string(name) == "TARNEK.EXE") continue;
        EXPECT_EQ(readFile(root + "/game/" + name), readFile(root + "/disc/" + name)) << name;
    }
    EXPECT_EQ(readFile(root + "/game/golf.cfg"), "mode 1\r\ngravis\r\nend\r\n");
    EXPECT_EQ(readFile(root + "/game/golf.bat"),
              "@echo off\r\nLOADHIGH ULTRAMID.EXE\r\nTARNEK 5\r\nULTRAMID -f\r\n");
    // Back on the shell's screen, with nothing left of the installer's screen or the mouse.
    std::string after = screen();
    EXPECT_EQ(after.find("BRISOL"), std::string::npos);
    // A mouse report that reached the shell would leave "[<" on its screen.
    EXPECT_EQ(after.find("[<"), std::string::npos);
}

TEST_F(InstallerInTmux, EscInThePathFormAborts) {
    start(root, "");
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    sendKeys("Escape");
    ASSERT_TRUE(waitFor("Orvalle Update Aborted!"));
    EXPECT_NE(screen().find("Fatal Error"), std::string::npos);
    sendKeys("Enter");
    ASSERT_TRUE(waitForFile(root + "/rc.txt"));
    ASSERT_TRUE(waitForFile(root + "/stty.after"));
    EXPECT_EQ(readFile(root + "/rc.txt"), "255\n");
    EXPECT_EQ(readFile(root + "/err.txt"), "UPDATE has not been succesfully completed.\n");
    EXPECT_EQ(readFile(root + "/stty.before"), readFile(root + "/stty.after"));
    // Giving up in the path form comes before any copying, so the old program must still be there.
    EXPECT_EQ(readFile(root + "/game/tarnek.exe"), "old program");
}

TEST_F(InstallerInTmux, AnInstallerDeepInTheHostTreeTakesItsOwnFiles) {
    // A folder whose DOS path is longer than the installer keeps for its own path.
    std::string deep = root + "/disc";
    // Each round adds a slash and 50 letters, so the path grows by 5 * 51 = 255 characters.
    for (int i = 0; i < 5; i++) {
        deep += "/" + std::string(50, char('a' + i));
        mkdir(deep.c_str(), 0777);
    }
    for (const char* name : FileNames) run("cp " + shq(root + "/disc/" + name) + " " + shq(deep));
    // Both folders now hold a full set of files, and this one differs from its namesake in
    // root/disc. The check at the end can tell by it which folder the installer read from.
    writeFile(deep + "/TARNEK.DAT", "the deep disc's flyby file");
    run("mv " + shq(root + "/disc/update") + " " + shq(deep + "/update"));
    tmux("kill-server");
    // The script is written out here because start runs ./disc/update, while this program is
    // called by its full path from another current folder.
    std::string script = "cd " + shq(root) + "; XDG_DATA_HOME=" + shq(root + "/data") +
                         " env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 " + shq(deep + "/update") +
                         " > out.txt 2> err.txt; echo $? > rc.txt; sleep 60";
    tmux("new-session -d -s u -x 80 -y 25 " + shq(script));
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    typePath(root + "/game");
    ASSERT_TRUE(waitFor("Orvalle files verified - starting UPDATE"));
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("Do you want to setup GUS support Y/N? N"));
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("[Esc] Exit"));
    sendKeys("Escape");
    ASSERT_TRUE(waitForFile(root + "/rc.txt"));
    EXPECT_EQ(readFile(root + "/rc.txt"), "0\n") << readFile(root + "/err.txt");
    EXPECT_EQ(readFile(root + "/game/TARNEK.DAT"), "the deep disc's flyby file");
}

// The copy window is on the terminal while the copy works, with its progress: the copy's
// temporary file is a pipe that takes the copy only as fast as the test reads it.
TEST_F(InstallerInTmux, TheCopyWindowIsShownWhileItCopies) {
    std::string pipe = root + "/game/UPDCOPY.$$$";
    // Opening a pipe for writing waits until somebody opens it for reading. The installer
    // therefore stops at the very start of its first copy, with the copy window already up, until
    // the test opens the other end.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    start(root, "");
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    typePath(root + "/game");
    ASSERT_TRUE(waitFor("Orvalle files verified - starting UPDATE"));
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("TARNEK.EXE - New updated executable")); // before a byte is copied
    EXPECT_NE(screen().find("Copying in progress"), std::string::npos);
    EXPECT_EQ(screen().find("files verified"), std::string::npos);
    // Opening the read end lets the copy go on. It can write 60,000 of the 70,000 bytes before
    // anything is read, and 60,000 * 100 / 70,000 is 85 in whole percent, so the display rests
    // there.
    int fd = open(pipe.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // Two chunks of 30,000 bytes fit in the pipe; the last 10,000 wait for the reader.
    EXPECT_TRUE(waitFor(" 85% ")) << screen();
    char buf[4096];
    size_t total = 0;
    // read returns 0 once the copy has closed its end, so the loop takes in the whole file.
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) total += size_t(n);
    close(fd);
    EXPECT_EQ(total, 70000u);
}

// The terminal's size as it is: a resize draws the screen again at the new size.
TEST_F(InstallerInTmux, AResizedTerminalIsDrawnAtItsNewSize) {
    start(root, "");
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    int x = 0, y = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(find("Path of BRISOL", &x, &y));
    // Centring moves the form from column (80 - 79) / 2 = 0 to (100 - 79) / 2 = 10, and the 6
    // added lines move it down by 3. The loop below waits up to about 30 seconds and does not
    // accept the text on its old line, since that may still be the screen from before the resize.
    tmux("resize-window -t u -x 100 -y 30");
    for (int t = 0; t < 300 && (!find("Path of BRISOL", &x2, &y2) || y2 == y); t++)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(x2, x + 10); // the form, 79 wide, centred on 100 columns
    EXPECT_EQ(y2, y + 3);  // and on 30 lines
    typePath(root + "/game");
    ASSERT_TRUE(waitFor("Orvalle files verified - starting UPDATE"));
    ASSERT_TRUE(find("[Enter] Continue", &x, &y));
    click(x + 2, y); // the mouse where the box is now
    ASSERT_TRUE(waitFor("Do you want to setup GUS support Y/N? N"));
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("Update note 0"));
    tmux("resize-window -t u -x 90 -y 40");
    EXPECT_TRUE(waitFor("Update note 37")); // the viewer fills the 38 inner lines
    ASSERT_TRUE(find("[PgDn]", &x, &y));
    EXPECT_EQ(y, 39);
    click(x + 1, y);
    EXPECT_TRUE(waitFor("Update note 59")); // the file's 60 lines end on this page
    EXPECT_EQ(screen().find("Update note 0\n"), std::string::npos);
    sendKeys("Escape");
    ASSERT_TRUE(waitForFile(root + "/rc.txt"));
    EXPECT_EQ(readFile(root + "/rc.txt"), "0\n");
}

TEST_F(InstallerInTmux, ASlowClickActsOnceOnItsOwnButton) {
    mkdir((root + "/none").c_str(), 0777);
    start(root, "");
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    typePath(root + "/none");
    ASSERT_TRUE(waitFor("TARNEK.EXE not found in specified directory."));
    int x = 0, y = 0;
    ASSERT_TRUE(find("[Enter] Continue", &x, &y));
    // With the pause in sendText the button stays down for about 950 ms, long after the box has
    // closed.
    click(x + 2, y, 800); // over the form's own [Enter] once the box is gone
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    // Time for a second action to show. If the held button also pressed the form's [Enter], the
    // wrong path would be sent again and the "not found" box would come back.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(screen().find("not found"), std::string::npos) << screen();
    EXPECT_NE(screen().find("Path of BRISOL"), std::string::npos);
}

TEST_F(InstallerInTmux, ATooSmallTerminalIsToldSo) {
    // Both sizes are below the minimum, so the installer must end by itself without a key, leaving
    // its reason in the error output.
    start(root, "", 70, 20);
    ASSERT_TRUE(waitForFile(root + "/rc.txt"));
    EXPECT_EQ(readFile(root + "/rc.txt"), "255\n");
    EXPECT_NE(
        readFile(root + "/err.txt").find("the terminal is 70 x 20; it needs at least 80 x 24"),
        std::string::npos)
        << readFile(root + "/err.txt");
}

// A folder with blanks in its name, its path longer than the field shows.
TEST_F(InstallerInTmux, AFolderWithBlanksAndALongPathIsReached) {
    std::string folder = root + "/My Games/" + std::string(70, 'g') + " here";
    // The star stands outside the quotes so that the shell expands it, while the blanks in the
    // folder's name stay quoted.
    run("mkdir -p " + shq(folder) + " && cp " + shq(root + "/game") + "/* " + shq(folder));
    start(root, "");
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    typePath(folder);
    ASSERT_TRUE(waitFor("Orvalle files verified - starting UPDATE")) << screen();
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("Do you want to setup GUS support Y/N? N"));
    sendKeys("Enter");
    ASSERT_TRUE(waitFor("[Esc] Exit"));
    sendKeys("Escape");
    ASSERT_TRUE(waitForFile(root + "/rc.txt"));
    EXPECT_EQ(readFile(root + "/rc.txt"), "0\n") << readFile(root + "/err.txt");
    EXPECT_EQ(readFile(folder + "/tarnek.exe"), readFile(root + "/disc/TARNEK.EXE"));
}

TEST_F(InstallerInTmux, TheTerminalIsRestoredWhenKilled) {
    start(root, "");
    ASSERT_TRUE(waitFor("Path of BRISOL"));
    // The pane's process is the shell that runs the script, and the installer is its child, which
    // pgrep -P finds. The line end in tmux's answer is cut off because it would split the command
    // in two.
    std::string shell = tmux("display -p -t u '#{pane_pid}'");
    std::string pid = run("pgrep -P " + shell.substr(0, shell.find('\n')) + " | head -1");
    ASSERT_FALSE(pid.empty());
    run("kill -TERM " + pid);
    ASSERT_TRUE(waitForFile(root + "/stty.after"));
    // A shell reports a program ended by a signal as 128 plus the signal's number, and SIGTERM is
    // 15.
    EXPECT_EQ(readFile(root + "/rc.txt"), "143\n");
    // The installer has to put the terminal's settings back on this way out too, although no key
    // or form led to it.
    EXPECT_EQ(readFile(root + "/stty.before"), readFile(root + "/stty.after"));
    EXPECT_EQ(screen().find("BRISOL"), std::string::npos);
}

} // namespace
