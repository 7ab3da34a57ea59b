/*
 * Checks how golf.cfg, the command line and the environment end up in the game's global settings.
 * Many tests write a golf.cfg through the fixture's read(), let readConfigLines work through it
 * and then look at globals such as VideoMode, SbPort or Language. Those globals outlive a reading,
 * so a test calls resetConfig wherever a case must start from the defaults. Sound settings and the
 * locale choice also depend on environment variables, which the fixtures clear before a test
 * begins. The last test saves the language back into golf.cfg and compares the whole file.
 */
#include "game/base/config.h"
#include "pc/dosfile.h"
#include "tests/support/machine_fixture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ConfigTest : public MachineTest {
  protected:
    // The base SetUp runs first because root is used right after it. BLASTER and ULTRASND are
    // removed so that a value from the developer's own shell cannot change what the "sound" and
    // "gravis" lines give.
    void SetUp() override {
        MachineTest::SetUp();
        dosMapDrive(2, root.c_str());
        resetConfig();
        unsetenv("BLASTER");
        unsetenv("ULTRASND");
    }
    // The message of a display value the card cannot take, or "".
    std::string read(const std::string& text) {
        write("golf.cfg", text);
        DosFile* f = dosOpen("golf.cfg", "r");
        EXPECT_TRUE(f);
        if (!f) return "";
        // Null means the reading met no bad display value, and it becomes "" so that tests can
        // compare strings. The settings are not reset here: a second read() adds to what the first
        // one left.
        const char* wrong = readConfigLines(f);
        dosClose(f);
        return wrong ? wrong : "";
    }
};

TEST_F(ConfigTest, CommandLineTakesSixTo199Seconds) {
    // Values outside 6 to 199 leave the default of 15, as does text without a number. Leading
    // blanks and trailing letters do no harm: "  42x" gives 42.
    struct Case {
        const char* arg;
        int seconds;
    } cases[] = {{"5", 15},     {"6", 6},    {"199", 199}, {"200", 15},
                 {"  42x", 42}, {"-10", 15}, {"abc", 15}};
    for (const Case& c : cases) {
        resetConfig();
        char name[] = "tarnek";
        char* argv[] = {name, const_cast<char*>(c.arg), nullptr};
        applyCommandLine(2, argv);
        EXPECT_EQ(DiscSettleSeconds, c.seconds) << c.arg;
    }
}

TEST_F(ConfigTest, KeysAndValueColumns) {
    // A value may follow its key directly or after a blank, so "mode257" and "page 16" both count.
    // The "mode1" after "end" must stay unread, or VideoMode would not be 257. There is no "sound"
    // line, hence EffectsOn is still false below.
    read("mode257\npage 16\nread40960\nwrite 40960\nSBIrq7\nSBDma3\nSBPort "
         "330\ngrab\nflyby\nend\nmode1\n");
    EXPECT_EQ(VideoMode, 257);
    EXPECT_EQ(BankFactor, 16);
    EXPECT_EQ(ReadWindow, 0xA0000u);
    EXPECT_EQ(WriteWindow, 0xA0000u);
    EXPECT_EQ(SbIrq, 7);
    EXPECT_EQ(SbDma, 3);
    EXPECT_EQ(SbPort, 0x330);
    EXPECT_TRUE(GrabEnabled);
    EXPECT_TRUE(FlybyAvailable);
    EXPECT_TRUE(FlybyOn);
    EXPECT_FALSE(EffectsOn);
}

TEST_F(ConfigTest, ReadingStopsAtALineThatMatchesNoKey) {
    // An empty line matches no key either. There is no reset between these readings, so the checks
    // for 0 have to come before the reading that sets 257.
    read("\nmode257\n");
    EXPECT_EQ(VideoMode, 0);
    read("; comment\nmode257\n");
    EXPECT_EQ(VideoMode, 0);
    read("mode256\nmode257"); // no "end": read to the end of the file
    EXPECT_EQ(VideoMode, 257);
    read("flybys\n"); // a longer word that begins with a key matches it
    EXPECT_TRUE(FlybyAvailable);
}

