// The sound fixture in mode 100h with the work buffers, a font that draws, and full-screen
// pictures with palettes of their own written to the disc by code.
#pragma once

#include "game/base/buffers.h"
#include "game/graphics/cmp_encode.h"
#include "game/graphics/display.h"
#include "game/graphics/font_tables.h"
#include "game/graphics/palette.h"
#include "game/graphics/text.h"
#include "pc/backend.h"
#include "pc/clock.h"
#include "tests/game/sound/sound_fixture.h"

#include <string>

class UiScreenTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        WriteWindow = ReadWindow = 0xA0000;
        BankFactor = 1;
        setVideoMode(0x100);
        ensureWorkBuffers();
        std::memset(FontImage, 7, FontImageBytes);
    }
    // A 640 x 400 picture of one colour and a palette of all 256 colours on the disc folder
    // `disc` (below the scratch folder).
    void screenFiles(const std::string& disc, const std::string& picture,
                     const std::string& palette, uint8_t colour) {
        std::vector<uint8_t> px(ScreenBytes, colour);
        std::vector<uint8_t> stream = cmpEncode(px.data(), px.size());
        write(disc + "/golf/data/graphics/" + picture, std::string(stream.begin(), stream.end()));
        std::string pal(768, '\0');
        for (int i = 0; i < 768; i++) pal[size_t(i)] = char((i / 3) % 64);
        write(disc + "/golf/data/palettes/" + palette, pal);
    }
    static uint8_t pixel(int x, int y) { return pcDisplay().pixels[y * ScreenWidth + x]; }
    // The hardware palette is all black (faded out).
    static bool black() {
        const uint8_t* dac = pcDisplay().dac;
        for (int i = 0; i < 768; i++)
            if (dac[i]) return false;
        return true;
    }
};
