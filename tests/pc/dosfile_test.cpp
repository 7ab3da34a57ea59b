/*
 * Runs the DOS file calls against a real host folder and checks what both sides see. The fixture
 * maps drive 2, which is C:, to the folder root and puts three small files in it; the tests add
 * host files of their own, reach them through DOS paths and compare contents, names and return
 * codes. Many of the cases turn on how a DOS name finds a host name of another case or length, and
 * on that answer staying right while folders change. The later tests cover the current directory,
 * a drive that is not ready, a drive mapped to the host root, and links.
 */
#include "pc/dosfile.h"
#include "pc/internal.h"
#include "pc/regs.h"
#include "tests/support/machine_fixture.h"

#include <cstring>
#include <unistd.h>

namespace {

class DosFileTest : public MachineTest {
  protected:
    // The host names mix upper and lower case, so on a host that tells case apart, a lookup that
    // passed the DOS spelling straight through would miss them.
    void SetUp() override {
        MachineTest::SetUp();
        dosMapDrive(2, root.c_str());
        dosSetDrive(2);
        write("golf/DATA/mapfiles/MAPVROUG.CMP", "map");
        write("golf/DATA/Hole1/hole.dat", "hole");
        // The byte 0x1A is Ctrl-Z, the end of a DOS text file, so text mode must not see
        // "trailing". The hex escape ends by itself there because "t" is not a hex digit.
        write("Golf.Cfg", "mode256\r\nend\r\n\x1Atrailing");
    }
    // Gives "<missing>" when the open fails, so that a missing file and an empty one, which gives
    // "", stay apart in the comparisons.
    std::string readAll(const char* path, const char* mode) {
        DosFile* f = dosOpen(path, mode);
        if (!f) return "<missing>";
        std::string s;
        // c must be an int: in a char, a data byte 0xFF could not be told from EOF.
        for (int c; (c = dosGetc(f)) != EOF;) s += char(c);
        dosClose(f);
        return s;
    }
};

TEST_F(DosFileTest, PathsResolveAsDosWould) {
    struct Case {
        const char* path;
        const char* expect;
    } cases[] = {
        {"\\golf\\data\\mapfiles\\mapvrough.cmp", "map"}, // cut to 8.3, any case
        {"C:\\GOLF\\DATA\\MAPFILES\\MAPVROUG.CMP", "map"},
        {"/golf/data/hole1/HOLE.DAT", "hole"},
        {"golf\\data\\hole1\\.\\hole.dat", "hole"},
        {"golf\\data\\mapfiles\\..\\hole1\\hole.dat", "hole"},
        {"\\..\\etc\\passwd", "<missing>"}, // never leaves the drive's folder
        {"golf\\..\\..\\Golf.Cfg", "<missing>"},
        {"D:\\golf.cfg", "<missing>"}, // drive not mapped
        {"golf\\data\\nothere\\hole.dat", "<missing>"},
    };
    for (const Case& c : cases) EXPECT_EQ(readAll(c.path, "rb"), c.expect) << c.path;
}

// All three folders cut to LONGFOLD, so the full name has to be tried before the cut one, or the
// first two could not be told apart.
TEST_F(DosFileTest, LongHostNamesFindThemselvesBeforeTheirDosNames) {
    write("longfolder-one/a.txt", "one");
    write("longfolder-two/a.txt", "two");
    write("LONGFOLD/a.txt", "dos");
    EXPECT_EQ(readAll("longfolder-two\\a.txt", "rb"), "two");
    EXPECT_EQ(readAll("LONGFOLDER-ONE\\A.TXT", "rb"), "one");
    EXPECT_EQ(readAll("longfolder-three\\a.txt", "rb"), "dos"); // cut to LONGFOLD
}

// A host name longer than 8.3 is seen under an alias of its own, never as the 8.3 name its
// cut would give: a backup next to PLAYERS.DAT is neither read nor written in its place.
TEST_F(DosFileTest, LongerHostNamesGetAliasesThatCannotCollide) {
    // Cut to 8.3, this name would be PLAYERS.DAT. The real PLAYER~1.DAT below already holds the
    // first alias, so numbering for the long names starts at ~2.
    write("PLAYERS.DAT.backup", "backup");
    write("golf.cfg.bak", "old cfg");
    write("PLAYER~1.DAT", "taken");
    write("players.dat.copy", "copy");
    EXPECT_EQ(readAll("PLAYERS.DAT", "rb"), "<missing>");
    EXPECT_EQ(readAll("golf.cfg", "rb"), "mode256\r\nend\r\n\x1Atrailing"); // the exact name wins
    // With the exact name gone, golf.cfg.bak must still not answer to GOLF.CFG, only to its alias.
    std::filesystem::remove(root / "Golf.Cfg");
    EXPECT_EQ(readAll("GOLF.CFG", "rb"), "<missing>");
    EXPECT_EQ(readAll("GOLF~1.CFG", "rb"), "old cfg");
    EXPECT_EQ(readAll("PLAYER~1.DAT", "rb"), "taken");
    EXPECT_EQ(readAll("PLAYER~2.DAT", "rb"), "backup"); // host names in order
    EXPECT_EQ(readAll("player~3.dat", "rb"), "copy");

    // Opening for writing must make a new file here; taking the backup for PLAYERS.DAT would empty
    // it.
    DosFile* f = dosOpen("PLAYERS.DAT", "wb");
    ASSERT_TRUE(f);
    dosPuts("new", f);
    dosClose(f);
    EXPECT_EQ(readAll("PLAYERS.DAT", "rb"), "new");
    EXPECT_EQ(readAll("PLAYERS.DAT.backup", "rb"), "backup");
    // The alias must not move when a file with the plain 8.3 name appears beside it.
    EXPECT_EQ(readAll("PLAYER~2.DAT", "rb"), "backup");

    DosFind find;
    std::vector<std::string> names;
    for (int rc = dosFindFirst("*.*", 0, &find); rc == 0; rc = dosFindNext(&find))
        names.push_back(find.name);
    // The order is that of the host names' bytes: "S" sorts before "~", so PLAYERS.DAT and its
    // backup precede PLAYER~1.DAT, and the lower-case host names follow. The folder golf is left
    // out because the search asked for attribute 0.
    EXPECT_EQ(names, (std::vector<std::string>{"PLAYERS.DAT", "PLAYER~2.DAT", "PLAYER~1.DAT",
                                               "GOLF~1.CFG", "PLAYER~3.DAT"})); // by host name
}

// Each folder is listed once; the program's own changes and changes made beside it are seen.
TEST_F(DosFileTest, FoldersAreListedOnceUntilTheyChange) {
    // Only the difference counts, as the counter may already include listings made earlier.
    const int before = pcFolderListings();
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(readAll("GOLF\\data\\MAPFILES\\mapvrough.cmp", "rb"), "map");
        EXPECT_EQ(readAll("golf.cfg", "rb").substr(0, 7), "mode256");
        EXPECT_EQ(readAll("nothere.dat", "rb"), "<missing>");
    }
    const int listed = pcFolderListings() - before;
    // Five rounds of three reads may cost at most one listing for each folder on the way. The name
    // that is not there must not cause a new listing each time either.
    EXPECT_LE(listed, 4); // the root, golf, data, mapfiles
    DosFile* f = dosOpen("Later.txt", "wb");
    ASSERT_TRUE(f);
    dosClose(f);
    EXPECT_EQ(readAll("LATER.TXT", "rb"), "");
    EXPECT_EQ(dosRename("later.txt", "moved.txt"), 0);
    EXPECT_EQ(readAll("LATER.TXT", "rb"), "<missing>");
    EXPECT_EQ(readAll("MOVED.TXT", "rb"), "");
    EXPECT_EQ(dosRemove("moved.txt"), 0);
    EXPECT_EQ(readAll("MOVED.TXT", "rb"), "<missing>");
    // This goes to the host folder without passing through the DOS calls, so the listing already
    // held has to be noticed as out of date.
    write("outside.txt", "beside");
    EXPECT_EQ(readAll("OUTSIDE.TXT", "rb"), "beside");
}

