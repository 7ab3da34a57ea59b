#include "game/base/config.h"
#include "pc/dosfile.h"
#include "tests/support/machine_fixture.h"

#include <cstdlib>

namespace {

class ConfigTest : public MachineTest {
  protected:
    void SetUp() override {
        MachineTest::SetUp();
        dosMapDrive(2, root.c_str());
        resetConfig();
        unsetenv("BLASTER");
        unsetenv("ULTRASND");
    }
    void read(const std::string& text) {
        write("golf.cfg", text);
        DosFile* f = dosOpen("golf.cfg", "r");
        ASSERT_TRUE(f);
        readConfigLines(f);
        dosClose(f);
    }
};

TEST_F(ConfigTest, CommandLineTakesSixTo199Seconds) {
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
    read("\nmode257\n");
    EXPECT_EQ(VideoMode, 0);
    read("; comment\nmode257\n");
    EXPECT_EQ(VideoMode, 0);
    read("mode256\nmode257"); // no "end": read to the end of the file
    EXPECT_EQ(VideoMode, 257);
    read("modes257\n"); // a longer word that begins with a key matches it
    EXPECT_EQ(VideoMode, 0);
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
    read("drive D:\ndrive E:\n");
    EXPECT_STREQ(DriveString, "E:");
    EXPECT_EQ(CdDriveIndex, 3);
    resetConfig();
    read("drive A:\ndrive F:\n"); // A: leaves the index 0, so the next line still sets it
    EXPECT_EQ(CdDriveIndex, 5);
}

TEST(ConfigNumbers, PortConversionReadsDecimalDigitsAsHex) {
    EXPECT_EQ(configPort(220), 0x220);
    EXPECT_EQ(configPort(240), 0x240);
    EXPECT_EQ(configPort(330), 0x330);
    EXPECT_EQ(configNumber("  +12abc"), 12);
    EXPECT_EQ(configNumber("-7"), -7);
    EXPECT_EQ(configNumber("x1"), 0);
}

} // namespace
