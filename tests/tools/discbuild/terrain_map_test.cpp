// The ground index against the plain band scan on every hole's map as the builder cuts it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "game/base/buffers.h"
#include "game/base/bytes.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/ground_index.h"
#include "game/course/hole.h"
#include "tools/discbuild/course_build.h"
#include "tools/discbuild/terrain_map.h"

namespace {

// Cuts the ground map of each hole from the course text, loads it, and puts one list of points to
// queryGround twice: first with the ground index built, then after resetGroundIndex, when the
// plain scan answers. The two answer lists are compared entry by entry. Worker threads only cut
// maps; loading and querying stay on the main thread because they go through the globals Hole,
// GroundMap, GroundQuery and GroundIndex. The points are taken from the loaded map, so probes has
// to follow loadMapBytes.
constexpr int Holes = 19;
constexpr int Builders = 8;   // threads cutting the maps
constexpr int GridStep = 397; // query units between grid points: not a divisor of any cut

struct Probe {
    int32_t x, y;
};

// The cached triangle is kept beside the result, so two runs that agree on the ground but end on
// different triangles still count as a difference.
struct Answer {
    GroundResult r;
    int32_t lastTriangle;
};

// Hole numbers start at 1 and the course's vector at 0. The build is local and the course is only
// read, so several threads can run this at once.
std::vector<uint8_t> holeMap(const Course& course, int hole) {
    HoleBuild b;
    b.number = hole;
    b.text = &course.holes[size_t(hole - 1)];
    b.extents = holeExtents(hole);
    b.terrain.minX = b.extents.minX * 65536.0 / YardUnits;
    b.terrain.maxX = b.extents.maxX * 65536.0 / YardUnits;
    b.terrain.minY = b.extents.minY * 65536.0 / YardUnits;
    b.terrain.maxY = b.extents.maxY * 65536.0 / YardUnits;
    buildTerrain(*b.text, course, &b.terrain);
    return buildGroundMap(b.terrain, b.extents, &b.triangles);
}

// A grid over the map and past its edges, then every triangle's corners, edge midpoints
// and the points across them, where neighbours touch and the first in stored order wins.
std::vector<Probe> probes() {
    // The map bounds are 64 times coarser than query units. The grid starts 300 units outside the
    // low edges, so with a step of 397 the second column is already 97 units inside.
    std::vector<Probe> p;
    const int32_t x0 = Hole.mapMinX * 64 - 300, x1 = Hole.mapMaxX * 64 + 300;
    const int32_t y0 = Hole.mapMinY * 64 - 300, y1 = Hole.mapMaxY * 64 + 300;
    for (int32_t y = y0; y <= y1; y += GridStep)
        for (int32_t x = x0; x <= x1; x += GridStep) p.push_back({x, y});
    const uint8_t* map = GroundMap;
    // The map opens with a 16-bit band count and a table of 32-bit offsets. The table has one
    // entry more than there are bands, the last being the end of the triangles: with 10 bands it
    // lies at 2 + 40 = 42.
    const int32_t bands = readI16(map);
    const int32_t first = readI32(map + 2), last = readI32(map + 2 + 4 * bands);
    for (int32_t off = first; off + GroundTriangleBytes <= last; off += GroundTriangleBytes) {
        int32_t cx[3], cy[3];
        for (int i = 0; i < 3; i++) {
            // Corners lie 6 bytes apart, x at +0 and y at +4, so the third corner's are at 12 and
            // 16. Stored values times 4 are query units.
            cx[i] = readI16(map + off + 6 * i) * 4;
            cy[i] = readI16(map + off + 6 * i + 4) * 4;
        }
        for (int i = 0; i < 3; i++) {
            const int32_t mx = (cx[i] + cx[(i + 1) % 3]) / 2, my = (cy[i] + cy[(i + 1) % 3]) / 2;
            p.push_back({cx[i], cy[i]});
            for (int d = -1; d <= 1; d++) p.push_back({mx + d, my - d});
        }
    }
    return p;
}

// Each probe alone (no cached triangle), then all in a row, the cache carried along.
std::vector<Answer> answers(const std::vector<Probe>& p) {
    std::vector<Answer> a;
    a.reserve(2 * p.size());
    for (const Probe& q : p) {
        resetGroundQuery();
        const GroundResult r = queryGround(q.x, q.y);
        a.push_back({r, GroundQuery.lastTriangle});
    }
    // The second pass must not start from the triangle the first one ended on.
    resetGroundQuery();
    for (const Probe& q : p) {
        const GroundResult r = queryGround(q.x, q.y);
        a.push_back({r, GroundQuery.lastTriangle});
    }
    return a;
}

bool same(const FixedVec& a, const FixedVec& b) {
    return a.x == b.x && a.height == b.height && a.y == b.y && a.w == b.w;
}

} // namespace

TEST(GroundIndex, AnswersAsTheBandScanOnEveryHole) {
    Course course;
    ASSERT_EQ(readCourse(TARNEK_SOURCE_DIR "/course", &course), 0);
    ensureWorkBuffers();
    resetCurrentGolfer(); // no bunker lie override
    std::vector<std::vector<uint8_t>> maps(Holes);
    // Each thread draws a distinct hole number and writes only that slot of a vector already at
    // full size, so the maps need no lock.
    std::atomic<int> next{1};
    std::vector<std::thread> builders;
    for (int w = 0; w < Builders; w++)
        builders.emplace_back([&] {
            for (int h; (h = next++) <= Holes;) maps[size_t(h - 1)] = holeMap(course, h);
        });
    for (std::thread& t : builders) t.join();
    for (int hole = 1; hole <= Holes; hole++) {
        const std::vector<uint8_t>& m = maps[size_t(hole - 1)];
        ASSERT_EQ(loadMapBytes(m.data(), m.size()), HOLE_OK) << hole;
        // Without an index both runs would scan, and the comparison would prove nothing.
        ASSERT_TRUE(GroundIndex.built) << hole;
        const std::vector<Probe> p = probes();
        const std::vector<Answer> indexed = answers(p);
        resetGroundIndex();
        const std::vector<Answer> scanned = answers(p);
        ASSERT_EQ(indexed.size(), scanned.size());
        int wrong = 0, onMap = 0;
        for (size_t i = 0; i < indexed.size(); i++) {
            const GroundResult &a = indexed[i].r, &b = scanned[i].r;
            onMap += a.groundType != GT_OFF_MAP;
            if (a.groundType == b.groundType && a.height == b.height && same(a.normal, b.normal) &&
                same(a.unit, b.unit) && indexed[i].lastTriangle == scanned[i].lastTriangle)
                continue;
            // Every mismatch is counted but only the first five are printed. Entries from p.size()
            // on belong to the second pass, hence the remainder when the point is looked up.
            if (wrong++ < 5)
                ADD_FAILURE() << "hole " << hole << " at " << p[i % p.size()].x << ","
                              << p[i % p.size()].y << (i < p.size() ? " alone" : " in a row")
                              << ": type " << a.groundType << "/" << b.groundType << " height "
                              << a.height << "/" << b.height << " triangle "
                              << indexed[i].lastTriangle << "/" << scanned[i].lastTriangle;
        }
        EXPECT_EQ(wrong, 0) << "hole " << hole << " of " << indexed.size();
        EXPECT_GT(onMap, int(indexed.size() / 2)) << hole; // the probes cover the map
    }
}