// A folder once found is looked in directly; folders moved, removed or made again, by the
// program or beside it, are found where they are now.
TEST_F(DosFileTest, FoldersFoundBeforeFollowTheirChanges) {
    const char* map = "GOLF\\DATA\\MAPFILES\\MAPVROUG.CMP";
    EXPECT_EQ(readAll(map, "rb"), "map");
    // A miss comes first on purpose of order: the same name must be found once the file exists, so
    // the -1 may not be remembered.
    EXPECT_EQ(dosFileSize("golf\\data\\mapfiles\\none.cmp"), -1);
    write("golf/DATA/mapfiles/none.cmp", "later");
    EXPECT_EQ(dosFileSize("GOLF\\DATA\\MAPFILES\\NONE.CMP"), 5);

    ASSERT_EQ(dosRename("golf\\data\\mapfiles", "golf\\data\\maps"), 0);
    EXPECT_EQ(readAll(map, "rb"), "<missing>");
    EXPECT_EQ(readAll("GOLF\\DATA\\MAPS\\MAPVROUG.CMP", "rb"), "map");

    // Moving the parent leaves the folder maps itself untouched, so a check of that folder alone
    // would still find the file under its old path.
    std::filesystem::rename(root / "golf/DATA", root / "golf/old");
    EXPECT_EQ(readAll("GOLF\\DATA\\MAPS\\MAPVROUG.CMP", "rb"), "<missing>");
    EXPECT_EQ(dosFileSize("GOLF\\DATA\\MAPS\\MAPVROUG.CMP"), -1);
    // The same DOS path now leads to new folders whose host names have another case. The size 10
    // is the length of "other disc", against 3 for the old file.
    write("golf/Data/MAPS/mapvroug.cmp", "other disc");
    EXPECT_EQ(readAll("GOLF\\DATA\\MAPS\\MAPVROUG.CMP", "rb"), "other disc");
    EXPECT_EQ(dosFileSize("GOLF\\DATA\\MAPS\\MAPVROUG.CMP"), 10);

    ASSERT_EQ(dosMkdir("golf\\new"), 0);
    DosFile* f = dosOpen("GOLF\\NEW\\A.TXT", "wb");
    ASSERT_TRUE(f);
    dosClose(f);
    // Existing folders keep their host spelling, golf/new, while the new file takes the spelling
    // given in the DOS path.
    EXPECT_TRUE(std::filesystem::exists(root / "golf/new/A.TXT"));
    EXPECT_EQ(dosFileSize("golf\\new"), -1); // a folder is not a file
}

