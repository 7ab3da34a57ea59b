// The greensome drive choice on a headless machine: the backdrop over the hole view, clicks.
#include "game/base/buffers.h"
#include "game/course/world.h"
#include "game/graphics/cmp_encode.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/results/round_state.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "game/round/driver_parts.h"
#include "game/round/greensome.h"
#include "pc/backend.h"
#include "pc/dosfile.h"
#include "pc/internal.h"
#include "tests/game/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class GreensomeScreen : public UiTest {
  protected:
    LineUp group = {4, {0, 1, 2, 3}};
    void SetUp() override {
        UiTest::SetUp();
        detectInput();
        dosMapDrive(2, root.c_str());
        dosSetDrive(2);
        DriveString[0] = 0;
        std::memset(FontImage, 7, FontImageBytes);
        initRoster();
        resetRoundState();
        resetSideScores();
        Round.pinPosition = {0, 0, 0};
        for (int p = 0; p < 4; p++) {
            golfer(p).setFlag(PF_PLAYS_ON_COURSE, true);
            putBall(golfer(p), {0, 0, (130 - 10 * p) * WORLD_UNITS_PER_YARD});
        }
        // The backdrop: transparent but for its panel; the view: colour 100 all over.
        std::vector<uint8_t> pic(ScreenBytes, 0);
        for (int y = 100; y < 380; y++)
            for (int x = 100; x < 560; x++) pic[size_t(y * 640 + x)] = 40;
        const std::vector<uint8_t> cmp = cmpEncode(pic.data(), pic.size());
        write("golf/data/menus/choosepc.cmp", std::string(cmp.begin(), cmp.end()));
        write("golf/data/menus/choosepc.pal", std::string(768, char(20)));
        std::memset(ScreenArray, 100, ScreenBytes);
        for (int i = 64 * 3; i < 768; i++) GamePalette[i] = uint8_t(i % 61);
        std::memset(MenuPalette + 64 * 3, 63, 192 * 3); // the title picture's, from the menus
    }
    void TearDown() override {
        pcHeadlessReset(); // the script's end would stop the machine in later tests
        UiTest::TearDown();
    }
    void script(const std::string& lines) {
        write("test.script", lines);
        pcHeadlessSetScript((root / "test.script").c_str());
    }
};

TEST_F(GreensomeScreen, DrawnOverTheHoleViewInItsColours) {
    // The first partner of side 0 (by default his partner's, nearer), then done.
    const int t = int(pcMicros() / 1000);
    script(std::to_string(t + 1500) + " click 330 155\n" + std::to_string(t + 3000) +
           " click 315 335\n");
    EXPECT_EQ(chooseGreensomeDrives(group), 1);
    EXPECT_EQ(DriveChoice[0], 0);
    EXPECT_EQ(DriveChoice[1], 1); // the nearer drive by default
    // The view shows round the backdrop, in the view's own colours.
    EXPECT_EQ(at(20, 20), 100);
    EXPECT_EQ(at(300, 110), 40);
    EXPECT_EQ(0, std::memcmp(MenuPalette + 64 * 3, GamePalette + 64 * 3, 192 * 3));
}

} // namespace
