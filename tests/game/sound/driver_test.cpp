// Starting and removing the sound driver, and the calls that play, wait and stop.
#include "game/sound/effects.h"
#include "pc/clock.h"
#include "tests/game/sound/sound_fixture.h"

namespace {

using SoundDriver = SoundTest;

// driverFile leaves bytes 2 and 3 of the image zero, so the values expected there can only come
// from startSound.
TEST_F(SoundDriver, StartLoadsPatchesHooksAndStartsTheDriver) {
    SbPort = 0x240, SbIrq = 7, SbDma = 3;
    SoundCard = 1;
    driverFile("sbl0.bin", 65535, 'S');
    startSound();
    EXPECT_NE(DriverBlock.segment, SampleBuffer1.segment);
    EXPECT_NE(SampleBuffer1.segment, SampleBuffer2.segment);
    const uint8_t* image = pcLinear(DriverBlock.linear);
    EXPECT_EQ(image[0], 0xEB); // the file, read whole (65,535 bytes are taken)
    // 8E C3 is the x86 instruction mov es, bx. The file's first two bytes, EB 02, jump over it to
    // offset 4.
    EXPECT_EQ(image[2], 0x8E);
    EXPECT_EQ(image[3], 0xC3);
    // A real-mode vector takes four bytes at its number times 4, offset first and segment after
    // it. Offset 2 makes a call enter at the patched instruction, past the jump.
    EXPECT_EQ(pcPeek16(0x66 * 4), 2);
    EXPECT_EQ(pcPeek16(0x66 * 4 + 2), DriverBlock.segment);
    EXPECT_NE(pcGetVector(0x66), recordSound); // the game's handler, which passes calls on
    ASSERT_EQ(SoundCalls.size(), 1u);
    EXPECT_EQ(SoundCalls[0].ax >> 8, 0x00);
    EXPECT_EQ(SoundCalls[0].cx, 0x0307); // CL the IRQ, CH the DMA channel
    EXPECT_EQ(SoundCalls[0].dx, 0x240);
    EXPECT_FALSE(SoundCalls[0].carry);
}

// EXPECT_EXIT runs its statement in a child process, so a failed start leaves nothing allocated
// here and the cases can follow one another.
TEST_F(SoundDriver, StartFailuresEndTheGame) {
    SoundCard = 1;
    EXPECT_FATAL(startSound(), "^Can't load sound driver$");
    // One byte more than the largest file the test above loads.
    driverFile("sbl0.bin", 65536, 'S');
    EXPECT_FATAL(startSound(), "^Driver file too large$");
    driverFile("sbl0.bin", 64, 'S');
    SbPort = 0x330;
    EXPECT_FATAL(startSound(), "^Sound card not found$");
    // Put back so that the memory cases below do not end with the card message instead.
    SbPort = 0x220;
    // conventional memory holds nine 64 KB blocks; taken ones leave too few
    const struct {
        int taken;
        const char* message;
    } cases[] = {{9, "^Can't allocate memory for sound drivers$"},
                 {8, "^\nCan't allocate memory for first sample\\.$"},
                 {7, "^\nCan't allocate memory for second sample\\.$"}};
    for (auto c : cases) {
        EXPECT_FATAL(
            {
                for (int i = 0; i < c.taken; i++) {
                    // DPMI function 0100h allocates BX paragraphs: 0x1000 * 16 is 64 KB. With 8
                    // blocks taken the driver gets the ninth and the first buffer fails; with 7
                    // taken the second buffer fails.
                    PcRegs r;
                    r.ax = 0x0100;
                    r.bx = 0x1000;
                    pcInt(0x31, r);
                }
                startSound();
            },
            c.message);
    }
}

std::vector<PcRegs> DpmiCalls;
void recordDpmi(PcRegs& r) {
    // Stored before the call is passed on, so AX and DX are what was asked, not the answer.
    DpmiCalls.push_back(r);
    pcRealModeInt(0x31, r);
}
bool RefuseRemoval = false;
void refusingDriver(PcRegs& r) {
    recordSound(r);
    // The removal has already been recorded and passed on; just its answer is replaced.
    if (RefuseRemoval && r.ax >> 8 == 0x01) r.ax = 0x0101;
}

TEST_F(SoundDriver, StopRemovesTheDriverAndFreesTheBlocksInOrder) {
    started(1);
    // The reverse of the order in which startSound allocates them.
    const ConventionalBlock blocks[] = {SampleBuffer2, SampleBuffer1, DriverBlock};
    DpmiCalls.clear();
    // Hooked after started, so that the allocations made at start-up are not counted among the
    // three calls.
    pcSetVector(0x31, recordDpmi);
    EXPECT_EQ(stopSound(), 0);
    pcSetVector(0x31, nullptr);
    ASSERT_EQ(SoundCalls.size(), 2u);
    EXPECT_EQ(SoundCalls[0].ax >> 8, 0x06);
    EXPECT_EQ(SoundCalls[1].ax >> 8, 0x01);
    EXPECT_EQ(pcGetVector(0x66), recordSound); // the handler found at start-up is back
    ASSERT_EQ(DpmiCalls.size(), 3u);
    for (int i = 0; i < 3; i++) {
        // DPMI function 0101h frees the block whose selector is in DX.
        EXPECT_EQ(DpmiCalls[size_t(i)].ax, 0x0101);
        EXPECT_EQ(DpmiCalls[size_t(i)].dx, blocks[i].selector) << i;
    }
    // a driver that does not go: the exit path says so instead of its own message
    pcSetVector(0x66, refusingDriver);
    // The refusing handler has to be in place before the start, since the game's handler passes
    // calls to the one it found.
    started(1);
    RefuseRemoval = true;
    EXPECT_FATAL(fatalExit("bye\n"), "^\nError occurred removing sound driver\\.$");
    RefuseRemoval = false;
}

TEST_F(SoundDriver, PlayIsIssuedTwiceAndTheWaitEndsWithTheSample) {
    for (int card : {1, 2}) {
        SCOPED_TRACE(card);
        resetSound();
        pcSetVector(0x66, recordSound);
        started(card);
        uint8_t* b = pcLinear(SampleBuffer2.linear);
        // 5512 / 11025 s is 499,955 microseconds, well inside the 3 ms allowed below.
        writeSampleHeader(b, 5512, 11025); // half a second
        EXPECT_EQ(playSample(SampleBuffer2.segment), 0);
        ASSERT_EQ(SoundCalls.size(), 2u);
        for (const DriverCall& c : SoundCalls) {
            EXPECT_EQ(c.ax, 0x1100);
            EXPECT_EQ(c.bx, SampleBuffer2.segment);
            EXPECT_EQ(c.cx & 0xFF, 127);
            EXPECT_EQ(c.di, 0);
        }
        uint64_t t0 = pcMicros();
        EXPECT_EQ(waitSampleEnd(5512, 11025), 0);
        EXPECT_NEAR(double(pcMicros() - t0), 500000, 3000);
        std::vector<DriverCall> polls = callsOf(0x13);
        // Over 100 polls in half a second means that the wait asks for the position at least every
        // 5 ms on average.
        ASSERT_GT(polls.size(), 100u);
        EXPECT_EQ(polls.back().cx, 6650);
        EXPECT_EQ(stopPlaying(), 0);
        EXPECT_EQ(SoundCalls.back().ax, 0x1201);
        stopSound();
    }
}

// A resident sample ends after its sample bytes (not its file's); a wait that the driver's
// answer never ends gives up after the sample's time and the margin.
TEST_F(SoundDriver, EveryWaitForASampleEnds) {
    constexpr uint32_t Rate = 11025;
    for (int card : {1, 2}) {
        SCOPED_TRACE(card);
        resetSound();
        pcSetVector(0x66, recordSound);
        started(card);
        const uint32_t bytes = ResidentSampleFiles[SND_SINK1].bytes;
        const uint32_t length = bytes - uint32_t(SampleHeaderBytes);
        // The fixture loads no resident samples, so the header is written straight into the image.
        writeSampleHeader(residentSampleImage(SND_SINK1), length, Rate);
        playEffect("sink1.u8");
        uint64_t t0 = pcMicros();
        // No length is passed here: the wait must know it from the effect that playEffect started.
        waitEffectEnd();
        EXPECT_NEAR(double(pcMicros() - t0), double(length) * 1e6 / Rate, 3000);
        // Twice the length played: the Gravis position never gets there.
        ASSERT_EQ(playResidentSample(SND_SINK1, 1), 0);
        t0 = pcMicros();
        // 1 means that the wait gave up, 0 that the driver's answer ended it. The margin is in
        // milliseconds, hence the factor 1000 below.
        const int waited = waitSampleEnd(2 * length, Rate);
        if (card == 2) {
            EXPECT_EQ(waited, 1);
            EXPECT_NEAR(double(pcMicros() - t0),
                        2.0 * length * 1e6 / Rate + SampleWaitMarginMs * 1000.0, 3000);
        } else {
            EXPECT_EQ(waited, 0);
        }
        stopSound();
    }
}

TEST_F(SoundDriver, NothingIsCalledWithoutACard) {
    // The file exists, so 255 comes from the absent card; a missing file gives 0 when a card is
    // there.
    sampleFile("intro.u8", 40000);
    EXPECT_EQ(spoolSample("intro.u8"), 255);
    EXPECT_EQ(spoolSampleInterruptible("intro.u8"), 255);
    EXPECT_EQ(playSample(0x2000), 255);
    EXPECT_EQ(waitSampleEnd(100, 11025), 255);
    EXPECT_EQ(stopPlaying(), 255);
    EXPECT_EQ(playResidentSample(SND_SPLASH, 1), 255);
    EXPECT_EQ(stopSound(), 0);
    // With commentary off the CD calls would return -1 anyway, and the check would prove nothing
    // about the card.
    CommentaryOn = true;
    EXPECT_EQ(startCdAudio(2), -1);
    EXPECT_EQ(stopCdAudio(), -1);
    EXPECT_TRUE(SoundCalls.empty());
    EXPECT_TRUE(CdCalls.empty());
}

} // namespace
