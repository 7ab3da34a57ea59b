// A headless machine in mode 100h, fonts filled with known patterns, display helpers.
#pragma once

#include "game/base/buffers.h"
#include "game/base/config.h"
#include "game/graphics/display.h"
#include "game/graphics/font_tables.h"
#include "game/graphics/text.h"
#include "pc/backend.h"
#include "pc/machine.h"
#include "tests/support/machine_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

// Pixel of a large-font cell in the test font: every pixel of the 16 x 16 cell is set
// except a diagonal pattern of zeros, so that drawing too many columns or lines shows.
inline uint8_t largeFontPixel(int cell, int column, int line) {
    return (column + line) % 5 == 0 ? 0 : uint8_t(100 + cell);
}
inline uint8_t smallFontPixel(int cell, int column, int line) {
    return (column + 2 * line) % 3 == 0 ? 0 : uint8_t(50 + cell);
}
inline uint8_t accentPixel(int glyph, int column, int line) {
    return (2 * column + line) % 7 == 0 ? 0 : uint8_t(200 + glyph);
}

// The tests share one machine, so SetUp puts back the windows, the video mode and the font
// patterns that an earlier test may have changed. The helpers read the display's pixels directly,
// not through the banked window.
class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Static, so the machine starts once per process however many tests run.
        static bool started = false;
        if (!started) {
            startMachine();
            started = true;
        }
        resetConfig();
        WriteWindow = ReadWindow = 0xA0000;
        BankFactor = 1;
        setVideoMode(0x100);
        ensureWorkBuffers();
        for (int cell = 0; cell < LargeFontCells; cell++) {
            // Cells 0 to 39 fill the first 16 lines of the image and the rest start again below
            // them: cell 41 has its corner at (16, 16).
            int x0 = cell < 40 ? cell * 16 : (cell - 40) * 16, y0 = cell < 40 ? 0 : 16;
            for (int line = 0; line < 16; line++)
                for (int column = 0; column < 16; column++)
                    FontImage[(y0 + line) * LargeFontImageWidth + x0 + column] =
                        largeFontPixel(cell, column, line);
        }
        for (int k = 0; k < AccentGlyphs; k++)
            for (int line = 0; line < 16; line++)
                for (int column = 0; column < 16; column++)
                    AccentImages[k * 256 + line * 16 + column] = accentPixel(k, column, line);
        uint8_t* small = smallFontImage();
        for (int cell = 0; cell < SmallFontCells; cell++)
            for (int line = 0; line < 8; line++)
                for (int column = 0; column < 8; column++)
                    small[line * SmallFontImageWidth + cell * 8 + column] =
                        smallFontPixel(cell, column, line);
    }
    void TearDown() override { resetConfig(); }

    static uint8_t pixel(int x, int y) { return pcDisplay().pixels[y * ScreenWidth + x]; }
    // A copy, so it keeps its pixels while later drawing changes the display.
    static std::vector<uint8_t> frame() {
        const uint8_t* p = pcDisplay().pixels;
        return std::vector<uint8_t>(p, p + ScreenBytes);
    }
    static void fillDisplay(uint8_t colour) {
        std::vector<uint8_t> picture(ScreenBytes, colour);
        showScreen(picture.data());
    }
    // Display positions that differ between two frames.
    static int changedOutside(const std::vector<uint8_t>& before, int x, int y, int w, int h) {
        std::vector<uint8_t> now = frame();
        int count = 0;
        for (int i = 0; i < ScreenBytes; i++) {
            int px = i % ScreenWidth, py = i / ScreenWidth;
            // The rectangle may hang over the display's edge: x = -15 with w = 44 covers columns 0
            // to 28, and a pixel wrapped round to the far edge still counts as outside.
            bool inside = px >= x && px < x + w && py >= y && py < y + h;
            if (!inside && now[size_t(i)] != before[size_t(i)]) count++;
        }
        return count;
    }
};
