// Contact sheets: every view of a hole small, its zoom map, and a plan of its cameras.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/base/disc_layout.h"
#include "game/course/ground.h"
#include "pc/png.h"
#include "tools/discbuild/course_build.h"
#include "tools/discbuild/ui_palette.h"

// Draws one PNG that shows a whole built hole. The thumbnails held in the HoleBuild fill a grid of
// eight columns, and below it the zoom map is stretched into a plan on which every camera is a dot
// with a short line towards its target. All drawing goes through one clipping pixel writer into a
// single RGB buffer, ground first and marks after, so the cameras stay visible on the plan.
int writeContactSheet(const HoleBuild& b, const std::string& path) {
    const int views = int(b.cams.eyes.size());
    const int cols = 8, rows = (views + cols - 1) / cols;
    // The plan keeps the zoom map's proportions but is at least 200 rows high: a map of 200 by 360
    // gives 640 by 1152.
    const int planW = 640,
              planH = std::max(200, int(640.0 * b.zoomHeight / std::max(1, b.zoomWidth)));
    const int W = cols * 162 + 2, H = rows * 102 + 2 + planH + 4;
    std::vector<uint8_t> rgb(size_t(W) * H * 3, 24);
    // Clips to the sheet, so a mark that runs past an edge is dropped instead of written outside
    // rgb.
    auto put = [&](int x, int y, int r, int g, int bl) {
        if (x < 0 || y < 0 || x >= W || y >= H) return;
        uint8_t* p = &rgb[(size_t(y) * W + x) * 3];
        p[0] = uint8_t(r), p[1] = uint8_t(g), p[2] = uint8_t(bl);
    };
    for (int v = 0; v < views; v++) {
        const std::vector<uint8_t>& t = b.thumbs[size_t(v)];
        if (t.empty()) continue;
        const int ox = 2 + (v % cols) * 162, oy = 2 + (v / cols) * 102;
        for (int y = 0; y < 100; y++)
            for (int x = 0; x < 160; x++) {
                const uint8_t* s = &t[(size_t(y) * 160 + x) * 3];
                put(ox + x, oy + y, s[0], s[1], s[2]);
            }
        // Green cameras marked by a yellow corner.
        if (v >= b.cams.firstGreen)
            for (int k = 0; k < 6; k++) put(ox + k, oy, 255, 220, 0), put(ox, oy + k, 255, 220, 0);
    }
    // The zoom map in the interface palette, scaled to the plan, and the cameras on it.
    const Palette pal = interfacePalette();
    const int py0 = rows * 102 + 4;
    for (int y = 0; y < planH; y++)
        for (int x = 0; x < planW; x++) {
            const int mx = x * b.zoomWidth / planW, my = y * b.zoomHeight / planH;
            const uint8_t c = b.zoomPixels[size_t(my) * b.zoomWidth + mx];
            // Palette values of six bits become eight bits here, 63 giving 252.
            put(x, py0 + y, pal[c * 3] * 4, pal[c * 3 + 1] * 4, pal[c * 3 + 2] * 4);
        }
    const double spanX = b.extents.maxX - b.extents.minX + 1,
                 spanY = b.extents.maxY - b.extents.minY + 1;
    // World points are 65,536 times finer than the extents, so they are divided down first. The +
    // 1 in the spans counts both end units.
    auto planOf = [&](const WorldPoint& p, double* x, double* y) {
        *x = (p.x / 65536.0 - b.extents.minX) * planW / spanX;
        *y = py0 + (p.y / 65536.0 - b.extents.minY) * planH / spanY;
    };
    for (int v = 0; v < views; v++) {
        double ex, ey, tx, ty;
        planOf(b.cams.eyes[size_t(v)], &ex, &ey);
        planOf(b.cams.targets[size_t(v)], &tx, &ty);
        // The lower limit on l avoids a division by zero when eye and target fall on the same plan
        // point.
        const double dx = tx - ex, dy = ty - ey, l = std::max(1e-6, std::hypot(dx, dy));
        const bool green = v >= b.cams.firstGreen;
        for (int k = 0; k < 12; k++)
            put(int(ex + dx / l * k), int(ey + dy / l * k), green ? 255 : 255, green ? 220 : 255,
                green ? 0 : 255);
        for (int j = -1; j <= 1; j++)
            for (int i = -1; i <= 1; i++)
                put(int(ex) + i, int(ey) + j, v < 3 ? 255 : 40, v < 3 ? 60 : 40, v < 3 ? 60 : 200);
    }
    // Beside the plan: the last fly-over frame.
    if (!b.flyFrames.empty() && !b.flyFrames[0].empty() && W > planW + 230) {
        const Palette game = gamePalette();
        for (int y = 0; y < FlybyFrameH; y++)
            for (int x = 0; x < FlybyFrameW; x++) {
                const uint8_t c = b.flyFrames[0][size_t(y) * FlybyFrameW + x];
                put(planW + 8 + x, py0 + y, game[c * 3] * 4, game[c * 3 + 1] * 4,
                    game[c * 3 + 2] * 4);
            }
    }
    return pcWriteRgbPng(path.c_str(), rgb.data(), W, H);
}
