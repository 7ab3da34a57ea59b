// The ground map's index, built when a map loads: each band cut into cells, each cell
// listing the band's triangles whose box meets it in stored order, every triangle decoded
// once (box, edge and plane terms, normal and its unit vector).
#pragma once

#include <cstdint>

#include "game/course/ground.h"
#include "game/course/hole.h"

// One triangle of one band, ready for the point test; all terms in query units.
struct GroundFacet {
    int32_t minX, maxX, minY, maxY;       // box
    int32_t edgeC[3], edgeA[3], edgeB[3]; // inside when edgeC - edgeA * x + edgeB * y >= 0
    int32_t baseX, baseY, baseH;          // plane from the base corner
    int32_t dxFar, dyFar, dhFar;          // to the far corner
    int32_t dyTop, dhTop;                 // to the top corner
    int32_t den;                          // the plane's denominator, never 0
    FixedDivisor byDyFar, byDen;          // the two divisors, ready
    FixedVec normal, unit;
    int32_t offset; // in GroundMap
    int32_t type;
};

struct GroundIndexState {
    bool built;
    const uint8_t* map; // the map it was built from, with its size and bounds
    int32_t bytes;
    int16_t minX, maxX, minY, maxY;
    int32_t columns, rows, facets;
    int32_t lastFacet; // the facet of GroundQuery.lastTriangle, -1 for none
};
extern GroundIndexState GroundIndex;
void resetGroundIndex(); // nothing built

// Indexes GroundMap with Hole's map bounds and size; a map too large for the index's
// tables is left unindexed (queries scan its bands).
void buildGroundIndex();

// True when the index was built from the map queries read now.
inline bool groundIndexMatches(const uint8_t* map, int32_t bytes) {
    const GroundIndexState& g = GroundIndex;
    return g.built && g.map == map && g.bytes == bytes && g.minX == Hole.mapMinX &&
           g.maxX == Hole.mapMaxX && g.minY == Hole.mapMinY && g.maxY == Hole.mapMaxY;
}

// The facets whose box may hold (xq, yq), in stored order; xq, yq on the map.
const uint16_t* groundCell(int32_t xq, int32_t yq, int32_t* count);
extern GroundFacet GroundFacets[]; // the index's facets, band by band
inline const GroundFacet& groundFacet(int32_t i) {
    return GroundFacets[i];
}

// Decodes the triangle at tri (offset in GroundMap); false for one no point can hit.
// Its unit normal is left as the normal (the index normalises its own).
bool decodeFacet(const uint8_t* tri, int32_t offset, GroundFacet* f);

// True when the stored triangle's box holds (xq, yq): the scan's test before decoding.
bool triangleBoxHolds(const uint8_t* tri, int32_t xq, int32_t yq);

// The box test alone, inline for the cell loop.
inline bool facetBoxHolds(const GroundFacet& f, int32_t xq, int32_t yq) {
    return xq >= f.minX && xq <= f.maxX && yq >= f.minY && yq <= f.maxY;
}

// Point test of one facet; fills r on a hit (the lie override applies as in the scan).
bool facetHolds(const GroundFacet& f, int32_t xq, int32_t yq, GroundResult* r);