// A display value the card cannot take stops the reading with the line and what it allows;
// the values it can take are read as they always were.
TEST_F(ConfigTest, DisplayValuesTheCardCannotTakeEndTheProgram) {
    // Numbers are read as decimal: "0x101" would be 257 in hex, but the reading ends at the x and
    // leaves 0, which is refused. "write" without a value is refused too.
    const struct {
        const char* line;
        const char* said;
    } bad[] = {
        {"mode 300", "mode must be 256 (640 x 400) or 257 (640 x 480)"},
        {"modes257", "mode must be 256"}, // the value read from column 4: 0
        {"mode 0x101", "mode must be 256"},
        {"page 0", "page must be 64 divided by"},
        {"page 3", "1, 2, 4, 8, 16, 32 or 64"},
        {"page 128", "page must be"},
        {"read 40961", "read must be 40960"},
        {"write", "write must be 40960"},
    };
    for (const auto& c : bad) {
        resetConfig();
        // The drive line in front makes the bad line number 2, and the good "mode 257" behind it
        // would show in VideoMode if the reading went on.
        const std::string said = read(std::string("drive D:\n") + c.line + "\nmode 257\nend\n");
        // Position 0 is asked for, so the message has to begin with the file, the line number and
        // the quoted line.
        EXPECT_EQ(said.find(std::string("golf.cfg line 2: \"") + c.line + "\": "), 0u) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(VideoMode, 257) << c.line; // nothing after it is read
    }
    // A plus sign is accepted and letters after the digits are ignored, so "+256" and "16x" pass
    // as 256 and 16.
    for (const char* good :
         {"mode 256\npage 1\nread 40960\nwrite 40960\n",
          "mode 257\npage 64\nread40960\nwrite40960\n", "mode +256\npage 16x\n"}) {
        resetConfig();
        EXPECT_EQ(read(good), "");
        EXPECT_TRUE(VideoMode == 256 || VideoMode == 257) << good;
    }
}

// Where reading stopped, and a missing drive line, are said on stderr.
TEST_F(ConfigTest, AStopBeforeEndAndAMissingDriveAreReported) {
    // The escape character must come out as the text \x1B, so that printing a bad line cannot send
    // control codes to the terminal.
    const struct {
        const char* text;
        const char* said; // "" for nothing
    } cases[] = {
        {"drive D:\r\nmode 256\r\nend\r\nanything\r\n", ""},
        {"drive D:\nmode 256\n", ""},
        {"# my settings\r\ndrive D:\r\n", "golf.cfg line 1: \"# my settings\" is not a setting"},
        {"drive D:\nmode 256\nvideo 3\n", "golf.cfg line 3: \"video 3\" is not a setting"},
        {"drive D:\n\x1b[2J\n", "line 2: \"\\x1B[2J\""},
        {"mode 256\nend\n", "no \"drive\" line"},
    };
    // No reset happens between cases. The last one still expects the missing drive to be reported,
    // although earlier cases have read a drive line.
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        read(c.text);
        const std::string said = ::testing::internal::GetCapturedStderr();
        // Searching for "" would succeed in any output, so a case that expects silence needs its
        // own comparison.
        if (!*c.said)
            EXPECT_EQ(said, "") << c.text;
        else
            EXPECT_NE(said.find(c.said), std::string::npos) << c.text << "\n" << said;
    }
}

TEST_F(ConfigTest, BlasterVariableAgainstSbPortLines) {
    setenv("BLASTER", "a240 i7 D3 T6", 1);
    read("SBPort 330\nsound\n");
    EXPECT_EQ(SbPort, 0x240); // the variable read by "sound" overrides the earlier line
    EXPECT_EQ(SbIrq, 7);
    EXPECT_EQ(SbDma, 3);
    EXPECT_EQ(SoundCard, 1);
    EXPECT_TRUE(EffectsOn && CommentaryOn);
    resetConfig();
    read("sound\nSBPort 330\n");
    EXPECT_EQ(SbPort, 0x330);
    // BLASTER is still set from above. Its IRQ 7 and DMA 3 differ from the 11 and 1 given here,
    // which shows that "gravis" takes ULTRASND; the port is 0x240 in both.
    setenv("ULTRASND", "240,1,1,11,7", 1);
    resetConfig();
    read("gravis\n");
    EXPECT_EQ(SoundCard, 2);
    EXPECT_EQ(SbPort, 0x240);
    EXPECT_EQ(SbDma, 1);
    EXPECT_EQ(SbIrq, 11);
}

