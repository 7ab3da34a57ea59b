// CD audio: the menu music counter, the busy retries, and nothing without commentary.
#include "pc/clock.h"
#include "tests/game/sound/sound_fixture.h"

namespace {

class CdAudio : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        SoundCard = 1;
        CommentaryOn = true;
        CdDriveIndex = 3;
    }
};

TEST_F(CdAudio, TrackTwoIsNotRestartedWhileItPlays) {
    EXPECT_EQ(startCdAudio(2), 0);
    EXPECT_EQ(MenuMusicCounter, 1000);
    ASSERT_EQ(CdCalls.size(), 1u);
    EXPECT_EQ(CdCalls[0].ax, 2);
    EXPECT_EQ(CdCalls[0].bx, 3);
    EXPECT_EQ(startCdAudio(2), -1); // (2) while track 2 plays
    EXPECT_EQ(CdCalls.size(), 1u);
    EXPECT_EQ(startCdAudio(3), 0); // (3) after it
    ASSERT_EQ(CdCalls.size(), 2u);
    EXPECT_EQ(CdCalls[1].ax, 3);
    EXPECT_EQ(stopCdAudio(), 0);
    EXPECT_EQ(CdCalls.back().ax, 0);
    EXPECT_EQ(MenuMusicCounter, 0);
    MenuMusicCounter = 321; // idle frames counted, nothing plays: the stop only resets them
    EXPECT_EQ(stopCdAudio(), -1);
    EXPECT_EQ(MenuMusicCounter, 0);
    EXPECT_EQ(CdCalls.size(), 3u);
}

TEST_F(CdAudio, ABusyDriveIsAskedAgainUpTo500Times) {
    const struct {
        int busy;
        size_t calls;
    } cases[] = {{0, 1}, {3, 4}, {499, 500}, {1000, 500}};
    for (auto c : cases) {
        CdCalls.clear();
        CdBusyAnswers = c.busy;
        MenuMusicCounter = 0;
        uint64_t t0 = pcMicros();
        EXPECT_EQ(startCdAudio(2), 0);
        EXPECT_EQ(CdCalls.size(), c.calls) << c.busy;
        EXPECT_EQ(pcMicros() - t0, 10000u * c.calls); // 10 ms before each
        EXPECT_EQ(MenuMusicCounter, 1000);            // also when it gave up
        CdCalls.clear();
        CdBusyAnswers = c.busy;
        EXPECT_EQ(stopCdAudio(), 0);
        EXPECT_EQ(CdCalls.size(), c.calls);
    }
    CdBusyAnswers = 0;
}

TEST_F(CdAudio, NothingIsCalledWithCommentaryOff) {
    CommentaryOn = false;
    EXPECT_EQ(startCdAudio(2), -1);
    MenuMusicCounter = 1000;
    EXPECT_EQ(stopCdAudio(), -1);
    EXPECT_TRUE(CdCalls.empty());
}

} // namespace
