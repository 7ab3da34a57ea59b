/*
 * Turns the loaded map into a grid that leads a point to a short list of decoded triangles.
 * buildGroundIndex decodes the bands into GroundFacets, cuts y into rows that stay inside one
 * band, then fills the cells, widening the columns until the tables hold them. Queries go through
 * groundCell and facetHolds, and the unindexed scan uses the same decodeFacet and facetHolds. The
 * tables are static and reused, so buildGroundIndex must run again after the map's bytes change:
 * groundIndexMatches does not look at the bytes themselves.
 */
#include "game/course/ground_index.h"

#include <cstdint>
#include <cstring>

#include "game/base/buffers.h"
#include "game/base/bytes.h"
#include "game/course/golfer_link.h"
#include "game/course/hole.h"

namespace {

constexpr int32_t QueryPerMapUnit = 64;
constexpr int32_t MapUnitShift = 6; // query units to map units
constexpr int32_t QueryPerCorner = 4;
constexpr int32_t PlaneOne = 8192; // the plane's 13-bit fixed point
constexpr int32_t NormalScale = 512;
constexpr int32_t FirstColumnShift = 9; // cells of 512 query units, doubled until they fit
constexpr int32_t RowUnits = 8;         // map units a row spans at most
// Facet numbers go into 16-bit entries, so this must not exceed 65,536.
constexpr int32_t MaxFacets = 16384;
constexpr int32_t MaxCells = 65536;
constexpr int32_t MaxEntries = 262144;
constexpr int32_t MaxUnits = 65536; // rows of the y span in map units

struct IndexTables {
    int32_t bandFirst[MaxFacets + 1]; // per band, its first facet (built bands only)
    uint16_t rowOfUnit[MaxUnits];
    int32_t rowBand[MaxUnits];
    int32_t rowTop[MaxUnits]; // first query unit of y the row covers
    int32_t cellStart[MaxCells + 1];
    uint16_t entries[MaxEntries];
};
IndexTables Tables;
int32_t ColumnShift = FirstColumnShift;

int32_t min3(int32_t a, int32_t b, int32_t c) {
    int32_t m = a < b ? a : b;
    return m < c ? m : c;
}
int32_t max3(int32_t a, int32_t b, int32_t c) {
    int32_t m = a > b ? a : b;
    return m > c ? m : c;
}

struct Corner {
    int32_t x, h, y;
};

// The base, far and top corners of the plane: base and far are the pair furthest apart in y.
void planeCorners(const Corner* c, int* b, int* f, int* t) {
    int32_t d01 = iabs(wrapSub(c[0].y, c[1].y));
    int32_t d12 = iabs(wrapSub(c[1].y, c[2].y));
    int32_t d20 = iabs(wrapSub(c[2].y, c[0].y));
    // Ties fall through to the later cases: y values 0, 0, 4 give distances 0, 4, 4, so base is
    // corner 1, far corner 2 and top corner 0. Each case takes the lower of the pair as base,
    // which keeps dyFar from going negative.
    if (d01 < d20 && d12 < d20) {
        if (c[2].y > c[0].y)
            *b = 0, *f = 2;
        else
            *b = 2, *f = 0;
        *t = 1;
    } else if (d01 < d12) {
        if (c[1].y <= c[2].y)
            *b = 1, *f = 2;
        else
            *b = 2, *f = 1;
        *t = 0;
    } else {
        if (c[0].y > c[1].y)
            *b = 1, *f = 0;
        else
            *b = 0, *f = 1;
        *t = 2;
    }
}

} // namespace

GroundIndexState GroundIndex = {};
GroundFacet GroundFacets[MaxFacets];

void resetGroundIndex() {
    GroundIndex = {};
    GroundIndex.lastFacet = -1;
}