TEST_F(ConfigTest, DriveLinesAndTheCdDriveIndex) {
    read("drive d:\n");
    EXPECT_STREQ(DriveString, "d:");
    EXPECT_EQ(CdDriveIndex, 3);
    resetConfig();
    // The last drive line gives DriveString, but the index stays with the first one that made it
    // nonzero: D: sets 3 and E: leaves it there.
    read("drive D:\ndrive E:\n");
    EXPECT_STREQ(DriveString, "E:");
    EXPECT_EQ(CdDriveIndex, 3);
    resetConfig();
    read("drive A:\ndrive F:\n"); // A: leaves the index 0, so the next line still sets it
    EXPECT_EQ(CdDriveIndex, 5);
}

// Digits beyond an int read as its largest value; such a port wraps in 16 bits, never overflows.
TEST_F(ConfigTest, HugePortNumbersWrapInSixteenBits) {
    // 2222222221 is held at 2147483647, whose port is 0x1447. On the negative side the limit is
    // -2147483647, not INT32_MIN, so both negative cases give 0xEBB9 and not the 0xEBB8 that
    // configPort returns for INT32_MIN.
    struct Case {
        const char* cfg;
        const char* blaster;
        const char* ultrasnd;
        uint16_t port;
    } cases[] = {
        {"SBPort 2222222221\n", nullptr, nullptr, 0x1447},
        {"SBPort -99999999999\n", nullptr, nullptr, 0xEBB9},
        {"sound\n", "A2147483647 I5", nullptr, 0x1447},
        {"sound\n", "a-2147483648", nullptr, 0xEBB9},
        {"gravis\n", nullptr, "99999999999,1,1,11", 0x1447},
    };
    for (const Case& c : cases) {
        resetConfig();
        if (c.blaster) setenv("BLASTER", c.blaster, 1);
        if (c.ultrasnd) setenv("ULTRASND", c.ultrasnd, 1);
        read(c.cfg);
        EXPECT_EQ(SbPort, c.port) << c.cfg << (c.blaster ? c.blaster : "")
                                  << (c.ultrasnd ? c.ultrasnd : "");
        // Both variables go after each case, otherwise a later "sound" or "gravis" line would pick
        // up the port of an earlier case.
        unsetenv("BLASTER");
        unsetenv("ULTRASND");
    }
}

// The results fit n / 100 * 256 + n / 10 % 10 * 16 + n % 10, cut to 16 bits. For 99999 that is 999
// * 256 + 0x99: 999 is 0x3E7, its low byte moves up to 0xE700, and the sum is 0xE799. For -220 it
// is -512 - 32 = -544, or 0xFDE0.
TEST(ConfigNumbers, PortConversionReadsDecimalDigitsAsHex) {
    struct Case {
        int n;
        uint16_t port;
    } cases[] = {{220, 0x220},        {240, 0x240},        {330, 0x330},   {-220, 0xFDE0},
                 {INT32_MAX, 0x1447}, {INT32_MIN, 0xEBB8}, {99999, 0xE799}};
    for (const Case& c : cases) EXPECT_EQ(configPort(c.n), c.port) << c.n;
    EXPECT_EQ(configNumber("  +12abc"), 12);
    EXPECT_EQ(configNumber("-7"), -7);
    EXPECT_EQ(configNumber("x1"), 0);
}

} // namespace

class LanguageTest : public ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
    }
    // The locale variables belong to the whole process, so they are cleared again for the tests
    // that run afterwards.
    void TearDown() override {
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(v);
        ConfigTest::TearDown();
    }
    std::string golfCfg() {
        // Binary mode keeps each \r\n as it stands in the file, which the comparisons after saving
        // rely on.
        std::FILE* f = std::fopen((root / "golf.cfg").c_str(), "rb");
        std::string text;
        if (!f) return text;
        for (int c; (c = std::fgetc(f)) != EOF;) text += char(c);
        std::fclose(f);
        return text;
    }
};

