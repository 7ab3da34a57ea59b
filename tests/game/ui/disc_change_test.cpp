// The disc change: the door loop with the right, a wrong and a foreign disc, by the changer
// turning by itself and by its button (F11 in a script).
#include "game/base/vectors.h"
#include "game/ui/disc_change.h"
#include "tests/game/ui/ui_screen_fixture.h"

namespace {

class DiscChange : public UiScreenTest {
  protected:
    // The changer of drive D: with discs of these numbers (0: a foreign disc without label).
    void changer(const std::vector<int>& numbers, const char* settings,
                 const char* script = nullptr) {
        std::string discs;
        for (size_t i = 0; i < numbers.size(); i++) {
            std::string name = "cd" + std::to_string(i);
            discs += " " + name;
            std::filesystem::create_directories(root / name);
            if (numbers[i])
                write(name + "/LABEL.TXT",
                      "Orvalle CD-ROM\r\nDisc number : " + std::to_string(numbers[i]) + "\r\n");
        }
        screenFiles("cd0", "chcd02.cmp", "chcd.pal", 40);
        write("machine.cfg", "drive C = .\ncdrom D =" + discs + "\n" + settings);
        std::vector<std::string> args = {"--machine", (root / "machine.cfg").string()};
        if (script) {
            write("s.script", script);
            args.push_back("--script");
            args.push_back((root / "s.script").string());
            args.push_back("--max-ms"); // not closed 5 s after the last event
            args.push_back("600000");
        }
        ASSERT_EQ(startMachine(args), PC_OK);
        WriteWindow = ReadWindow = 0xA0000;
        BankFactor = 1;
        setVideoMode(0x100);
        std::strcpy(DriveString, "D:");
        CdDriveIndex = 3;
        DiscSettleSeconds = 6;
        CurrentDisc = 1;
        installKeyboardHandler();
    }
    // requestDisc(2): the machine time it took, in seconds.
    double changeToDiscTwo() {
        uint64_t t0 = pcMicros();
        requestDisc(2);
        return double(pcMicros() - t0) / 1e6;
    }
};

constexpr double Fade = 33 / 70.0;
// The door asked for a second, open 1.5 s while the changer turns, then the settle time.
constexpr double Change = 1.0 + 1.5 + 6;

TEST_F(DiscChange, TheRightDiscIsFoundAfterTheChangerTurnedByItself) {
    changer({1, 2}, "");
    EXPECT_NEAR(changeToDiscTwo(), Fade + Change + Fade, 0.05);
    EXPECT_EQ(CurrentDisc, 2);
    EXPECT_EQ(pcGetVector(0x09), keyboardHandler); // the game's handler is back
    EXPECT_EQ(pixel(320, 200), 40);                // the disc-change picture
    // "Found correct Orvalle CD-ROM." from (80, 380), on lines cleared to colour 0
    EXPECT_EQ(pixel(79, 385), 0);
    EXPECT_NE(pixel(84, 385), 0);
    EXPECT_EQ(pixel(320, 379), 40);
    EXPECT_TRUE(black());
}

TEST_F(DiscChange, AWrongDiscSendsThePlayerBackToTheDoor) {
    changer({1, 1, 2}, "");
    // the second disc is disc 1 again: "Incorrect", two seconds, the door once more
    EXPECT_NEAR(changeToDiscTwo(), Fade + Change + 2 + Change + Fade, 0.05);
    EXPECT_EQ(CurrentDisc, 2);
}

TEST_F(DiscChange, AForeignDiscIsSearchedThirtyTimes) {
    changer({1, 0, 2}, "");
    EXPECT_NEAR(changeToDiscTwo(), Fade + Change + 30 + 2 + Change + Fade, 0.1);
    EXPECT_EQ(CurrentDisc, 2);
}

TEST_F(DiscChange, TheChangersButtonInAScript) {
    changer({1, 2}, "changer = manual\n", "3000 key F11\n");
    // the door opens at 3 s, closes 1.5 s later, then the settle time
    EXPECT_NEAR(changeToDiscTwo(), 3.0 + 1.5 + 6 + Fade, 0.05);
    EXPECT_EQ(CurrentDisc, 2);
}

TEST_F(DiscChange, EscWhileWaitingTurnsTheRequestDown) {
    // Only disc 1 in the changer: without Esc the door loop never ends.
    struct Case {
        const char* settings;
        const char* script;
    } cases[] = {
        {"changer = manual\n", "3000 key Esc\n"}, // waiting for the door
        {"", "5000 key Esc\n"},                   // in the settle time
        {"", "10000 key Esc\n"},                  // in the pause after "Incorrect"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        changer({1}, c.settings, c.script);
        EXPECT_EQ(requestDisc(2), DISC_REFUSED);
        EXPECT_EQ(CurrentDisc, 1);
        EXPECT_EQ(pcGetVector(0x09), keyboardHandler);
        EXPECT_TRUE(black());
    }
}

} // namespace
