/*
 * Builds a ground map file in memory: the bounds, a band count, a table of offsets and the
 * triangles sorted into bands by y. Each triangle is first turned to the winding the query
 * expects, then halved until its normal fits, and the pieces are written into every band they
 * touch. Offsets count from the band count, just after the 8 bytes of bounds, which is where
 * loadMapFile starts filling GroundMap.
 */
#include "game/course/course_write.h"

#include "game/course/ground.h"

static void put16(std::vector<uint8_t>& out, int32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(uint32_t(v) >> 8));
}
// Writes over bytes that are already there, low byte first, so the caller must have made room for
// four bytes at that place.
static void put32At(std::vector<uint8_t>& out, size_t at, int32_t v) {
    for (int i = 0; i < 4; i++) out[at + i] = uint8_t(uint32_t(v) >> (8 * i));
}

// The bounds are in units of 64 of yq. With bounds 0 and 100 and 10 bands, yq 3,200 is 50 units
// and falls in band 5. The upper edge, 6,400, would give band 10 and is held to 9; values outside
// the bounds go to the first or last band.
int32_t mapBandOf(int32_t yq, int16_t minY, int16_t maxY, int bands) {
    const int32_t lo = minY * 64, hi = maxY * 64;
    if (yq < lo) yq = lo;
    if (yq > hi) yq = hi;
    const int32_t span = maxY - minY;
    int32_t k = span > 0 ? (yq - lo) / 64 * bands / span : 0;
    if (k > bands - 1) k = bands - 1;
    return k;
}

// Corners turned so that the query's three edge tests are non-negative inside.
static MapTriangle wound(MapTriangle t) {
    // Differences of these scaled coordinates can take 18 bits, so their products need more than
    // 32.
    const int64_t x0 = t.x[0] * 4, y0 = t.y[0] * 4, x1 = t.x[1] * 4, y1 = t.y[1] * 4;
    const int64_t x2 = t.x[2] * 4, y2 = t.y[2] * 4;
    const int64_t e1 = (y0 - y1) * (x0 - x2) - (y0 - y2) * (x0 - x1);
    // Corners (0,0), (1,0), (0,1) give e1 = -16 and are turned. Swapping corners 1 and 2 must take
    // the height along with x and y.
    if (e1 < 0) {
        std::swap(t.x[1], t.x[2]);
        std::swap(t.h[1], t.h[2]);
        std::swap(t.y[1], t.y[2]);
    }
    return t;
}

// The query scales a triangle's normal by 65,536 / (|nx| + |nh| + |ny|) in integers, so a
// triangle whose sum is above 65,536 would have no normal: such triangles are halved
// across their longest edge until they fit.
static int64_t normalSum(const MapTriangle& t) {
    int64_t x[3], h[3], y[3];
    for (int c = 0; c < 3; c++) x[c] = t.x[c] * 4, h[c] = t.h[c], y[c] = t.y[c] * 4;
    int64_t nx = ((h[0] - h[1]) * (y[1] - y[2]) - (y[0] - y[1]) * (h[1] - h[2])) / 512;
    int64_t nh = ((y[0] - y[1]) * (x[1] - x[2]) - (x[0] - x[1]) * (y[1] - y[2])) / 512;
    int64_t ny = ((x[0] - x[1]) * (h[1] - h[2]) - (h[0] - h[1]) * (x[1] - x[2])) / 512;
    return (nx < 0 ? -nx : nx) + (nh < 0 ? -nh : nh) + (ny < 0 ? -ny : ny);
}

static void splitToFit(const MapTriangle& t, std::vector<MapTriangle>& out, int depth) {
    // The depth limit ends the halving whatever the sum. A level triangle with two legs of 2,048
    // at a right angle has a sum of 131,072; one halving gives two pieces of 65,536, which just
    // fit.
    if (depth > 24 || normalSum(t) <= 65536) {
        out.push_back(t);
        return;
    }
    int longest = 0;
    int64_t best = -1;
    for (int e = 0; e < 3; e++) {
        int a = e, b = (e + 1) % 3;
        int64_t dx = t.x[a] - t.x[b], dy = t.y[a] - t.y[b];
        if (dx * dx + dy * dy > best) best = dx * dx + dy * dy, longest = e;
    }
    // Each half puts the midpoint in place of one end of the longest edge and keeps the corner
    // order, so the winding set by wound still holds. Both halves use the same rounded midpoint
    // and meet without a gap.
    const int a = longest, b = (longest + 1) % 3, c = (longest + 2) % 3;
    const int16_t mx = int16_t((t.x[a] + t.x[b]) / 2), my = int16_t((t.y[a] + t.y[b]) / 2);
    const int16_t mh = int16_t((t.h[a] + t.h[b]) / 2);
    MapTriangle first = t, second = t;
    first.x[b] = mx, first.y[b] = my, first.h[b] = mh;
    second.x[a] = mx, second.y[a] = my, second.h[a] = mh;
    (void)c;
    splitToFit(first, out, depth + 1);
    splitToFit(second, out, depth + 1);
}

std::vector<uint8_t> writeGroundMap(int16_t minX, int16_t maxX, int16_t minY, int16_t maxY,
                                    int bands, const MapTriangle* triangles, size_t count) {
    if (bands < 1) bands = 1;
    std::vector<MapTriangle> pieces;
    for (size_t i = 0; i < count; i++) splitToFit(wound(triangles[i]), pieces, 0);
    triangles = pieces.data();
    count = pieces.size();
    std::vector<uint8_t> out;
    put16(out, minX);
    put16(out, maxX);
    put16(out, minY);
    put16(out, maxY);
    const size_t body = out.size();
    put16(out, bands);
    const size_t table = out.size();
    // One entry more than there are bands: band k runs from entry k to entry k + 1, and the last
    // entry closes the last band. With 4 bands the table takes 20 bytes, so band 0 starts at
    // offset 22.
    out.resize(table + 4 * size_t(bands + 1));
    for (int k = 0; k < bands; k++) {
        put32At(out, table + 4 * size_t(k), int32_t(out.size() - body));
        for (size_t i = 0; i < count; i++) {
            const MapTriangle& t = triangles[i];
            int32_t lo = t.y[0] * 4, hi = lo;
            for (int c = 1; c < 3; c++) {
                lo = std::min<int32_t>(lo, t.y[c] * 4);
                hi = std::max<int32_t>(hi, t.y[c] * 4);
            }
            // A triangle is written once in each band from that of its lowest corner to that of
            // its highest, so a query need look in one band only.
            if (mapBandOf(lo, minY, maxY, bands) > k || mapBandOf(hi, minY, maxY, bands) < k)
                continue;
            // A record is 19 bytes: three corners of x, height and y at two bytes each, then the
            // type.
            for (int c = 0; c < 3; c++) {
                put16(out, t.x[c]);
                put16(out, t.h[c]);
                put16(out, t.y[c]);
            }
            out.push_back(t.type);
        }
    }
    put32At(out, table + 4 * size_t(bands), int32_t(out.size() - body));
    return out;
}
