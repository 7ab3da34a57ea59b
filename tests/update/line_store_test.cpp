// GOLF.CFG and GOLF.BAT rewritten through the line store.
#include "pc/dosfile.h"
#include "pc/machine.h"
#include "tests/support/machine_fixture.h"
#include "update/line_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Writes small text files to a host folder mapped as D:, rewrites them through rewrite_text_file
// and compares the result byte for byte; one test calls fill_line_store directly to count its
// reads. The folder is made once and shared, so each case overwrites the file of the one before.
// startInFolder has to run before a D: path is used.
std::string Folder;

void startInFolder() {
    ::startMachine();
    if (Folder.empty()) {
        // mkdtemp writes the final name into its argument, so this must be a writable array and
        // not a literal.
        char tmpl[] = "/tmp/linestoreXXXXXX";
        Folder = mkdtemp(tmpl);
    }
    // The drive is mapped on every call, since the machine has just been started anew, while the
    // folder is kept.
    dosMapDrive(3, Folder.c_str());
}

std::string readHost(const std::string& name) {
    std::ifstream in(Folder + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Batch text goes through golf.cfg as well: the kind argument picks the rules, not the file name.
std::string rewrite(const std::string& before, RewriteKind kind) {
    startInFolder();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // rewrite opens it.
    std::ofstream(Folder + "/golf.cfg", std::ios::binary) << before;
    EXPECT_EQ(rewrite_text_file("D:\\GOLF.CFG", "D:\\UPDTEXT.$$$", kind), 0);
    EXPECT_EQ(access((Folder + "/UPDTEXT.$$$").c_str(), F_OK), -1); // renamed away
    return readHost("golf.cfg");
}

// Old card lines are dropped by how they begin, so "soundx" goes too, and one gravis line is put
// in after the first line, or in first place if that was a card line. A single ordinary line gets
// none.
TEST(LineStore, ConfigurationGetsTheGravisLine) {
    struct Case {
        const char* what;
        std::string before, after;
    } cases[] = {
        {"three lines", "mode 1\r\nsound 2\r\nend\r\n", "mode 1\r\ngravis\r\nend\r\n"},
        {"one line gets none", "mode 1\r\n", "mode 1\r\n"},
        {"a lone card line becomes gravis", "sound 2\r\n", "gravis\r\n"},
        {"a card line first", "sound 2\r\nmode 1\r\n", "gravis\r\nmode 1\r\n"},
        {"a lone card line without its end", "sound", "gravis\r\n"},
        {"old card lines go", "a\r\nSB 220\r\ngravis\r\nsoundx\r\nb\r\n", "a\r\ngravis\r\nb\r\n"},
        {"case matters", "a\r\nSound 1\r\nsb 2\r\n", "a\r\ngravis\r\nSound 1\r\nsb 2\r\n"},
        {"lines ended by LF only", "mode 1\nsound 2\nend", "mode 1\r\ngravis\r\nend"},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(rewrite(c.before, REWRITE_CFG), c.after) << c.what;
}

// The driver lines go directly before and after the game line. Existing ones are removed first, so
// a second run does not double them. A game line without a line end gains one, because another
// line now follows it.
TEST(LineStore, BatchFileLoadsTheDriverAroundTheGame) {
    struct Case {
        const char* what;
        std::string before, after;
    } cases[] = {
        {"two lines", "@echo off\r\nTARNEK 5\r\n",
         "@echo off\r\nLOADHIGH ULTRAMID.EXE\r\nTARNEK 5\r\nULTRAMID -f\r\n"},
        {"lower case game line stays alone", "@echo off\r\ntarnek 5\r\n",
         "@echo off\r\ntarnek 5\r\n"},
        {"old driver lines go", "LOADHIGH X\r\nTARNEK\r\nULTRAMID -f\r\ncls\r\n",
         "LOADHIGH ULTRAMID.EXE\r\nTARNEK\r\nULTRAMID -f\r\ncls\r\n"},
        {"a last game line without its end", "TARNEK 5",
         "LOADHIGH ULTRAMID.EXE\r\nTARNEK 5\r\nULTRAMID -f\r\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(rewrite(c.before, REWRITE_BAT), c.after) << c.what;
}

// The first line has 125 characters, more than one slot takes. The gravis line must follow the
// whole of it, not its first piece, and a long card line must go with its tail.
TEST(LineStore, LongLinesStayWhole) {
    std::string longLine = "mode " + std::string(120, 'x');
    EXPECT_EQ(rewrite(longLine + "\r\nsound 1\r\n" + "sound" + std::string(70, 'y') + "\r\nend\r\n",
                      REWRITE_CFG),
              longLine + "\r\ngravis\r\nend\r\n");
    std::string game = "TARNEK " + std::string(100, '9');
    EXPECT_EQ(rewrite(game + "\r\n", REWRITE_BAT),
              "LOADHIGH ULTRAMID.EXE\r\n" + game + "\r\nULTRAMID -f\r\n");
}

// 42 lines need several fillings. The gravis line is placed during the first, so the card line
// dropped after key20 must not bring a second one.
TEST(LineStore, FilesLongerThanTheStoreKeepEveryLine) {
    std::string before = "mode 1\r\n", after = "mode 1\r\ngravis\r\n";
    for (int i = 0; i < 40; i++) {
        std::string line = "key" + std::to_string(i) + " " + std::to_string(i * 7) + "\r\n";
        before += line;
        after += line;
        if (i == 20) before += "sound 3\r\n";
    }
    EXPECT_EQ(rewrite(before, REWRITE_CFG), after);
}

TEST(LineStore, StoreNeverTakesMoreThanFifteenReads) {
    startInFolder();
    std::string text;
    for (int i = 0; i < 20; i++) text += std::string(100, char('a' + i)) + "\n";
    std::ofstream(Folder + "/long.txt", std::ios::binary) << text;
    DosFile* in = dosOpen("D:\\LONG.TXT", "r");
    static LineStore store;
    RewriteState st;
    int total = 0, reads;
    while ((reads = fill_line_store(in, store, st)) > 0) {
        EXPECT_LE(reads, LineSlots);
        // Strictly less than the slot size, which leaves room for the terminator.
        for (int i = 0; i < reads; i++) EXPECT_LT(std::strlen(store.slot[i]), size_t(LineSlotSize));
        total += reads;
    }
    dosClose(in);
    EXPECT_EQ(total, 40); // 100 characters + line end: two reads a line
}

TEST(LineStore, MissingFileIsReported) {
    startInFolder();
    EXPECT_EQ(rewrite_text_file("D:\\NONE.CFG", "D:\\UPDTEXT.$$$", REWRITE_CFG), 1);
}

} // namespace
