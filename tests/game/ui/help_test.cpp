#include "game/graphics/cmp_encode.h"
#include "game/graphics/text.h"
#include "game/ui/help.h"
#include "pc/dosfile.h"
#include "pc/text_input.h"
#include "tests/game/ui/ui_fixture.h"

#include <cstring>
#include <string>

namespace {

struct Topic {
    int n;
    char slots[HelpSlots][HelpSlotBytes];
};

Topic parse(const std::string& text, const char* title) {
    Topic t{};
    HelpSource src{nullptr, reinterpret_cast<const uint8_t*>(text.data()), text.size(), 0};
    t.n = readHelpTopic(src, title, t.slots);
    return t;
}

std::string lines(int count, const char* prefix = "line") {
    std::string s;
    for (int i = 0; i < count; i++) s += prefix + std::to_string(i) + "\n";
    return s;
}

TEST(HelpFile, TopicsEndAtBangOrTheEndAndTitlesCompareOn58Columns) {
    std::string file = "junk\n@OTHER\nno\n!\n@ORVALLE\nfirst\nsecond\n!end\n@LAST\nx\n";
    Topic t = parse(file, "ORVALLE");
    EXPECT_EQ(t.n, 3);
    EXPECT_STREQ(t.slots[0], "@ORVALLE\n");
    EXPECT_STREQ(t.slots[2], "second\n");
    EXPECT_EQ(parse(file, "LAST").n, 2);    // ends at the end of the file
    EXPECT_EQ(parse(file, "ORVALL").n, -1); // a prefix is no match
    EXPECT_EQ(parse(file, "MISSING").n, -1);
    EXPECT_EQ(parse("@ORVALLE   \nx\n", "ORVALLE").n, 2); // trailing blanks count as the end
    std::string longTitle(70, 'T');
    std::string other = longTitle.substr(0, 58) + "DIFFERENT";
    EXPECT_EQ(parse("@" + longTitle + "\nx\n", other.c_str()).n, 2); // only 58 count
    EXPECT_FALSE(helpTitleMatches("ORVALLE", "ORVALLE"));            // no "@"
    // umlauts compare as bytes, not as blanks
    EXPECT_EQ(parse("@DAS MEN\x9a\nx\n", "DAS MEN\x8e").n, -1);
    EXPECT_EQ(parse("@DAS MEN\x9a\nx\n", "DAS MEN\x9a").n, 2);
}

TEST(HelpFile, LongLinesAreCutAndComeInPartsAndTopicsStopAt69Lines) {
    std::string longLine(100, 'a');
    longLine[73] = 'b';
    Topic t = parse("@T\n" + longLine + "\nshort\n", "T");
    // 73 characters, the remaining 27 and the line end as a second line
    EXPECT_EQ(t.n, 4);
    EXPECT_EQ(std::strlen(t.slots[1]), size_t(HelpShownColumns));
    EXPECT_EQ(t.slots[2][0], 'b');
    EXPECT_STREQ(t.slots[3], "short\n");
    for (int i = 1; i < t.n; i++) EXPECT_EQ(t.slots[i][HelpSlotBytes - 1], 0);
    EXPECT_EQ(parse("@T\n" + lines(80), "T").n, 70);
    EXPECT_EQ(parse("@T", "T").n, 1);
}

TEST(HelpFile, PagesOf17LinesWithAOnePageTopicUpTo18) {
    struct Case {
        int n;
        int pages;
    } cases[] = {{1, 1}, {18, 1}, {19, 2}, {34, 2}, {35, 3}, {70, 5}};
    for (const Case& c : cases) {
        int pages = 1, first = 0;
        while (!helpLastPage(first, c.n)) {
            first += HelpPageLines;
            pages++;
        }
        EXPECT_EQ(pages, c.pages) << c.n;
    }
}

TEST(HelpFile, AccentTable) {
    int w = 0;
    EXPECT_EQ(accentGlyph(142, &w), 0);
    EXPECT_EQ(w, 13);
    EXPECT_EQ(accentGlyph(225, &w), 23);
    EXPECT_EQ(accentGlyph(':', &w), 25);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(accentGlyph('a', &w), -1);
    EXPECT_EQ(accentGlyph(200, &w), -1);
}

// F1 counts when it goes down (held, it opens nothing more), "?" when typed; what else was
// typed is dropped, and nothing opens while a help page is up.
TEST(HelpKeys, F1GoingDownOrAQuestionMarkTyped) {
    const struct {
        const char* name;
        bool f1Before, f1Now;
        const char* typed;
        bool open;
        bool pressed;
    } cases[] = {
        {"nothing", false, false, "", false, false},
        {"F1 goes down", false, true, "", false, true},
        {"F1 held", true, true, "", false, false},
        {"? typed", false, false, "ab?", false, true},
        {"other keys typed", false, false, "h/", false, false},
        {"help already open", false, true, "?", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetHelpKeys();
        pcClearTextInput();
        HelpKeys.f1Held = c.f1Before;
        HelpKeys.open = c.open;
        KeyState[SC_F1] = c.f1Now;
        pcTextInput(c.typed);
        EXPECT_EQ(helpKeyPressed(), c.pressed);
        EXPECT_EQ(pcTextChar(), 0); // the queue was read to its end
        EXPECT_EQ(HelpKeys.f1Held, c.f1Now);
    }
    KeyState[SC_F1] = 0;
    resetHelpKeys();
}

class HelpScreen : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        dosMapDrive(2, root.c_str());
        std::vector<uint8_t> pic(ScreenBytes, 0);
        for (int i = 0; i < 640 * 40; i++) pic[size_t(i)] = 5;
        std::vector<uint8_t> cmp = cmpEncode(pic.data(), pic.size());
        write("golf/data/menus/helpback.cmp", std::string(cmp.begin(), cmp.end()));
        write("golf/data/menus/helpmore.cmp", std::string(cmp.begin(), cmp.end()));
        for (int i = 0; i < FontImageBytes; i++) FontImage[i] = 9;
        for (int i = 0; i < ScreenBytes; i++) ScreenArray[i] = uint8_t(i % 7);
        for (int i = 0; i < ScreenBytes; i++) screen.push_back(uint8_t(i * 31 % 251));
        writeRun(0, screen.data(), ScreenBytes);
    }
    std::vector<uint8_t> screen;
};

