// Spooling sample files in blocks of 30,000 bytes through the two buffers.
#include "game/startup/resource_table.h"
#include "pc/backend.h"
#include "pc/clock.h"
#include "tests/game/sound/sound_fixture.h"

namespace {

using Spool = SoundTest;

TEST_F(Spool, FilesPlayInBlocksAlternatingBetweenTheBuffers) {
    started(1);
    const struct {
        size_t bytes;
        std::vector<uint32_t> blocks;
    } cases[] = {{30032, {30000}}, {60033, {30000, 30000, 1}}, {32, {0}}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        SoundCalls.clear();
        sampleFile("s.u8", c.bytes);
        uint64_t t0 = pcMicros();
        EXPECT_EQ(spoolSample("s.u8"), 0);
        std::vector<DriverCall> plays = callsOf(0x11);
        ASSERT_EQ(plays.size(), 2 * c.blocks.size());
        uint32_t total = 0;
        for (size_t i = 0; i < c.blocks.size(); i++) {
            uint16_t buffer = i % 2 ? SampleBuffer2.segment : SampleBuffer1.segment;
            for (size_t k : {2 * i, 2 * i + 1}) {
                EXPECT_EQ(plays[k].bx, buffer) << i;
                EXPECT_EQ(plays[k].headerLength, c.blocks[i]) << i;
            }
            total += c.blocks[i];
        }
        // every block played to its end before the next started, and the last one too
        EXPECT_NEAR(double(pcMicros() - t0), total * 1e6 / 11025, 2000.0 * c.blocks.size());
        EXPECT_EQ(SoundCalls.back().ax >> 8, 0x13);
    }
    // the blocks are the file from offset 30 on: buffer 2 holds the second, buffer 1 the third
    EXPECT_EQ(pcPeek8(SampleBuffer2.linear + 32), uint8_t(30030 * 7));
    EXPECT_EQ(pcPeek8(SampleBuffer1.linear + 32), uint8_t(60030 * 7));
    EXPECT_EQ(pcPeek32(SampleBuffer1.linear + 8), 0u); // bytes 8..15 cleared
}

TEST_F(Spool, ShortFilesAreFatalAndMissingOnesSkipped) {
    started(1);
    EXPECT_EQ(spoolSample("none.u8"), 0);
    EXPECT_TRUE(SoundCalls.empty());
    sampleFile("short.u8", 29);
    EXPECT_FATAL(spoolSample("short.u8"), "^\nUnable to spool sample\\.$");
    sampleFile("header.u8", 30); // a whole header and no samples: an empty block
    EXPECT_EQ(spoolSample("header.u8"), 0);
    ASSERT_EQ(callsOf(0x11).size(), 2u);
    EXPECT_EQ(callsOf(0x11)[0].headerLength, 0u);
}

// A key or button that goes down `PressAtMicros` into the next sample.
uint64_t PressAtMicros = 0;
uint8_t PressKey = 0;
int PressButton = 0;

void pressWhilePlaying(PcRegs& r) {
    recordSound(r);
    if (PressAtMicros == 0 || pcMicros() < PressAtMicros) return;
    PressAtMicros = 0;
    if (PressKey) KeyState[PressKey] = 1;
    if (PressButton) pcMouseButtons(PressButton);
}

TEST_F(Spool, AKeyOrButtonPressedWhileItPlaysStopsTheInterruptibleOneAtOnce) {
    started(2);
    detectInput();
    sampleFile("intro.u8", 60033); // about 5.4 s
    EXPECT_EQ(spoolSampleInterruptible("intro.u8"), 0);
    EXPECT_EQ(callsOf(0x11).size(), 6u); // left alone, it plays to its end
    EXPECT_TRUE(callsOf(0x12).empty());
    pcSetVector(0x66, pressWhilePlaying);
    const struct {
        uint8_t key;
        int button;
        uint64_t after; // into the sample
    } cases[] = {{SC_SPACE, 0, 1000000}, {SC_ENTER, 0, 300000}, {SC_A, 0, 1000000},
                 {SC_Z, 0, 4000000},     {0, 1, 1000000},       {0, 2, 50000}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.key) << " " << c.button << " " << c.after);
        SoundCalls.clear();
        PressKey = c.key, PressButton = c.button;
        const uint64_t t0 = pcMicros();
        PressAtMicros = t0 + c.after;
        EXPECT_EQ(spoolSampleInterruptible("intro.u8"), SpoolStopped);
        EXPECT_LT(pcMicros() - t0, c.after + 20000u); // within a few polls of the press
        ASSERT_EQ(callsOf(0x12).size(), 1u);
        EXPECT_EQ(callsOf(0x12)[0].ax, 0x1201);
        KeyState[c.key] = 0;
        pcMouseButtons(0);
        pollInput(0);
    }
    // a key other than Space or Enter already held when it began does not stop it
    PressAtMicros = 0;
    KeyState[SC_A] = 1;
    SoundCalls.clear();
    spoolSampleInterruptible("intro.u8");
    EXPECT_TRUE(callsOf(0x12).empty());
    KeyState[SC_A] = 0;
}

TEST_F(Spool, ResidentSamplesAreTheStartUpFilesPlayedFromAGivenBuffer) {
    int found = 0;
    for (int i = 0; i < ResourceCount; i++) {
        std::string path = ResourceTable[i].path;
        if (path.size() < 3 || path.substr(path.size() - 3) != ".u8") continue;
        ASSERT_LT(found, ResidentSampleCount);
        const ResidentSampleFile& s = ResidentSampleFiles[found];
        EXPECT_EQ(path, std::string("\\golf\\data\\sounds\\") + s.fileName);
        EXPECT_EQ(ResourceTable[i].size, s.bytes) << s.fileName;
        EXPECT_EQ(residentSampleBuffer(s.fileName), residentSampleImage(found));
        found++;
    }
    EXPECT_EQ(found, ResidentSampleCount);
    EXPECT_EQ(residentSampleBuffer("intro.u8"), nullptr);

    started(1);
    uint8_t* image = residentSampleImage(SND_PUTTBALL);
    writeSampleHeader(image, 738 - 32, 11025);
    EXPECT_EQ(playResidentSample(SND_PUTTBALL, 2), 0);
    ASSERT_EQ(callsOf(0x11).size(), 2u);
    EXPECT_EQ(callsOf(0x11)[0].bx, SampleBuffer2.segment);
    EXPECT_EQ(callsOf(0x11)[0].headerLength, 738u - 32);
    EXPECT_EQ(std::memcmp(pcLinear(SampleBuffer2.linear), image, 738), 0);
}

} // namespace