TEST_F(DosFileTest, TextModeTranslatesLineEndsAndStopsAtCtrlZ) {
    EXPECT_EQ(readAll("golf.cfg", "r"), "mode256\nend\n");
    EXPECT_EQ(readAll("golf.cfg", "rb"), "mode256\r\nend\r\n\x1Atrailing");
    // Writing in text mode puts a CR before each LF, so the four bytes given become six in the
    // file.
    DosFile* f = dosOpen("new.txt", "w");
    ASSERT_TRUE(f);
    dosPuts("a\nb\n", f);
    dosClose(f);
    EXPECT_EQ(readAll("NEW.TXT", "rb"), "a\r\nb\r\n");
}

TEST_F(DosFileTest, NewFilesTakeTheCutNameAndReplaceIsWhole) {
    DosFile* f = dosOpen("longfilename.datafile", "wb");
    ASSERT_TRUE(f);
    dosClose(f);
    // Name and extension are cut to eight and three characters, and the case given is kept.
    EXPECT_TRUE(std::filesystem::exists(root / "longfile.dat"));
    write("PLAYERS.DAT", "old");
    write("players.tmp", "new");
    // The refused rename must leave players.tmp in place, since the replace after it needs it as
    // its source.
    EXPECT_NE(dosRename("players.tmp", "players.dat"), 0); // DOS rename refuses an existing name
    EXPECT_EQ(dosReplace("players.tmp", "players.dat"), 0);
    EXPECT_EQ(readAll("PLAYERS.DAT", "rb"), "new");
    EXPECT_FALSE(std::filesystem::exists(root / "players.tmp"));
}

// The pattern matches in any case and the names come back in upper case, so save03.gam is found
// and reported as SAVE03.GAM.
TEST_F(DosFileTest, FindFirstListsFilesAndTheVolumeLabel) {
    write("SAVE01.GAM", "1");
    write("save03.gam", "3");
    write("other.txt", "x");
    DosFind f;
    std::vector<std::string> names;
    for (int rc = dosFindFirst("*.GAM", 0, &f); rc == 0; rc = dosFindNext(&f))
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"SAVE01.GAM", "SAVE03.GAM"}));
    // A search for DOS_VOLUME looks for the label alone: files that match *.* do not make it
    // succeed.
    EXPECT_NE(dosFindFirst("C:\\*.*", DOS_VOLUME, &f), 0); // no label set
    dosSetVolumeLabel(2, "disc1");
    ASSERT_EQ(dosFindFirst("C:\\*.*", DOS_VOLUME, &f), 0);
    EXPECT_STREQ(f.name, "DISC1");
    EXPECT_EQ(f.attrib, DOS_VOLUME);
}

