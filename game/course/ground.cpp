#include "game/course/ground.h"

#include "game/base/bytes.h"

#include "game/base/buffers.h"
#include "game/course/golfer_link.h"
#include "game/course/hole.h"

GroundQueryState GroundQuery = {0, -1};

void resetGroundQuery() {
    GroundQuery.lastHeight = 0;
    GroundQuery.lastTriangle = -1;
}

static int32_t min3(int32_t a, int32_t b, int32_t c) {
    int32_t m = a < b ? a : b;
    return m < c ? m : c;
}
static int32_t max3(int32_t a, int32_t b, int32_t c) {
    int32_t m = a > b ? a : b;
    return m > c ? m : c;
}

static GroundResult offMap() {
    return {GT_OFF_MAP, GroundQuery.lastHeight, {0, FixedOne, 0, FixedOne}};
}

struct Corner {
    int32_t x, h, y;
};

// Plane height at (xq, yq) in 13-bit fixed point; false for a triangle with no area.
static bool planeHeight(const Corner* c, int32_t xq, int32_t yq, int32_t* height) {
    int32_t d01 = iabs(wrapSub(c[0].y, c[1].y));
    int32_t d12 = iabs(wrapSub(c[1].y, c[2].y));
    int32_t d20 = iabs(wrapSub(c[2].y, c[0].y));
    int b, f, t;
    if (d01 < d20 && d12 < d20) {
        if (c[2].y > c[0].y)
            b = 0, f = 2;
        else
            b = 2, f = 0;
        t = 1;
    } else if (d01 < d12) {
        if (c[1].y <= c[2].y)
            b = 1, f = 2;
        else
            b = 2, f = 1;
        t = 0;
    } else {
        if (c[0].y > c[1].y)
            b = 1, f = 0;
        else
            b = 0, f = 1;
        t = 2;
    }
    const Corner& B = c[b];
    const Corner& F = c[f];
    const Corner& T = c[t];
    int32_t dyFB = wrapSub(F.y, B.y);
    if (dyFB == 0) return false;
    int32_t dxFB = wrapSub(F.x, B.x);
    int32_t num = wrapSub(wrapSub(xq, B.x), wrapDiv(wrapMul(wrapSub(yq, B.y), dxFB), dyFB));
    int32_t den = wrapSub(wrapSub(T.x, B.x), wrapDiv(wrapMul(wrapSub(T.y, B.y), dxFB), dyFB));
    if (den == 0) return false;
    int32_t a = wrapDiv(wrapMul(num, 8192), den);
    int32_t s =
        wrapDiv(wrapSub(wrapMul(wrapSub(yq, B.y), 8192), wrapMul(wrapSub(T.y, B.y), a)), dyFB);
    *height = wrapAdd(wrapAdd(B.h, wrapMul(wrapSub(T.h, B.h), a) / 8192),
                      wrapMul(wrapSub(F.h, B.h), s) / 8192);
    return true;
}

// Tests one triangle; fills r on a hit.
static bool tryTriangle(const uint8_t* tri, int32_t xq, int32_t yq, GroundResult* r) {
    Corner c[3];
    for (int i = 0; i < 3; i++) {
        c[i].x = readI16(tri + 6 * i) * 4;
        c[i].h = readI16(tri + 6 * i + 2);
        c[i].y = readI16(tri + 6 * i + 4) * 4;
    }
    int32_t type = tri[18];
    if (type == GT_BUNKER1 && golferLieOverride() != NoLieOverride) type = golferLieOverride();
    if (xq < min3(c[0].x, c[1].x, c[2].x) || xq > max3(c[0].x, c[1].x, c[2].x)) return false;
    if (yq < min3(c[0].y, c[1].y, c[2].y) || yq > max3(c[0].y, c[1].y, c[2].y)) return false;
    const int32_t x0 = c[0].x, y0 = c[0].y, h0 = c[0].h;
    const int32_t x1 = c[1].x, y1 = c[1].y, h1 = c[1].h;
    const int32_t x2 = c[2].x, y2 = c[2].y, h2 = c[2].h;
    auto m = wrapMul;
    auto d = wrapSub;
    int32_t e1 = d(m(d(y0, y1), d(x0, xq)), m(d(y0, yq), d(x0, x1)));
    int32_t e2 = d(m(d(x1, xq), d(y1, y2)), m(d(x1, x2), d(y1, yq)));
    int32_t e3 = d(m(d(y2, y0), d(x2, xq)), m(d(y2, yq), d(x2, x0)));
    if (e1 < 0 || e2 < 0 || e3 < 0) return false;
    int32_t height;
    if (!planeHeight(c, xq, yq, &height)) return false;
    int32_t nx = d(m(d(h0, h1), d(y1, y2)), m(d(y0, y1), d(h1, h2))) / 512;
    int32_t nh = d(m(d(y0, y1), d(x1, x2)), m(d(x0, x1), d(y1, y2))) / 512;
    int32_t ny = d(m(d(x0, x1), d(h1, h2)), m(d(h0, h1), d(x1, x2))) / 512;
    int32_t s = wrapAdd(wrapAdd(iabs(nx), iabs(nh)), iabs(ny));
    if (s < 0) s = 1;
    if (s == 0) s = 1;
    int32_t f = FixedOne / s;
    r->groundType = type;
    r->height = height;
    r->normal = {wrapMul(nx, f), wrapMul(nh, f), wrapMul(ny, f), FixedOne};
    return true;
}

