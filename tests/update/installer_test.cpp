// The installer run on the headless machine, keys typed through the BIOS buffer.
#include "../update/qwil/qwil_fixture.h"
#include "pc/dosfile.h"
#include "update/host.h"
#include "update/installer.h"
#include "update/qwil/words.h"
#include "update/readme.h"
#include "update_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <set>
#include <sys/resource.h>

using namespace qwiltest;
using namespace updatetest;

namespace {

// Runs the installer against a folder tree in a temporary directory, with its keystrokes queued
// beforehand. The run ends by leaving the process, so it happens inside EXPECT_EXIT, in a child
// whose screen the test cannot read. For that reason startInstaller hooks the keyboard interrupt,
// and at each request for a key reportScreen copies these known messages to standard error, where
// the expected pattern is matched. Files the child writes stay on the host disk and are checked
// after it has ended.
const char* const Messages[] = {
    "TARNEK.EXE not found in specified directory.",
    "GOLF.BAT not found in specified directory.",
    "Golf configuration not found in specified directory.",
    "Orvalle files verified - starting UPDATE",
    "Updated configuration and starting batch file written.",
    "Orvalle Update Aborted!",
    "Fatal Error",
    "Orvalle-Dateien gepr", // the German edition
    "Startdatei geschrieben",
    "Update note 0", // the readmes of the fixture disc
    "English note 0",
};

// Reports on standard error each message the screen shows (once) when a key is asked for.
std::set<std::string> Seen;
// Each row is searched alone, so a message broken over two rows is not found. The insert comes
// last in the condition: a message is marked as seen only when a row holds it. Messages that first
// appear together are printed in list order, not screen order.
void reportScreen() {
    for (const char* m : Messages)
        for (int y = 0; y < Qwil.screenheight; y++)
            if (row(y).find(m) != std::string::npos && Seen.insert(m).second)
                std::fprintf(stderr, "[shown: %s]\n", m);
}
void keyboardWatched(PcRegs& r) {
    // The screen is read before the key is handed over, because the key may replace the message
    // being waited for.
    reportScreen();
    pcTextInt16(r);
}

// Starts the machine with D: at root and the installer on it; C: is left as the test's.
// The installer speaks English unless a test asks for German.
void startInstaller(const std::string& root) {
    // A test that wants German or ULTRASND has to set it after this call, which puts English back
    // and clears the variable. Clearing it keeps the tester's own environment from changing the
    // preset answer.
    QwilEdition = QWIL_ENGLISH;
    startScreen();
    pcSetVector(0x16, keyboardWatched);
    dosMapDrive(3, root.c_str());
    unsetenv("ULTRASND");
}

// Lowers the hard limit along with the soft one, which an ordinary process cannot raise again, so
// it belongs inside an EXPECT_EXIT block where only the child is affected.
void limitFileSize(rlim_t bytes) {
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The field comes up with a path in it. Home and 60 deletions clear up to 60 characters before the
// new one is typed.
void typePath(const char* path) {
    keys({KEY_HOME});
    for (int i = 0; i < 60; i++) keys({KEY_DELETE});
    typeText(path);
    keys({KEY_ENTER});
}

TEST(Installer, WholeRunCopiesRewritesAndEnds) {
    std::string root = makeTemp();
    makeFolders(root);
    // The pattern asks for the order too: the files must be verified before the configuration is
    // reported as written.
    EXPECT_EXIT(
        {
            startInstaller(root);
            typePath("d:\\game");   // no closing separator, lower case
            keys({KEY_ENTER});      // verified
            keys({'y', KEY_ENTER}); // GUS
            keys({KEY_ENTER});      // written
            keys({KEY_PGDN, KEY_ESC});
            run_update("D:\\DISC\\UPDATE");
        },
        testing::ExitedWithCode(0), "verified.*written");
    for (int i = 0; i < 6; i++) {
        std::string name = FileNames[i];
        // The game folder already holds the program under a lower-case name, and the copy must
        // replace that file rather than add a second one in capitals.
        std::string dest = root + "/game/" + (i == 0 ? "tarnek.exe" : name);
        EXPECT_EQ(readFile(dest), readFile(root + "/disc/" + name)) << name;
    }
    // Pins the full length as well, since two equally short files would pass the comparison above.
    EXPECT_EQ(readFile(root + "/game/tarnek.exe").size(), 70000u);
    EXPECT_EQ(readFile(root + "/game/golf.cfg"), "mode 1\r\ngravis\r\nend\r\n");
    EXPECT_EQ(readFile(root + "/game/golf.bat"),
              "@echo off\r\nLOADHIGH ULTRAMID.EXE\r\nTARNEK 5\r\nULTRAMID -f\r\n");
    // The two working names, for copied files and rewritten text, must be gone after a good run.
    EXPECT_FALSE(exists(root + "/game/UPDCOPY.$$$"));
    EXPECT_FALSE(exists(root + "/game/UPDTEXT.$$$"));
}

// The German edition says the same steps in its words.
TEST(Installer, TheGermanEditionSpeaksGerman) {
    std::string root = makeTemp();
    makeFolders(root);
    EXPECT_EXIT(
        {
            startInstaller(root);
            QwilEdition = QWIL_GERMAN;
            typePath("D:\\GAME\\");
            keys({KEY_ENTER, 'y', KEY_ENTER, KEY_ENTER, KEY_PGDN, KEY_ESC});
            run_update("D:\\DISC\\UPDATE");
        },
        testing::ExitedWithCode(0), "Orvalle-Dateien gepr.*Startdatei geschrieben");
    EXPECT_EQ(readFile(root + "/game/golf.cfg"), "mode 1\r\ngravis\r\nend\r\n");
}

// Each edition installs and shows its own readme; the English one lies below its folder.
TEST(Installer, EachEditionInstallsAndShowsItsReadme) {
    const struct {
        int edition;
        const char* source; // on the disc
        const char* shown;
    } cases[] = {{QWIL_GERMAN, "UPDATE.TXT", "Update note 0"},
                 {QWIL_ENGLISH, "EN/UPDATE.TXT", "English note 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        std::string root = makeTemp();
        makeFolders(root);
        mkdir((root + "/disc/" + EnglishReadmeFolder).c_str(), 0777);
        std::string english;
        // The wording differs from the other readme's, so the message on the screen tells which
        // file was opened.
        for (int k = 0; k < 60; k++) english += "English note " + std::to_string(k) + "\r\n";
        writeFile(root + "/disc/" + EnglishReadmeFolder + "/" + ReadmeName, english);
        EXPECT_EXIT(
            {
                startInstaller(root);
                QwilEdition = c.edition;
                typePath("D:\\GAME\\");
                keys({KEY_ENTER, 'n', KEY_ENTER, KEY_ESC});
                run_update("D:\\DISC\\UPDATE");
            },
            testing::ExitedWithCode(0), c.shown);
        // Both editions install under the same name in the game folder, so only the content shows
        // which source was copied.
        EXPECT_EQ(readFile(root + "/game/" + ReadmeName), readFile(root + "/disc/" + c.source));
    }
}

// With ULTRASND unset the preset answer is No, and Enter alone accepts it. The last Esc leaves the
// readme. The empty pattern matches anything, so this test rests on the exit code and the two
// unchanged files.
TEST(Installer, AnsweringNoLeavesConfigurationAlone) {
    std::string root = makeTemp();
    makeFolders(root);
    EXPECT_EXIT(
        {
            startInstaller(root);
            typePath("D:\\GAME\\");
            keys({KEY_ENTER, KEY_ESC, KEY_ENTER, KEY_ESC}); // Esc does nothing on the question
            run_update("D:\\DISC\\UPDATE");
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(root + "/game/golf.cfg"), GolfCfg);
    EXPECT_EQ(readFile(root + "/game/golf.bat"), GolfBat);
}

// No 'y' is typed: Enter accepts the preset answer, which the variable turns to Yes. It is set in
// the child, so later tests do not see it.
TEST(Installer, UltrasndMakesYesTheAnswer) {
    std::string root = makeTemp();
    makeFolders(root);
    EXPECT_EXIT(
        {
            startInstaller(root);
            setenv("ULTRASND", "240,1,1,11,5", 1);
            typePath("D:\\GAME\\");
            keys({KEY_ENTER, KEY_ENTER, KEY_ENTER, KEY_ESC});
            run_update("D:\\DISC\\UPDATE");
        },
        testing::ExitedWithCode(0), "written");
    EXPECT_EQ(readFile(root + "/game/golf.cfg"), "mode 1\r\ngravis\r\nend\r\n");
}

// Each folder gets one file further than the one before: the first lacks the program, the second
// the batch file, the third the configuration. Enter closes each message and the path is asked for
// again. After the third, Esc gives up and the run ends with 255.
TEST(Installer, WrongFoldersAreAskedAgainEachWithItsMessage) {
    std::string root = makeTemp();
    makeFolders(root);
    mkdir((root + "/none").c_str(), 0777);
    mkdir((root + "/exe").c_str(), 0777);
    writeFile(root + "/exe/TARNEK.EXE", "x");
    mkdir((root + "/bat").c_str(), 0777);
    writeFile(root + "/bat/TARNEK.EXE", "x");
    writeFile(root + "/bat/GOLF.BAT", "x");
    EXPECT_EXIT(
        {
            startInstaller(root);
            typePath("D:\\NONE\\");
            keys({KEY_ENTER});
            typePath("D:\\EXE\\");
            keys({KEY_ENTER});
            typePath("D:\\BAT\\");
            keys({KEY_ENTER, KEY_ESC, KEY_ENTER});
            run_update("D:\\DISC\\UPDATE");
        },
        testing::ExitedWithCode(255),
        "TARNEK.EXE not found.*GOLF.BAT not found.*Golf configuration not found.*"
        "Orvalle Update Aborted!.*UPDATE has not been succesfully completed.");
    // The folder that came closest to passing must not have received this file.
    EXPECT_FALSE(exists(root + "/bat/TARNEK.DAT"));
}

// The closing sentence is matched with a line end on both sides, so it has to stand on a line of
// its own.
TEST(Installer, EscInThePathFormIsFatal) {
    std::string root = makeTemp();
    makeFolders(root);
    EXPECT_EXIT(
        {
            startInstaller(root);
            keys({KEY_ESC, KEY_ENTER});
            run_update("D:\\DISC\\UPDATE");
        },
        testing::ExitedWithCode(255),
        "Orvalle Update Aborted!.*Fatal Error.*\nUPDATE has not been succesfully completed.\n");
}

// With SIGXFSZ ignored, a write past the limit returns an error instead of killing the process, so
// copy_file gets to handle it. The Enter is queued first because the error message waits for a
// key.
TEST(Installer, ACopyThatFailsLeavesNoHalfFile) {
    std::string root = makeTemp();
    makeFolders(root);
    writeFile(root + "/game/TARNEK.DAT", "old flyby file");
    EXPECT_EXIT(
        {
            startInstaller(root);
            std::signal(SIGXFSZ, SIG_IGN);
            limitFileSize(40000); // the 70,000-byte copy fails half-way
            keys({KEY_ENTER});
            copy_file("D:\\DISC\\TARNEK.EXE", "D:\\GAME\\TARNEK.EXE");
        },
        testing::ExitedWithCode(255), "UPDATE has not been succesfully completed.");
    // The old program survives because the new bytes go to the working file first, and that file
    // is removed when the copy fails.
    EXPECT_EQ(readFile(root + "/game/tarnek.exe"), "old program");
    EXPECT_FALSE(exists(root + "/game/UPDCOPY.$$$"));
}

TEST(Installer, ProgramPathFitsTheInstallersOwn) {
    std::string root = makeTemp();
    std::string deep = root;
    // Five names of 50 characters with their slashes add 255 characters to the root, to try a path
    // far longer than the near one.
    for (int i = 0; i < 5; i++) {
        deep += "/" + std::string(50, char('a' + i));
        mkdir(deep.c_str(), 0777);
    }
    // The contents differ, so the bytes read back show which of the two files the path led to.
    writeFile(root + "/update", "near");
    writeFile(deep + "/update", "deep");
    startScreen();
    host_map_drives(false);
    struct Case {
        std::string exe;
        const char* bytes;
    } cases[] = {{root + "/update", "near"}, {deep + "/update", "deep"}};
    for (const auto& c : cases) {
        // Sized like the installer's own field: a path that fits here fits there.
        char program[sizeof Installer.source_dir];
        ASSERT_TRUE(host_program_path(c.exe.c_str(), program, sizeof program)) << c.exe;
        DosFile* f = dosOpen(program, "rb");
        ASSERT_NE(f, nullptr) << program;
        // Four bytes are read into eight zeroed ones, which leaves the text terminated for the
        // comparison.
        char got[8] = {};
        dosRead(got, 1, 4, f);
        dosClose(f);
        EXPECT_STREQ(got, c.bytes) << program;
    }
}

// The directory part keeps its closing separator and the last name is dropped. A path without a
// drive letter gives an empty drive, and forward slashes separate too. path_in_dir swaps the last
// name for another in the same folder.
TEST(Installer, CopyAndPathHelpers) {
    char drive[3], dir[260], out[300];
    split_drive_dir("C:\\BRISOL\\", drive, dir);
    EXPECT_STREQ(drive, "C:");
    EXPECT_STREQ(dir, "\\BRISOL\\");
    split_drive_dir("/opt/golf/update", drive, dir);
    EXPECT_STREQ(drive, "");
    EXPECT_STREQ(dir, "/opt/golf/");
    path_in_dir("D:\\DISC\\UPDATE", "GUS0.BIN", out, sizeof out);
    EXPECT_STREQ(out, "D:\\DISC\\GUS0.BIN");
}

} // namespace
