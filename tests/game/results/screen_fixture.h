// The results' screens on a headless machine: a game folder as drive C with menu pictures
// written by code (every button face and slot in its colour), and a script of clicks.
#pragma once

#include "game/base/config.h"
#include "game/graphics/cmp_encode.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "game/results/format_state.h"
#include "game/results/results_areas.h"
#include "game/results/side_scores.h"
#include "game/roster/roster.h"
#include "pc/dosfile.h"
#include "pc/internal.h"
#include "tests/game/ui/ui_fixture.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

class ScreenTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        detectInput();
        dosMapDrive(2, root.c_str());
        dosSetDrive(2);
        DriveString[0] = 0;
        initRoster();
        resetFormatState();
        resetSideScores();
        for (int i = 0; i < ResultsMenuScreenCount; i++) writeBackdrop(*ResultsMenuScreens[i]);
        for (const char* pal : {"leader.pal", "menu.pal"}) {
            std::vector<uint8_t> p(768);
            for (int i = 0; i < 768; i++) p[size_t(i)] = uint8_t(i % 64);
            put("golf/data/menus/" + std::string(pal), p);
        }
        std::vector<uint8_t> font(SmallFontImageBytes, 0);
        put("golf/data/graphics/smfont.cmp", cmpEncode(font.data(), font.size()));
        std::vector<uint8_t> cup(256000 + 576, 90); // the picture, then colours 64..255
        for (int i = 0; i < 576; i++) cup[size_t(256000 + i)] = uint8_t(i % 64);
        put("golf/data/menus/pccup.cmp", cmpEncode(cup.data(), cup.size()));
        std::memset(GamePalette, 20, sizeof GamePalette);
    }
    void put(const std::string& rel, const std::vector<uint8_t>& bytes) {
        std::filesystem::path p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        FILE* f = std::fopen(p.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    // Colour 70 everywhere, the areas in their faces (fields in their background).
    void writeBackdrop(const MenuScreen& s) {
        std::vector<uint8_t> pic(256000, 70);
        for (int i = 0; i < s.count; i++) {
            const MenuArea& a = s.areas[i];
            const AreaLabel& l = s.labels[i];
            uint8_t c = l.look == LOOK_SLOT ? 38 : l.look == LOOK_FIELD ? l.background : 41;
            for (int y = a.y; y < a.y + a.height; y++)
                for (int x = a.x; x < a.x + a.width; x++) pic[size_t(y * 640 + x)] = c;
        }
        put("golf/data/menus/" + std::string(s.backdrop), cmpEncode(pic.data(), pic.size()));
    }
    // The clicks, each `gap` ms after the one before, the first at `start`.
    void clicks(std::vector<std::pair<int, int>> points, int start = 1500, int gap = 1200) {
        std::string text;
        int t = int(pcMicros() / 1000) + start; // after what ran before
        for (auto [x, y] : points) {
            text +=
                std::to_string(t) + " click " + std::to_string(x) + " " + std::to_string(y) + "\n";
            t += gap;
        }
        std::filesystem::path p = root / "test.script";
        FILE* f = std::fopen(p.c_str(), "w");
        std::fputs(text.c_str(), f);
        std::fclose(f);
        pcHeadlessSetScript(p.c_str());
    }
    static std::pair<int, int> centre(const MenuArea& a) {
        return {a.x + a.width / 2, a.y + a.height / 2};
    }
};