TEST_F(HelpScreen, TheScreenComesBackByteForByte) {
    write("golf/data/menus/golf.hlp", "@ORVALLE\r\nHallo Welt.\r\n" + lines(30));
    KeyState[SC_ESC] = 1; // leaves at the first step of the first page
    EXPECT_EQ(showHelp("ORVALLE"), 0);
    EXPECT_EQ(display(), screen);
    EXPECT_EQ(showHelp("NONE"), -1);
    EXPECT_EQ(display(), screen);
    // without the save block the screen goes through screen.swp
    HelpFaults.noSaveBlock = true;
    EXPECT_EQ(showHelp("ORVALLE"), 0);
    EXPECT_EQ(display(), screen);
    EXPECT_TRUE(std::filesystem::exists(root / "screen.swp"));
}

// A menu screen names its topic: F1 in its idle step opens it; a bare backdrop has none.
TEST_F(HelpScreen, F1InTheIdleStepOpensTheScreensTopic) {
    write("golf/data/menus/golf.hlp", "@ORVALLE\r\n" + lines(30, "x"));
    HelpKeys.screenTitle = HELP_ORVALLE;
    KeyState[SC_F1] = 1;
    KeyState[SC_ESC] = 1;
    fill(0);
    std::vector<uint8_t> before = display();
    HelpFaults.noSaveBlock = true; // the save goes through screen.swp: the help was opened
    menuHelpKeys();
    EXPECT_TRUE(std::filesystem::exists(root / "screen.swp"));
    EXPECT_EQ(display(), before);
    std::filesystem::remove(root / "screen.swp");
    HelpKeys.f1Held = false;
    HelpKeys.screenTitle = TEXT_NONE;
    menuHelpKeys();
    EXPECT_FALSE(std::filesystem::exists(root / "screen.swp"));
    KeyState[SC_F1] = 0;
}

TEST_F(HelpScreen, NoFileLeavesTheScreen) {
    ASSERT_EQ(display(), screen);
    EXPECT_EQ(showHelp("ORVALLE"), -1);
    EXPECT_EQ(display(), screen);
}

TEST_F(HelpScreen, TheLinesAreDrawnInTwelvePixelCells) {
    fill(0);
    drawHelpLine(52, 64, "!not shown");
    EXPECT_EQ(display(), std::vector<uint8_t>(ScreenBytes, 0));
    drawHelpLine(52, 64, "@A B");
    // "@" skipped without advancing, "A" in the first cell, the blank, "B" in the third
    EXPECT_EQ(at(52 + 2, 64), 9);
    EXPECT_EQ(at(52 + 12 + 6, 70), 0);
    EXPECT_EQ(at(52 + 24 + 2, 64), 9);
}

} // namespace