TEST_F(LanguageTest, LanguageLineChoosesTheEdition) {
    struct Case {
        const char* cfg;
        int language;
        bool read;
    } cases[] = {
        {"language de\n", LANGUAGE_GERMAN, true},
        {"language en\nmode257\n", LANGUAGE_ENGLISH, true},
        {"language\ten\n", LANGUAGE_ENGLISH, true},
        {"mode257\nlanguage en\n", LANGUAGE_ENGLISH, true},
        {"language fr\n", LANGUAGE_GERMAN, false},
        {"end\nlanguage en\n", LANGUAGE_GERMAN, false},
    };
    // After a reset the language is German and LanguageRead is false. "language fr" therefore
    // looks like an untouched default, and only LanguageRead tells it from a real "language de".
    for (const Case& c : cases) {
        resetConfig();
        read(c.cfg);
        EXPECT_EQ(Language, c.language) << c.cfg;
        EXPECT_EQ(LanguageRead, c.read) << c.cfg;
    }
    read("language en\nmode257\n");
    EXPECT_EQ(VideoMode, 257); // the line does not end the reading
}

// The first variable that is set and not empty decides, in the order LC_ALL, LC_MESSAGES, LANG. A
// later German value does not count once "en_US" stands before it, and "dk_DK" shows that a
// leading d is not enough for German.
TEST_F(LanguageTest, LocaleVariablesInTheirOrder) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        int language;
    } cases[] = {
        {nullptr, nullptr, nullptr, LANGUAGE_ENGLISH},
        {nullptr, nullptr, "de_DE.UTF-8", LANGUAGE_GERMAN},
        {nullptr, nullptr, "C.UTF-8", LANGUAGE_ENGLISH},
        {nullptr, "de_AT", "en_GB.UTF-8", LANGUAGE_GERMAN},
        {nullptr, "en_US", "de_DE", LANGUAGE_ENGLISH},
        {"de_CH", "en_US", "en_US", LANGUAGE_GERMAN},
        {"", "", "de_DE", LANGUAGE_GERMAN}, // empty variables count as unset
        {nullptr, nullptr, "dk_DK", LANGUAGE_ENGLISH},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.all, c.messages, c.lang};
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (int i = 0; i < 3; i++) {
            if (values[i])
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(languageFromLocale(), c.language)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

// The line goes first, where a reading that stops early still sees it; every other line
// stays, and an earlier language line is replaced, never doubled.
TEST_F(LanguageTest, SavingRewritesGolfCfgWithTheLanguageFirst) {
    write("golf.cfg", "mode 256\r\nlanguage de\r\ndrive D:\r\nend\r\n; note\r\n");
    // saveLanguage takes the language from this global, not from the file, so it is changed after
    // the file is written.
    Language = LANGUAGE_ENGLISH;
    ASSERT_TRUE(saveLanguage());
    EXPECT_EQ(golfCfg(), "language en\r\nmode 256\r\ndrive D:\r\nend\r\n; note\r\n");
    resetConfig();
    read(golfCfg());
    EXPECT_EQ(Language, LANGUAGE_ENGLISH);
    EXPECT_TRUE(LanguageRead);
    EXPECT_EQ(VideoMode, 256);
    EXPECT_STREQ(DriveString, "D:");
    Language = LANGUAGE_GERMAN;
    ASSERT_TRUE(saveLanguage());
    EXPECT_EQ(golfCfg(), "language de\r\nmode 256\r\ndrive D:\r\nend\r\n; note\r\n");
    // No golf.$$$ may remain beside the rewritten file.
    EXPECT_FALSE(std::filesystem::exists(root / "golf.$$$"));
    std::filesystem::remove(root / "golf.cfg");
    EXPECT_FALSE(saveLanguage()); // nothing to rewrite
}