bool decodeFacet(const uint8_t* tri, int32_t offset, GroundFacet* f) {
    Corner c[3];
    for (int i = 0; i < 3; i++) {
        c[i].x = readI16(tri + 6 * i) * QueryPerCorner;
        c[i].h = readI16(tri + 6 * i + 2);
        c[i].y = readI16(tri + 6 * i + 4) * QueryPerCorner;
    }
    int b, fa, t;
    planeCorners(c, &b, &fa, &t);
    const Corner& B = c[b];
    const Corner& F = c[fa];
    const Corner& T = c[t];
    auto m = wrapMul;
    auto d = wrapSub;
    f->dyFar = d(F.y, B.y);
    // Base and far are the widest pair in y, so 0 means that all three corners share one y and
    // enclose no area.
    if (f->dyFar == 0) return false;
    f->dxFar = d(F.x, B.x);
    f->dhFar = d(F.h, B.h);
    f->dyTop = d(T.y, B.y);
    f->dhTop = d(T.h, B.h);
    // The x distance from the base-far edge to the top corner, at the top corner's y; 0 leaves no
    // width to interpolate across.
    f->den = d(d(T.x, B.x), wrapDiv(m(f->dyTop, f->dxFar), f->dyFar));
    if (f->den == 0) return false;
    f->byDyFar = fixedDivisor(f->dyFar);
    f->byDen = fixedDivisor(f->den);
    f->baseX = B.x, f->baseY = B.y, f->baseH = B.h;
    f->minX = min3(c[0].x, c[1].x, c[2].x);
    f->maxX = max3(c[0].x, c[1].x, c[2].x);
    f->minY = min3(c[0].y, c[1].y, c[2].y);
    f->maxY = max3(c[0].y, c[1].y, c[2].y);
    // Edge i runs from corner i to the next: (yi - yn)(xi - x) - (yi - y)(xi - xn).
    for (int i = 0; i < 3; i++) {
        // In query units, corners (0,0), (0,4), (4,0) give 4x, 16 - 4x - 4y and 4y, none negative
        // inside. The opposite winding flips the signs, so no interior point would hit.
        const Corner& p = c[i];
        const Corner& n = c[(i + 1) % 3];
        f->edgeA[i] = d(p.y, n.y);
        f->edgeB[i] = d(p.x, n.x);
        f->edgeC[i] = d(m(f->edgeA[i], p.x), m(f->edgeB[i], p.y));
    }
    // Cross product of two edges, scaled down and then brought to a component sum near FixedOne. A
    // level triangle with legs of 64 query units has nh = 4096 / 512 = 8, so k is FixedOne / 8 and
    // the height component comes back to FixedOne.
    const int32_t nx =
        d(m(d(c[0].h, c[1].h), d(c[1].y, c[2].y)), m(d(c[0].y, c[1].y), d(c[1].h, c[2].h))) /
        NormalScale;
    const int32_t nh =
        d(m(d(c[0].y, c[1].y), d(c[1].x, c[2].x)), m(d(c[0].x, c[1].x), d(c[1].y, c[2].y))) /
        NormalScale;
    const int32_t ny =
        d(m(d(c[0].x, c[1].x), d(c[1].h, c[2].h)), m(d(c[0].h, c[1].h), d(c[1].x, c[2].x))) /
        NormalScale;
    int32_t s = wrapAdd(wrapAdd(iabs(nx), iabs(nh)), iabs(ny));
    // Tiny triangles can divide down to 0 in all three components; 1 keeps the next division
    // defined.
    if (s <= 0) s = 1;
    const int32_t k = FixedOne / s;
    f->normal = {m(nx, k), m(nh, k), m(ny, k), FixedOne};
    f->unit = f->normal;
    f->offset = offset;
    f->type = tri[GroundTriangleBytes - 1];
    return true;
}

bool triangleBoxHolds(const uint8_t* tri, int32_t xq, int32_t yq) {
    int32_t x[3], y[3];
    for (int i = 0; i < 3; i++) {
        x[i] = readI16(tri + 6 * i) * QueryPerCorner;
        y[i] = readI16(tri + 6 * i + 4) * QueryPerCorner;
    }
    return xq >= min3(x[0], x[1], x[2]) && xq <= max3(x[0], x[1], x[2]) &&
           yq >= min3(y[0], y[1], y[2]) && yq <= max3(y[0], y[1], y[2]);
}

