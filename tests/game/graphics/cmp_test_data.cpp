// Generated pictures: uniform noise, runs of random length, and a 640-wide landscape
// (sky gradient, banded hills with texture, a few trees and a flag).
#include "tests/game/graphics/cmp_test_data.h"

#include "pc/crand.h"

std::vector<uint8_t> makePicture(PictureKind kind, size_t size, unsigned seed) {
    std::vector<uint8_t> p(size);
    crtSrand(seed);
    switch (kind) {
    case PictureKind::Noise:
        for (auto& b : p) b = uint8_t(crtRand() >> 3);
        break;
    case PictureKind::Runs:
        for (size_t i = 0; i < size;) {
            size_t run = size_t(1 + crtRand() % 300);
            uint8_t v = uint8_t(crtRand() % 16);
            for (; run && i < size; run--) p[i++] = v;
        }
        break;
    case PictureKind::Scene:
        for (size_t i = 0; i < size; i++) {
            int x = int(i % 640), y = int(i / 640);
            int horizon = 150 + (x * 7 % 40) / 8 + (x / 40 % 3) * 6;
            int v;
            if (y < horizon) {
                v = 64 + y / 6; // sky
            } else {
                int band = (y - horizon) / 25;
                v = 96 + band * 8 + (crtRand() % 4 == 0 ? crtRand() % 3 : 0); // grass
            }
            int tx = x % 160 - 80, ty = y - 200;
            if (tx * tx + ty * ty < 400) v = 180 + (crtRand() & 1); // tree crowns
            if (x >= 300 && x < 303 && y >= 180 && y < 240) v = 40; // flag pole
            p[i] = uint8_t(v);
        }
        break;
    }
    return p;
}
