// The sound card behind INT 66h: found only through a hooked driver, playing in machine time.
#include "pc/clock.h"
#include "tests/pc/sound_machine.h"

namespace {

using SoundDriver = SoundMachine;

TEST_F(SoundDriver, NothingAnswersWithoutTheHookedDriver) {
    EXPECT_TRUE(driver(0x00).carry);
    uint16_t seg = hookDriver(PC_DRIVER_SB);
    pcLinear(uint32_t(seg) * 16)[2] = 0x90; // the entry not patched
    EXPECT_TRUE(driver(0x00).carry);
    pcLinear(uint32_t(seg) * 16)[2] = 0x8E;
    EXPECT_FALSE(driver(0x00).carry);
    pcLinear(uint32_t(seg) * 16)[PcDriverSignatureOffset] = 'X'; // not a driver file
    EXPECT_TRUE(driver(0x00).carry);
}

TEST_F(SoundDriver, TheCardAnswersAtItsBasePortsOnly) {
    hookDriver(PC_DRIVER_SB);
    // not started yet: nothing plays, the position says so
    EXPECT_EQ(driver(0x11, 0x2000).ax & 0xFF, 0xFF);
    EXPECT_EQ(driver(0x13).bx, 0xFFFF);
    const struct {
        uint16_t port;
        int al;
    } cases[] = {{0x220, 0}, {0x240, 0}, {0x210, 0}, {0x280, 0},
                 {0x330, 1}, {0x225, 1}, {0x200, 1}, {0x290, 1}};
    for (auto c : cases) EXPECT_EQ(driver(0x00, 0, c.port).ax & 0xFF, c.al) << std::hex << c.port;
}

TEST_F(SoundDriver, EachDriverReportsTheEndItsOwnWay) {
    for (uint8_t card : {PC_DRIVER_SB, PC_DRIVER_GUS}) {
        SCOPED_TRACE(card);
        restart("drive C = .\n");
        hookDriver(card);
        ASSERT_EQ(driver(0x00).ax & 0xFF, 0);
        uint16_t buf = dpmiBlock(0x1000);
        sampleBuffer(uint32_t(buf) * 16, 11025, 11025, 11025);
        driver(0x11, buf);
        pcDelayMs(500);
        uint16_t half = driver(0x13).bx;
        EXPECT_NE(half, 0xFFFF);
        if (card == PC_DRIVER_GUS) {
            EXPECT_NEAR(half, 5512, 40);
        }
        uint64_t rest = playedFor(card, 11025);
        EXPECT_NEAR(double(rest), 500000, 3000);
        if (card == PC_DRIVER_GUS) {
            EXPECT_EQ(driver(0x13).bx, 11025); // stays at the end
        }
        // a stop silences it: both report the end at once
        driver(0x11, buf);
        driver(0x12);
        EXPECT_EQ(driver(0x13).bx, 0xFFFF);
        // removed: it no longer plays until started again
        EXPECT_EQ(driver(0x06).ax & 0xFF, 0);
        EXPECT_EQ(driver(0x01).ax & 0xFF, 0);
        EXPECT_EQ(driver(0x11, buf).ax & 0xFF, 0xFF);
    }
}

TEST_F(SoundDriver, ANewBufferReplacesThePlayingOne) {
    hookDriver(PC_DRIVER_SB);
    driver(0x00);
    uint16_t one = dpmiBlock(0x1000), two = dpmiBlock(0x1000);
    sampleBuffer(uint32_t(one) * 16, 22050, 11025, 22050);
    sampleBuffer(uint32_t(two) * 16, 2756, 11025, 2756);
    driver(0x11, one);
    pcDelayMs(500);
    driver(0x11, two);
    driver(0x11, two); // as the game issues it, twice
    EXPECT_NEAR(double(playedFor(PC_DRIVER_SB, 0)), 250000, 3000);
}

TEST_F(SoundDriver, TheDriverReadsNoFurtherThanTheBlock) {
    hookDriver(PC_DRIVER_GUS);
    driver(0x00);
    uint16_t block = dpmiBlock(0x1000);
    const struct {
        uint32_t at;
        uint32_t expectSamples; // 0: not played
    } cases[] = {
        {uint32_t(block) * 16, 65536 - 32}, // length 0xFFFFFFFF: the 64 KB block
        {0x9F800, 2048 - 32},               // the buffer ends where conventional memory does
        {0x9FFF0, 0},                       // not even a whole header
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.at);
        sampleBuffer(c.at, 0xFFFFFFFF, 32000, c.expectSamples ? 16 : 0);
        PcRegs r = driver(0x11, uint16_t(c.at / 16));
        EXPECT_EQ(r.ax & 0xFF, c.expectSamples ? 0 : 1);
        if (!c.expectSamples) {
            EXPECT_EQ(driver(0x13).bx, 0xFFFF);
            continue;
        }
        uint64_t us = playedFor(PC_DRIVER_GUS, c.expectSamples);
        EXPECT_NEAR(double(us), c.expectSamples * 1e6 / 32000, 1500);
        EXPECT_EQ(driver(0x13).bx, c.expectSamples);
    }
}

TEST_F(SoundDriver, BadHeadersPlayNothing) {
    hookDriver(PC_DRIVER_SB);
    driver(0x00);
    uint16_t buf = dpmiBlock(0x1000);
    uint8_t* b = pcLinear(uint32_t(buf) * 16);
    const struct {
        size_t at;
        uint8_t value;
    } cases[] = {{0, 'X'}, {18, 2}, {17, 0x03}}; // magic, format, 784 Hz (below 1000)
    for (auto c : cases) {
        sampleBuffer(uint32_t(buf) * 16, 1000, 10000, 1000);
        b[c.at] = c.value;
        EXPECT_EQ(driver(0x11, buf).ax & 0xFF, 1) << c.at;
        EXPECT_EQ(driver(0x13).bx, 0xFFFF);
    }
}

} // namespace
