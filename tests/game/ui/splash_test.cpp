// The splash with its sound, and the credit screens held about three seconds.
#include "game/ui/splash.h"
#include "tests/game/ui/ui_screen_fixture.h"

namespace {

class Splash : public UiScreenTest {
  protected:
    void SetUp() override {
        UiScreenTest::SetUp();
        // Each picture is one flat colour of its own (11, 21, 22, 23), so a single pixel tells
        // which screen was drawn last.
        screenFiles("disc", "splash.cmp", "splash.pal", 11);
        screenFiles("disc", "vex_crdt.cmp", "vex_crdt.pal", 21);
        screenFiles("disc", "kor_crdt.cmp", "kor_crdt.pal", 22);
        screenFiles("disc", "msc_crdt.cmp", "msc_crdt.pal", 23);
        detectInput();
    }
};

// About 471429 µs, so a fade in and a fade out take 0.94 s together.
constexpr double FadeMicros = 33 * 1e6 / 70; // 33 palette steps, one a retrace

TEST_F(Splash, ACreditScreenIsHeldThreeSecondsUnlessAButtonSpaceOrEnter) {
    // Marks at an index where the palette file holds 100 % 64 = 36, so loading it over either
    // array would show after the loop.
    GamePalette[300] = 5, MenuPalette[300] = 6;
    const struct {
        uint8_t key;
        int button;
        bool shortened;
    } cases[] = {{0, 0, false},     {SC_SPACE, 0, true}, {SC_ENTER, 0, true},
                 {0, 1, true},      {0, 2, true},        {0x1E, 0, false}, // A
                 {SC_ESC, 0, false}};
    for (auto c : cases) {
        // Key and button in one number: button 2 shows as 2, key 0x1E as 300.
        SCOPED_TRACE(int(c.key) * 10 + c.button);
        if (c.key) KeyState[c.key] = 1;
        if (c.button) pcMouseButtons(c.button);
        uint64_t t0 = pcMicros();
        showCreditScreen("\\golf\\data\\graphics\\vex_crdt.cmp",
                         "\\golf\\data\\palettes\\vex_crdt.pal");
        double held = double(pcMicros() - t0) - 2 * FadeMicros;
        EXPECT_NEAR(held, c.shortened ? 5000 : 3000000, 20000);
        // The fade out blackens only the palette, so the picture's pixels can still be read
        // afterwards.
        EXPECT_EQ(pixel(320, 200), 21);
        EXPECT_TRUE(black());
        KeyState[c.key] = 0;
        pcMouseButtons(0);
    }
    EXPECT_EQ(GamePalette[300], 5); // the screen's palette is its own
    EXPECT_EQ(MenuPalette[300], 6);
}

TEST_F(Splash, HoldingSpaceRunsThroughTheClosingScreensInOrder) {
    KeyState[SC_SPACE] = 1;
    uint64_t t0 = pcMicros();
    showClosingScreens();
    // Space stays down, so each of the three screens is cut to two fades and 5 ms, 2.84 s in all
    // instead of nearly 12.
    EXPECT_NEAR(double(pcMicros() - t0), 3 * (2 * FadeMicros + 5000), 60000);
    EXPECT_EQ(pixel(0, 0), 23); // the music credits last
    KeyState[SC_SPACE] = 0;
    // The death test runs in a child process and matches its pattern against stderr, hence the
    // dup2 of stdout. The removed file is gone for the parent too, so this comes last.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            std::filesystem::remove(root / "disc/golf/data/graphics/kor_crdt.cmp");
            showClosingScreens();
        },
        ::testing::ExitedWithCode(1), "kor_crdt\\.cmp");
}

TEST_F(Splash, TheSplashLastsAsLongAsItsSound) {
    // no card: faded in and straight out again
    uint64_t t0 = pcMicros();
    showSplash();
    EXPECT_NEAR(double(pcMicros() - t0), 2 * FadeMicros, 20000);
    EXPECT_EQ(pixel(100, 100), 11);
    EXPECT_TRUE(SoundCalls.empty());

    started(1);
    sampleFile("intro.u8", 32 + 22050); // two seconds
    t0 = pcMicros();
    showSplash();
    EXPECT_NEAR(double(pcMicros() - t0), 2 * FadeMicros + 2e6, 20000);
    EXPECT_EQ(callsOf(0x11).size(), 2u);
    EXPECT_TRUE(callsOf(0x12).empty());
    // a button cuts it short
    pcMouseButtons(1);
    // Drops the calls of the run before, so the one 0x12 counted below comes from the cut.
    SoundCalls.clear();
    t0 = pcMicros();
    showSplash();
    EXPECT_NEAR(double(pcMicros() - t0), 2 * FadeMicros, 20000);
    EXPECT_EQ(callsOf(0x12).size(), 1u);
    pcMouseButtons(0);
}

} // namespace