bool facetHolds(const GroundFacet& f, int32_t xq, int32_t yq, GroundResult* r) {
    if (xq < f.minX || xq > f.maxX || yq < f.minY || yq > f.maxY) return false;
    for (int i = 0; i < 3; i++)
        if (wrapAdd(wrapSub(f.edgeC[i], wrapMul(f.edgeA[i], xq)), wrapMul(f.edgeB[i], yq)) < 0)
            return false;
    // The point is base + a * (top - base) + s * (far - base), with a and s in 1/8192. For base
    // (0,0), far (0,64), top (64,0) and point (16,16), a and s are both 2048, a quarter; rises of
    // 40 to the top and 80 to the far corner add 10 + 20 to baseH.
    const int32_t dy = wrapSub(yq, f.baseY);
    const int32_t num = wrapSub(wrapSub(xq, f.baseX), divideBy(f.byDyFar, wrapMul(dy, f.dxFar)));
    const int32_t a = divideBy(f.byDen, wrapMul(num, PlaneOne));
    const int32_t s = divideBy(f.byDyFar, wrapSub(wrapMul(dy, PlaneOne), wrapMul(f.dyTop, a)));
    int32_t type = f.type;
    // Only this bunker type gives way to the golfer's override, which is read at query time and so
    // cannot be stored in the facet.
    if (type == GT_BUNKER1 && golferLieOverride() != NoLieOverride) type = golferLieOverride();
    r->groundType = type;
    r->height =
        wrapAdd(wrapAdd(f.baseH, wrapMul(f.dhTop, a) / PlaneOne), wrapMul(f.dhFar, s) / PlaneOne);
    r->normal = f.normal;
    r->unit = f.unit;
    return true;
}

const uint16_t* groundCell(int32_t xq, int32_t yq, int32_t* count) {
    // Needs a built index and a point inside the map, since nothing here checks the range. With
    // mapMinY 0, yq 130 falls in unit 2. An empty cell gives count 0.
    const int32_t row = Tables.rowOfUnit[(yq - Hole.mapMinY * QueryPerMapUnit) >> MapUnitShift];
    const int32_t col = (xq - Hole.mapMinX * QueryPerMapUnit) >> ColumnShift;
    const int32_t cell = row * GroundIndex.columns + col;
    const int32_t first = Tables.cellStart[cell];
    *count = Tables.cellStart[cell + 1] - first;
    return Tables.entries + first;
}

namespace {

// Decodes every band's triangles in stored order; false when they do not fit.
bool decodeBands(const uint8_t* map, int32_t size, int32_t bands) {
    int32_t n = 0;
    for (int32_t k = 0; k < bands; k++) {
        // Set before the skip below, so a band with a bad range gets an empty facet range.
        Tables.bandFirst[k] = n;
        const int32_t start = readI32(map + 2 + 4 * k), end = readI32(map + 2 + 4 * (k + 1));
        if (start < 0 || end > size || start > end) continue; // the scan finds nothing here
        const int32_t count = (end - start) / GroundTriangleBytes;
        for (int32_t i = 0; i < count; i++) {
            if (n >= MaxFacets) return false;
            const int32_t off = start + i * GroundTriangleBytes;
            // Triangles that no point can hit are dropped; the rest keep their order, which
            // decides the winner where triangles overlap.
            if (decodeFacet(map + off, off, &GroundFacets[n])) {
                GroundFacets[n].unit = normalize(GroundFacets[n].normal);
                n++;
            }
        }
    }
    Tables.bandFirst[bands] = n;
    GroundIndex.facets = n;
    return true;
}

// Rows of at most RowUnits map units, each inside one band (the band the query picks).
bool cutRows(int32_t span, int32_t bands, int32_t units) {
    int32_t rows = 0, top = 0, band = -1;
    for (int32_t u = 0; u < units; u++) {
        // Must pick the same band as queryGround, or points would look among the wrong triangles.
        // Span 20 with 2 bands starts band 1 at unit 10, so rows begin at 0, 8, 10 and 18; unit 20
        // would give band 2 and is clamped to 1.
        int32_t k = span > 0 ? int32_t(int64_t(u) * bands / span) : 0;
        if (k > bands - 1) k = bands - 1;
        if (k != band || u - top >= RowUnits) {
            if (rows >= MaxUnits) return false;
            band = k, top = u;
            Tables.rowBand[rows] = k;
            Tables.rowTop[rows] = u;
            rows++;
        }
        Tables.rowOfUnit[u] = uint16_t(rows - 1);
    }
    GroundIndex.rows = rows;
    return true;
}

// Fills the cells with the facets whose box meets them; false when the entries overflow.
bool fillCells(int32_t units, int32_t minXq, int32_t minYq) {
    const int32_t columns = GroundIndex.columns, rows = GroundIndex.rows;
    const int32_t cells = columns * rows;
    std::memset(Tables.cellStart, 0, sizeof(int32_t) * size_t(cells + 1));
    // Pass 0 counts the entries per cell and pass 1 writes them, walking the facets in rising
    // order so that each cell keeps stored order.
    for (int pass = 0; pass < 2; pass++) {
        for (int32_t row = 0; row < rows; row++) {
            const int32_t bottom = row + 1 < rows ? Tables.rowTop[row + 1] : units;
            const int32_t y0 = minYq + Tables.rowTop[row] * QueryPerMapUnit;
            const int32_t y1 = minYq + bottom * QueryPerMapUnit - 1;
            const int32_t k = Tables.rowBand[row];
            for (int32_t i = Tables.bandFirst[k]; i < Tables.bandFirst[k + 1]; i++) {
                const GroundFacet& f = GroundFacets[i];
                if (f.maxY < y0 || f.minY > y1) continue;
                const int64_t lo = (int64_t(f.minX) - minXq) >> ColumnShift;
                const int64_t hi = (int64_t(f.maxX) - minXq) >> ColumnShift;
                if (hi < 0 || lo >= columns) continue;
                const int32_t c0 = lo < 0 ? 0 : int32_t(lo);
                const int32_t c1 = hi >= columns ? columns - 1 : int32_t(hi);
                for (int32_t c = c0; c <= c1; c++) {
                    int32_t& slot = Tables.cellStart[row * columns + c + pass];
                    if (pass == 0) {
                        slot++;
                    } else {
                        Tables.entries[slot++] = uint16_t(i);
                    }
                }
            }
        }
        if (pass == 0) {
            // Counts 2, 0, 3 become starts 0, 2, 2 and total 5. After the shift the array is 0, 0,
            // 2, 2, and pass 1 moves it on to 0, 2, 2, 5, where each cell ends at the next one's
            // start.
            int32_t sum = 0;
            for (int32_t c = 0; c <= cells; c++) {
                const int32_t n = Tables.cellStart[c];
                Tables.cellStart[c] = sum;
                sum += n;
            }
            if (sum > MaxEntries) return false;
            // Pass 1 advances cellStart[c + 1] from cell c's first entry to its end.
            std::memmove(Tables.cellStart + 1, Tables.cellStart, sizeof(int32_t) * size_t(cells));
            Tables.cellStart[0] = 0;
        }
    }
    return true;
}

} // namespace

