// icons: the program's icon, a flag on a green under the sky, as PNGs of the desktop's sizes.
// Usage: icons DIR  (writes DIR/SIZExSIZE/apps/tarnek.png)
#include "pc/png.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
// A cell of this grid is one pixel of the 256 icon; the smaller icons average square blocks of
// cells.
constexpr int Grid = 256; // the picture is drawn on this grid, then averaged down
constexpr int Channels = 3;

struct Rgb {
    int r, g, b;
};

constexpr Rgb SkyTop = {70, 130, 210}, SkyLow = {170, 210, 245};
constexpr Rgb Green = {60, 160, 60}, GreenDark = {40, 120, 45}, Hole = {20, 30, 20};
constexpr Rgb Pole = {235, 235, 225}, Flag = {215, 40, 40}, Ball = {250, 250, 250};
// Grid coordinates, with y growing downward, so PoleTop is smaller than PoleBottom.
constexpr int Horizon = 150, PoleX = 150, PoleTop = 40, PoleBottom = 190, PoleHalf = 4;
constexpr int FlagRight = 230, FlagBottom = 100, BallX = 84, BallY = 200, BallRadius = 22;

// The ellipse equation multiplied out to avoid division; points on the edge count as inside. For
// the ground ellipse dy * dy * rx * rx reaches 296 * 296 * 256 * 256, about 5.7 billion, so the
// products need more than 32 bits.
static bool inEllipse(int x, int y, int cx, int cy, int rx, int ry) {
    const long dx = x - cx, dy = y - cy;
    return dx * dx * ry * ry + dy * dy * rx * rx <= long(rx) * rx * ry * ry;
}

// The first shape that matches wins, so the order of the tests is the layering: the pole covers
// the hole, the ball and hole cover the ground, and the sky is what remains.
static Rgb pixel(int x, int y) {
    if (x >= PoleX - PoleHalf && x < PoleX + PoleHalf && y >= PoleTop && y < PoleBottom)
        return Pole;
    // the flag: a triangle from the pole's top to the right
    if (x >= PoleX + PoleHalf && y >= PoleTop) {
        // The flag narrows by half of this from above and from below. At x = 190 it is 40 * 60 /
        // 80 = 30, which leaves y 55 to 85.
        const int across = (x - PoleX) * (FlagBottom - PoleTop) / (FlagRight - PoleX);
        const int mid = (PoleTop + FlagBottom) / 2;
        if (x < FlagRight && y < FlagBottom && y - PoleTop >= across / 2 &&
            FlagBottom - y >= across / 2 && y <= mid + (FlagBottom - PoleTop) / 2)
            return Flag;
    }
    if (inEllipse(x, y, BallX, BallY, BallRadius, BallRadius)) return Ball;
    if (inEllipse(x, y, PoleX, PoleBottom, 16, 6)) return Hole;
    // The centre lies 40 below the picture, so only the cap shows: its top is 296 - 146 = 150, the
    // Horizon, at x = 128, and it falls to 170 at the left edge.
    if (inEllipse(x, y, Grid / 2, Grid + 40, Grid, Grid - Horizon + 40))
        return y > Grid - 40 ? GreenDark : Green;
    const int t = y * 256 / Grid;
    return {SkyTop.r + (SkyLow.r - SkyTop.r) * t / 256, SkyTop.g + (SkyLow.g - SkyTop.g) * t / 256,
            SkyTop.b + (SkyLow.b - SkyTop.b) * t / 256};
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icons DIR\n");
        return 2;
    }
    std::vector<Rgb> grid(size_t(Grid) * Grid);
    for (int y = 0; y < Grid; y++)
        for (int x = 0; x < Grid; x++) grid[size_t(y) * Grid + size_t(x)] = pixel(x, y);
    for (int size : IconSizes) {
        const int step = Grid / size;
        std::vector<uint8_t> rgb(size_t(size) * size * Channels);
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++) {
                int r = 0, g = 0, b = 0;
                for (int sy = 0; sy < step; sy++)
                    for (int sx = 0; sx < step; sx++) {
                        // The largest block is 16 by 16, so a sum stays within 256 * 255 and fits
                        // an int easily.
                        const Rgb& c = grid[size_t(y * step + sy) * Grid + size_t(x * step + sx)];
                        r += c.r, g += c.g, b += c.b;
                    }
                uint8_t* p = &rgb[(size_t(y) * size + size_t(x)) * Channels];
                const int n = step * step;
                p[0] = uint8_t(r / n), p[1] = uint8_t(g / n), p[2] = uint8_t(b / n);
            }
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const fs::path dir = fs::path(argv[1]) / name / "apps";
        // With an error code a failed directory ends in the message below instead of an exception.
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec || pcWriteRgbPng((dir / "tarnek.png").c_str(), rgb.data(), size, size) != 0) {
            std::fprintf(stderr, "icons: cannot write %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