TEST_F(DosFileTest, CurrentDirectoryAndHostPaths) {
    ASSERT_EQ(dosChdir("\\golf\\data"), 0);
    char cwd[64];
    dosGetCwd(cwd, sizeof cwd);
    EXPECT_STREQ(cwd, "C:\\GOLF\\DATA");
    // A path without a leading backslash starts from the current directory, here C:\GOLF\DATA.
    EXPECT_EQ(readAll("hole1\\hole.dat", "rb"), "hole");
    EXPECT_NE(dosChdir("\\nothere"), 0);
    char dos[256];
    ASSERT_TRUE(dosPathForHost((root / "golf" / "DATA").c_str(), dos, sizeof dos));
    EXPECT_STREQ(dos, "C:\\GOLF\\DATA");
}

// A drive whose disc is out asks the critical-error handler, retries, and then fails.
int CriticalCalls = 0;
void retryHandler(PcRegs& r) {
    CriticalCalls++;
    // On entry to interrupt 0x24, bits 3 to 5 of AH say that fail, retry and ignore are allowed;
    // all three are expected.
    EXPECT_EQ(regHi(r.ax) & 0x38, 0x38);
    // AL = 1 answers "retry"; AH is handed back as it came.
    r.ax = regWord(regHi(r.ax), 1);
}

TEST_F(DosFileTest, NotReadyDriveAsksTheCriticalErrorHandler) {
    dosSetDriveReady(2, false);
    EXPECT_EQ(dosOpen("golf.cfg", "r"), nullptr); // no handler: fails at once
    CriticalCalls = 0;
    pcSetVector(0x24, retryHandler);
    EXPECT_EQ(dosOpen("golf.cfg", "r"), nullptr);
    // The handler answers retry each time, so the open itself must set the limit: three calls,
    // then a null result.
    EXPECT_EQ(CriticalCalls, 3);
    dosSetDriveReady(2, true);
    DosFile* f = dosOpen("golf.cfg", "r");
    EXPECT_NE(f, nullptr);
    dosClose(f);
}

} // namespace

namespace {

// A root of "/" already ends in the separator, so joining a path to it must not double the slash.
// The expected host path is compared as a string, and x.txt is not made by this test.
TEST_F(MachineTest, DriveMappedToTheHostRoot) {
    dosMapDrive(2, "/");
    char host[512];
    std::string dos = "C:" + root.string() + "/x.txt";
    ASSERT_TRUE(dosHostPath(dos.c_str(), host, sizeof host));
    EXPECT_EQ(std::string(host), root.string() + "/x.txt");
    std::string folder = "C:" + root.string();
    EXPECT_EQ(dosChdir(folder.c_str()), 0);
    EXPECT_EQ(dosChdir("C:\\"), 0);
    DosFind f;
    EXPECT_EQ(dosFindFirst("C:\\*.*", DOS_DIRECTORY, &f), 0);
}

} // namespace

namespace {

// Links inside a drive's folder are followed, also to folders outside it: the play command's
// discs are links. Only ".." in a DOS path is refused.
TEST_F(DosFileTest, LinksInsideADriveAreFollowed) {
    write("outside/DISC/LABEL.TXT", "disc one");
    std::string drive = (root / "drive").string(), outside = (root / "outside").string();
    // This write also makes the folder drive, which must exist before the links can be put in it.
    write("drive/GOLF.CFG", "cfg");
    ASSERT_EQ(symlink((outside + "/DISC").c_str(), (drive + "/CD").c_str()), 0);
    ASSERT_EQ(symlink((outside + "/DISC/LABEL.TXT").c_str(), (drive + "/NOTE.TXT").c_str()), 0);
    dosMapDrive(3, drive.c_str());
    EXPECT_EQ(readAll("D:\\CD\\LABEL.TXT", "rb"), "disc one");
    EXPECT_EQ(readAll("D:\\NOTE.TXT", "rb"), "disc one");
    // The path names the same file that the CD link reaches, so only the ".." can be what gets it
    // refused.
    EXPECT_EQ(readAll("D:\\..\\outside\\DISC\\LABEL.TXT", "rb"), "<missing>");
}

} // namespace
