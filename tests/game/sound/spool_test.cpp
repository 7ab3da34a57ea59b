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

TEST_F(Spool, AButtonSpaceOrEnterStopsTheInterruptibleOne) {
    started(2);
    detectInput();
    sampleFile("intro.u8", 60033);
    EXPECT_EQ(spoolSampleInterruptible("intro.u8"), 0);
    EXPECT_EQ(callsOf(0x11).size(), 6u); // left alone, it plays to its end
    EXPECT_TRUE(callsOf(0x12).empty());
    const struct {
        uint8_t key;
        int button;
    } cases[] = {{SC_SPACE, 0}, {SC_ENTER, 0}, {0, 1}, {0, 2}};
    for (auto c : cases) {
        SoundCalls.clear();
        if (c.key) KeyState[c.key] = 1;
        if (c.button) pcMouseButtons(c.button);
        uint64_t t0 = pcMicros();
        EXPECT_EQ(spoolSampleInterruptible("intro.u8"), 0);
        EXPECT_LT(pcMicros() - t0, 20000u);
        EXPECT_EQ(callsOf(0x11).size(), 2u); // the first block started, then stopped
        ASSERT_EQ(callsOf(0x12).size(), 1u);
        EXPECT_EQ(callsOf(0x12)[0].ax, 0x1201);
        KeyState[c.key] = 0;
        pcMouseButtons(0);
        pollInput(0);
    }
    // any other key does not
    KeyState[0x1E] = 1;
    SoundCalls.clear();
    spoolSampleInterruptible("intro.u8");
    EXPECT_TRUE(callsOf(0x12).empty());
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