void buildGroundIndex() {
    // Every early return leaves built false, and queries then scan the bands.
    resetGroundIndex();
    const uint8_t* map = GroundMap;
    const int32_t size = int32_t(Hole.groundMapBytes);
    if (!map || size < 2) return;
    const int32_t bands = readI16(map);
    if (bands <= 0 || bands > MaxFacets || 2 + 4 * (bands + 1) > size) return;
    const int32_t span = Hole.mapMaxY - Hole.mapMinY;
    const int32_t width = Hole.mapMaxX - Hole.mapMinX;
    if (span < 0 || width < 0) return;             // every query is off the map
    if (int64_t(span) * bands > INT32_MAX) return; // the query's band pick would overflow
    const int32_t units = span + 1;
    if (!decodeBands(map, size, bands) || !cutRows(span, bands, units)) return;
    const int32_t minXq = Hole.mapMinX * QueryPerMapUnit, minYq = Hole.mapMinY * QueryPerMapUnit;
    const int32_t widthQ = width * QueryPerMapUnit + 1;
    // Width 100 gives widthQ 6401 and 13 columns of 512 units. With a single column the cell limit
    // holds, as there are at most 65,536 rows, so the loop ends there at the latest, filled or
    // given up.
    for (ColumnShift = FirstColumnShift;; ColumnShift++) {
        GroundIndex.columns = ((widthQ - 1) >> ColumnShift) + 1;
        if (int64_t(GroundIndex.columns) * GroundIndex.rows > MaxCells) continue;
        if (fillCells(units, minXq, minYq)) break;
        if (GroundIndex.columns == 1) return;
    }
    GroundIndex.built = true;
    GroundIndex.map = map;
    GroundIndex.bytes = size;
    GroundIndex.minX = Hole.mapMinX;
    GroundIndex.maxX = Hole.mapMaxX;
    GroundIndex.minY = Hole.mapMinY;
    GroundIndex.maxY = Hole.mapMaxY;
}
