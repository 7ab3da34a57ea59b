/*
 * Answers what lies under a point: ground type, height and slope. queryGround rejects points
 * outside the map's bounds, retries the triangle that hit last, then searches the point's index
 * cell, or the stored band when no index matches the map. After the cached triangle, the first one
 * in stored order that holds the point wins. GroundQuery carries the last height and triangle from
 * call to call, so a miss still returns a height.
 */
#include "game/course/ground.h"

#include "game/base/bytes.h"

#include "game/base/buffers.h"
#include "game/course/ground_index.h"
#include "game/course/hole.h"

GroundQueryState GroundQuery = {0, -1};

void resetGroundQuery() {
    GroundQuery.lastHeight = 0;
    GroundQuery.lastTriangle = -1;
}

static GroundResult offMap() {
    const FixedVec level = {0, FixedOne, 0, FixedOne};
    return {GT_OFF_MAP, GroundQuery.lastHeight, level, normalize(level)};
}

// Tests one triangle of the map as stored; fills r on a hit.
static bool tryTriangle(const uint8_t* map, int32_t off, int32_t xq, int32_t yq, GroundResult* r) {
    GroundFacet f;
    if (!triangleBoxHolds(map + off, xq, yq)) return false;
    if (!decodeFacet(map + off, off, &f) || !facetHolds(f, xq, yq, r)) return false;
    // decodeFacet leaves the unit equal to the raw normal, so only a hit pays for normalising.
    r->unit = normalize(r->normal);
    return true;
}

// The cached triangle, then the facets of the point's cell; the same answer as the scan.
static bool queryIndex(int32_t xq, int32_t yq, GroundResult* r) {
    int32_t count;
    const uint16_t* cell = groundCell(xq, yq, &count);
    for (int32_t i = 0; i < count; i++) {
        const GroundFacet& f = groundFacet(cell[i]);
        if (facetHolds(f, xq, yq, r)) {
            GroundQuery.lastTriangle = f.offset;
            GroundIndex.lastFacet = cell[i];
            GroundQuery.lastHeight = r->height;
            return true;
        }
    }
    return false;
}

GroundResult queryGround(int32_t xq, int32_t yq) {
    // One map unit is 64 query units, or 65,536 world units; points on the bounds themselves
    // belong to the map.
    const int32_t minX = Hole.mapMinX * 64, maxX = Hole.mapMaxX * 64;
    const int32_t minY = Hole.mapMinY * 64, maxY = Hole.mapMaxY * 64;
    if (xq < minX || xq > maxX || yq < minY || yq > maxY) return offMap();
    const uint8_t* map = GroundMap;
    const int32_t size = int32_t(Hole.groundMapBytes);
    if (!map || size < 2) return offMap();
    const bool indexed = groundIndexMatches(map, size);
    const int32_t bands = readI16(map);
    if (!indexed && (bands <= 0 || 2 + 4 * (bands + 1) > size)) return offMap();
    GroundResult r;
    const int32_t cached = GroundQuery.lastTriangle;
    // Neighbours share their edges, so on a border the triangle cached by the previous query wins
    // over an earlier one in the list.
    if (cached >= 0) {
        const int32_t last = GroundIndex.lastFacet;
        // The decoded facet stands for the cached triangle only while their offsets agree;
        // otherwise the stored bytes are decoded again.
        const bool hit =
            indexed && last >= 0 && groundFacet(last).offset == cached
                ? facetHolds(groundFacet(last), xq, yq, &r)
                : cached + GroundTriangleBytes <= size && tryTriangle(map, cached, xq, yq, &r);
        if (hit) {
            GroundQuery.lastHeight = r.height;
            return r;
        }
    }
    if (indexed) return queryIndex(xq, yq, &r) ? r : offMap();
    const int32_t span = Hole.mapMaxY - Hole.mapMinY;
    int32_t k = span > 0 ? (yq - minY) / 64 * bands / span : 0;
    // With span 100 and 10 bands, unit 50 picks band 5, while the far edge gives 100 * 10 / 100 =
    // 10 and is pulled back to band 9.
    if (k > bands - 1) k = bands - 1;
    // Entry k + 1 ends band k, which is why the table holds bands + 1 offsets.
    int32_t start = readI32(map + 2 + 4 * k), end = readI32(map + 2 + 4 * (k + 1));
    if (start < 0 || end > size || start > end) return offMap();
    const int32_t count = (end - start) / GroundTriangleBytes;
    for (int32_t i = 0; i < count; i++) {
        int32_t off = start + i * GroundTriangleBytes;
        if (tryTriangle(map, off, xq, yq, &r)) {
            GroundQuery.lastTriangle = off;
            GroundIndex.lastFacet = -1;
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

// Off the map this is the last hit's height, or 0 after a reset.
int32_t groundHeightAt(const WorldPoint& p) {
    return queryGround(p.x / 1024, p.y / 1024).height * 1024;
}