GroundResult queryGround(int32_t xq, int32_t yq) {
    const int32_t minX = Hole.mapMinX * 64, maxX = Hole.mapMaxX * 64;
    const int32_t minY = Hole.mapMinY * 64, maxY = Hole.mapMaxY * 64;
    if (xq < minX || xq > maxX || yq < minY || yq > maxY) return offMap();
    const uint8_t* map = GroundMap;
    const int32_t size = int32_t(Hole.groundMapBytes);
    if (!map || size < 2) return offMap();
    const int32_t bands = readI16(map);
    if (bands <= 0 || 2 + 4 * (bands + 1) > size) return offMap();
    const int32_t span = Hole.mapMaxY - Hole.mapMinY;
    int32_t k = span > 0 ? (yq - minY) / 64 * bands / span : 0;
    if (k > bands - 1) k = bands - 1;
    int32_t start = readI32(map + 2 + 4 * k), end = readI32(map + 2 + 4 * (k + 1));
    GroundResult r;
    const int32_t cached = GroundQuery.lastTriangle;
    if (cached >= 0 && cached + GroundTriangleBytes <= size &&
        tryTriangle(map + cached, xq, yq, &r)) {
        GroundQuery.lastHeight = r.height;
        return r;
    }
    if (start < 0 || end > size || start > end) return offMap();
    const int32_t count = (end - start) / GroundTriangleBytes;
    for (int32_t i = 0; i < count; i++) {
        int32_t off = start + i * GroundTriangleBytes;
        if (tryTriangle(map + off, xq, yq, &r)) {
            GroundQuery.lastTriangle = off;
            GroundQuery.lastHeight = r.height;
            return r;
        }
    }
    return offMap();
}

static const char* const PanelLabels[15] = {"O. O. B.", "Rough", "Path",   "Woods",   "Water",
                                            "Lakeside", "Green", "Green",  "Fairway", "Fairway",
                                            "Tee",      "Tee",   "Bunker", "Bunker",  "Bunker"};
static const char* const EvalLabels[15] = {"[Lost]",     "[Rough]",     "[Path]",   "[Woods]",
                                           "[Water]",    "[Waterside]", "[Green]",  "[Outergreen]",
                                           "[Fairway1]", "[Fairway2]",  "[Tee1]",   "[Tee2]",
                                           "[Bunker1]",  "[Bunker2]",   "[Bunker3]"};

const char* groundPanelLabel(int32_t type) {
    return type >= 0 && type < 15 ? PanelLabels[type] : "O. O. B.";
}
const char* groundEvalLabel(int32_t type) {
    return type >= 0 && type < 15 ? EvalLabels[type] : "[Unknown Lie]";
}

int32_t groundTypeAt(const WorldPoint& p) {
    return queryGround(p.x / 1024, p.y / 1024).groundType;
}

int32_t groundHeightAt(const WorldPoint& p) {
    return queryGround(p.x / 1024, p.y / 1024).height * 1024;
}
