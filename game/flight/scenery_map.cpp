#include "game/flight/scenery_map.h"

#include <cmath>

#include "game/base/buffers.h"
#include "game/course/hole.h"
#include "game/graphics/display.h"

SceneryMapRec SceneryMap;

// The estimate stays within two pixels of the exact projection and one more for every 2000
// pixels aside, six at the most; a tile's neighbours keep eight pixels of margin.
constexpr double MinEyeUnits = 2.0 * FixedOne; // the direction's truncation grows below
constexpr double MinFacing = FixedOne / 16.0;  // the cosine to the view axis, 16.16
constexpr double FarAside = 8192;              // pixels from the centre
constexpr int DepthCellCols = ScreenWidth / 2;
constexpr int DepthCellRows = 200;

void resetSceneryMap() {
    SceneryMap.ready = false;
    SceneryMap.view = SceneryMap.hole = -1;
}

void forgetScenery() {
    SceneryMap.ready = false;
}

// The same distance depthAt reads from a code.
static int32_t codeDistance(int32_t code) {
    return (65543 - code) * 976 / 1000;
}

void mapScenery() {
    SceneryMap.ready = false;
    if (!ScreenArray) return;
    // Depth codes fall as distance grows: a tile's nearest scenery is its highest code.
    static int32_t tileCode[SceneryTileRows][SceneryTileCols];
    static int32_t rowCode[SceneryTileRows][SceneryTileCols];
    const uint8_t* hi = ScreenArray + DepthPlaneHigh;
    const uint8_t* lo = ScreenArray + DepthPlaneLow;
    constexpr int CellsPerTile = 1 << (SceneryTileShift - 1);
    for (int ty = 0; ty < SceneryTileRows; ty++) {
        // Cell row r holds screen rows 2m and 2m + 1, m = 200 - r: tile row ty has m of
        // 4 ty .. 4 ty + 3.
        uint16_t codes[DepthCellCols] = {};
        for (int m = ty * CellsPerTile; m < (ty + 1) * CellsPerTile; m++) {
            if (m < 1 || m > DepthCellRows) continue;
            const uint8_t* h = hi + (DepthCellRows - m) * DepthCellCols;
            const uint8_t* l = lo + (DepthCellRows - m) * DepthCellCols;
            for (int cx = 0; cx < DepthCellCols; cx++) {
                const uint16_t c = uint16_t(h[cx] << 8 | l[cx]);
                codes[cx] = c > codes[cx] ? c : codes[cx];
            }
        }
        for (int tx = 0; tx < SceneryTileCols; tx++) {
            int32_t code = 0;
            for (int i = 0; i < CellsPerTile; i++) {
                const int32_t c = codes[tx * CellsPerTile + i];
                code = c > code ? c : code;
            }
            tileCode[ty][tx] = code;
        }
    }
    // Each tile takes in its eight neighbours: across, then down.
    for (int ty = 0; ty < SceneryTileRows; ty++)
        for (int tx = 0; tx < SceneryTileCols; tx++) {
            int32_t code = tileCode[ty][tx];
            if (tx > 0 && tileCode[ty][tx - 1] > code) code = tileCode[ty][tx - 1];
            if (tx + 1 < SceneryTileCols && tileCode[ty][tx + 1] > code)
                code = tileCode[ty][tx + 1];
            rowCode[ty][tx] = code;
        }
    for (int ty = 0; ty < SceneryTileRows; ty++)
        for (int tx = 0; tx < SceneryTileCols; tx++) {
            int32_t code = rowCode[ty][tx];
            if (ty > 0 && rowCode[ty - 1][tx] > code) code = rowCode[ty - 1][tx];
            if (ty + 1 < SceneryTileRows && rowCode[ty + 1][tx] > code) code = rowCode[ty + 1][tx];
            SceneryMap.nearest[ty][tx] = codeDistance(code);
        }
    SceneryMap.view = CurrentView;
    SceneryMap.hole = Hole.hole;
    SceneryMap.ready = true;
}

static double dotAxis(double x, double h, double y, const FixedVec& a) {
    return x * a.x + h * a.height + y * a.y;
}

// projectPoint's quotient u * k / w is k times the ratio of the eye vector's left and back
// components: u = left * 65536 / back and w = 65536 once its scalings cancel.
bool estimateScreen(const WorldPoint& p, const ViewCamera& cam, double* x, double* y) {
    const double dx = wrapSub(p.x, cam.eye.x), dh = wrapSub(p.height, cam.eye.height),
                 dy = wrapSub(p.y, cam.eye.y);
    const double lenSquared = dx * dx + dh * dh + dy * dy;
    if (lenSquared < MinEyeUnits * MinEyeUnits) return false;
    const double back = dotAxis(dx, dh, dy, cam.backAxis); // len times the projection's c
    if (back >= 0 || back * back < MinFacing * MinFacing * lenSquared) return false;
    const double k = double(FocalLength) * cam.lensScale;
    const double toScreen = k / back;
    const double su = dotAxis(dx, dh, dy, cam.leftAxis) * toScreen;
    const double sv = dotAxis(dx, dh, dy, cam.upAxis) * toScreen;
    // u * k and v * k, su and sv times w = 65536, stay clear of wrapping here.
    if (std::fabs(su) > FarAside || std::fabs(sv) > FarAside) return false;
    *x = ProjectCentreX + su;
    *y = ProjectCentreY + sv;
    return true;
}

bool sceneryClear(const WorldPoint& p, const ViewCamera& cam, int32_t d, int32_t reach) {
    if (!SceneryMap.ready || SceneryMap.view != CurrentView || SceneryMap.hole != Hole.hole)
        return false;
    double sx, sy;
    if (!estimateScreen(p, cam, &sx, &sy)) return false;
    // Off the tiles with their margin every pixel reads no depth. Within range the shifted
    // coordinate is positive, so truncation floors it.
    constexpr double Span = 1 << SceneryTileShift;
    constexpr int Shift = 2; // whole tiles added before truncating
    if (sx < -Span || sx >= (SceneryTileCols + 1) * Span || sy < -Span ||
        sy >= (SceneryTileRows + 1) * Span)
        return true;
    int tx = int(sx / Span + Shift) - Shift, ty = int(sy / Span + Shift) - Shift;
    tx = tx < 0 ? 0 : tx >= SceneryTileCols ? SceneryTileCols - 1 : tx;
    ty = ty < 0 ? 0 : ty >= SceneryTileRows ? SceneryTileRows - 1 : ty;
    return int64_t(d) + reach <= SceneryMap.nearest[ty][tx];
}
