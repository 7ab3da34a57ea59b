/*
 * Turns a finished HoleTerrain into the hole's ground map. buildGroundMap lays large square cells
 * over the map's extents, and Cutter quarters a cell again and again until the ground in it is of
 * one kind and nearly flat, or a size limit is met; what remains becomes two triangles.
 * writeGroundMap then turns the triangles into the map's bytes. If the result is too big, the
 * whole cut is redone from nothing with larger limits.
 */
#include "tools/discbuild/terrain_map.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/course/course_write.h"
#include "game/course/ground.h"

namespace {

// Yards per corner unit, which is 4096 world units: 48 units are about 1.04 yards.
constexpr double CornerUnitYards = 4096.0 / 189410.0;

// Stripes of one kind of ground count as one ground where the map decides how fine to cut.
uint8_t kindOf(uint8_t g) {
    if (g == GT_FAIRWAY2) return GT_FAIRWAY1;
    if (g == GT_TEE2) return GT_TEE1;
    // Ground beyond the model counts as out of bounds, so the two meeting is not cut finely as a
    // change of ground.
    if (g == GroundFar) return GT_OUT_OF_BOUNDS;
    return g;
}

// How fine the map is cut along the edges of a ground: 0 finest (greens, bunkers, water,
// tees), 1 fairways and paths, 2 the rest.
int tierOf(uint8_t g) {
    // Expects a value already through kindOf: the second stripe codes would fall to tier 2.
    if (g == GT_GREEN || g == GT_OUTERGREEN || g == GT_BUNKER1 || g == GT_WATER || g == GT_TEE1)
        return 0;
    if (g == GT_FAIRWAY1 || g == GT_PATH || g == GT_WATERSIDE) return 1;
    return 2;
}

struct Cutter {
    const HoleTerrain* t;
    std::vector<MapTriangle> out;
    int minSize[3];
    double yards(int c) const { return c * CornerUnitYards; }
    int16_t heightDu(int cx, int cy) const {
        const double h = terrainHeight(*t, yards(cx), yards(cy));
        // Heights are stored in steps of 1024 world units, about 185 to the yard, which lets 16
        // bits reach some 177 yards up or down.
        return int16_t(std::lround(h * 189410.0 / 1024.0));
    }
    void leaf(int x, int y, int size) {
        const int16_t x0 = int16_t(x), x1 = int16_t(x + size), y0 = int16_t(y),
                      y1 = int16_t(y + size);
        const int16_t h00 = heightDu(x, y), h10 = heightDu(x + size, y),
                      h01 = heightDu(x, y + size), h11 = heightDu(x + size, y + size);
        // Types by majority of samples inside each half.
        int votesA[256] = {}, votesB[256] = {};
        const int n = 6;
        for (int j = 0; j < n; j++)
            for (int i = 0; i < n; i++) {
                const double fx = (i + 0.5) / n, fy = (j + 0.5) / n;
                const uint8_t g =
                    classifyPoint(*t, yards(x) + fx * yards(size), yards(y) + fy * yards(size));
                (fx + fy <= 1 ? votesA : votesB)[g]++;
            }
        // The kind with most samples, then its stripe with most.
        auto pick = [](const int* v) {
            int kinds[256] = {};
            // Stripes are pooled before the vote: 5 and 4 samples of the two fairway stripes beat
            // 6 of rough, and the larger stripe then names the triangle. A tie between kinds keeps
            // the lower code.
            for (int g = 0; g < 256; g++) kinds[kindOf(uint8_t(g))] += v[g];
            int best = 0;
            for (int g = 1; g < 256; g++)
                if (kinds[g] > kinds[best]) best = g;
            if (best == GT_FAIRWAY1 && v[GT_FAIRWAY2] > v[GT_FAIRWAY1]) best = GT_FAIRWAY2;
            if (best == GT_TEE1 && v[GT_TEE2] > v[GT_TEE1]) best = GT_TEE2;
            return uint8_t(best);
        };
        out.push_back({{x0, x1, x0}, {h00, h10, h01}, {y0, y0, y1}, pick(votesA)});
        out.push_back({{x1, x1, x0}, {h10, h11, h01}, {y0, y1, y1}, pick(votesB)});
    }
    void cell(int x, int y, int size) {
        const int n = 5;
        uint8_t first = 0;
        bool mixed = false;
        int tier = 2;
        double maxDev = 0;
        const double h00 = terrainHeight(*t, yards(x), yards(y)),
                     h10 = terrainHeight(*t, yards(x + size), yards(y));
        const double h01 = terrainHeight(*t, yards(x), yards(y + size)),
                     h11 = terrainHeight(*t, yards(x + size), yards(y + size));
        for (int j = 0; j <= n; j++)
            for (int i = 0; i <= n; i++) {
                const double fx = double(i) / n, fy = double(j) / n;
                const double px = yards(x) + fx * yards(size), py = yards(y) + fy * yards(size);
                const uint8_t g = kindOf(terrainType(*t, px, py));
                if (i == 0 && j == 0)
                    first = g;
                else if (g != first)
                    mixed = true;
                tier = std::min(tier, tierOf(g));
                // The height the leaf would give here, using leaf's own diagonal split, so maxDev
                // measures the error of not cutting.
                const double plane = fx + fy <= 1
                                         ? h00 + (h10 - h00) * fx + (h01 - h00) * fy
                                         : h11 + (h01 - h11) * (1 - fx) + (h10 - h11) * (1 - fy);
                maxDev = std::max(maxDev, std::fabs(terrainHeight(*t, px, py) - plane));
            }
        // Cut finer where the ground types change, and wherever the ground bends (banks, lips).
        if ((mixed && size > minSize[tier]) || (maxDev > 0.25 && size > minSize[0])) {
            const int h = size / 2;
            cell(x, y, h);
            cell(x + h, y, h);
            cell(x, y + h, h);
            cell(x + h, y + h, h);
            return;
        }
        leaf(x, y, size);
    }
};

} // namespace

std::vector<uint8_t> buildGroundMap(const HoleTerrain& t, const MapExtents& e, int* triangles) {
    const int x0 = e.minX * 16, x1 = e.maxX * 16, y0 = e.minY * 16, y1 = e.maxY * 16;
    const double spanYards = (e.maxY - e.minY) * 65536.0 / 189410.0;
    const int bands = std::max(1, int(spanYards / 14));
    for (int attempt = 0;; attempt++) {
        Cutter c;
        c.t = &t;
        // The limits double in turn: over six attempts the finest is 48, 48, 96, 96, 192, 192 and
        // the fairway one 192, 384, 384, 768, 768, 1536. They are the root size halved or doubled,
        // so they match the sizes cell can reach.
        c.minSize[0] = 48 << (attempt / 2);
        c.minSize[1] = 192 << ((attempt + 1) / 2);
        c.minSize[2] = 384 << ((attempt + 1) / 2);
        const int root = 768;
        for (int y = y0; y < y1; y += root)
            for (int x = x0; x < x1; x += root) {
                c.cell(x, y, root); // cells may reach past the far edges
            }
        std::vector<uint8_t> map =
            writeGroundMap(e.minX, e.maxX, e.minY, e.maxY, bands, c.out.data(), c.out.size());
        *triangles = int(c.out.size());
        if (attempt)
            std::fprintf(stderr, "discbuild: hole %d: map cut coarser (%d) to fit\n", t.number,
                         attempt);
        // The 8 bytes taken off do not count against the limit. The sixth cut is returned whatever
        // its size.
        if (map.size() - 8 <= size_t(160000) || attempt >= 5) return map;
    }
}
