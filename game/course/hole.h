// The per-hole values: hole files, map bounds, cameras, fly-over entries, wind.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/base/work_regions.h"
#include "game/course/world.h"

constexpr int MaxTargetPoints = 6;
constexpr int MaxCameras = 1000; // camera 1000 reads as "no view" to the callers
constexpr int FlyoverValues = 768;
constexpr int FlyoverRecordBytes = 1536;
constexpr int ZoomMapBytes = 32000;
// The zoom map decodes whole into ZoomMapRegion; a side beyond this would overflow the
// map-pixel arithmetic.
constexpr int32_t ZoomMapMostPixels = ZoomMapRegion.size;
constexpr int32_t ZoomMapMostSide = 32768;
constexpr int ViewPictureBytes = 256832;
constexpr int ViewDepthBytes = 128000;
constexpr int ScreenPaletteOffset = 256000;
constexpr int DepthPlaneHigh = 256832;
constexpr int DepthPlaneLow = 320832;

struct HoleData {
    int hole; // the hole loaded, 0 before the first
    WorldPoint pinPosition;
    WorldPoint teePositions[3]; // back, forward, ladies'
    int32_t zoomMapHeight, zoomMapWidth;
    int32_t zoomSpanY, zoomOriginY, zoomSpanX, zoomOriginX;
    int32_t cameraCount, firstGreenCamera;
    int32_t targetPointCount;
    WorldPoint TargetPoints[MaxTargetPoints];
    int32_t windX, windY;
    int16_t mapMinX, mapMaxX, mapMinY, mapMaxY;
    size_t groundMapBytes; // bytes of GroundMap the map body holds
    size_t zoomMapBytes;
};
extern HoleData Hole;
extern int16_t FlyoverTable[FlyoverValues];
extern uint8_t ZoomMapData[ZoomMapBytes];
extern WorldPoint CameraEyes[MaxCameras];
extern WorldPoint CameraTargets[MaxCameras];
extern int CurrentView;

// Back to the state before any hole was loaded (tests).
void resetHole();

// Loads every per-hole value; failures end the game. HOLE_NO_DISC when the player turned
// down the disc the hole is on (Esc on the disc-change screen): nothing of the hole loaded.
enum HoleLoad { HOLE_LOADED = 0, HOLE_NO_DISC = 1 };
HoleLoad loadHole(int hole, int format);
// Loads view `view` (0-based camera) of `hole` into ScreenArray and GamePalette 64..255.
void loadView(int view, int hole);

// Pieces of loadHole, each usable alone (builder, tools, tests, fuzzing).
// Wind from the per-hole byte: windX, windY in -13..11, never both 0.
void holeWind(uint8_t b, int32_t* windX, int32_t* windY);
// The disc loadHole asks for with `discInDrive` in the drive: 0 none, else 1 or 2.
int discNeededFor(int hole, int discInDrive);
// Whether loadHole shows the hole introduction for this hole and format.
bool holeShowsIntroduction(int hole, int format);
// Tee index (0 back, 1 forward, 2 ladies') for a PlayerRecord's flags and handicap.
int teeFor(uint8_t flags, uint8_t handicap);
// Decimal number of a hole.dat line: blanks, sign, digits; only the first maxChars count.
int32_t holeDatNumber(const char* line, int maxChars);

// Result codes of the file checks.
enum HoleFileResult {
    HOLE_OK = 0,
    HOLE_SHORT = 1,     // fewer bytes than the layout needs
    HOLE_TOO_LARGE = 2, // more than the buffer holds
    HOLE_BAD_TABLE = 3, // a band table entry outside the body
    HOLE_BAD_COUNT = 4, // a count outside what the buffers hold
    HOLE_BAD_SIZE = 5   // a zoom map larger than its buffer
};
// Whether a zoom map of width x height decodes into ZoomMapRegion.
bool zoomMapFits(int32_t width, int32_t height);
// hole.dat from text already in memory (lines as dosGets reads them); fills Hole.
int parseHoleDat(const char* text, size_t size, int hole);
// A whole map file (8-byte header + body) into GroundMap and the map bounds.
int loadMapBytes(const uint8_t* data, size_t size);
// The band table of a map body: every entry inside the body.
int checkGroundMap(const uint8_t* body, size_t size);
// Camera file bytes for `count` cameras into CameraEyes / CameraTargets.
int loadCameraBytes(const uint8_t* data, size_t size, int count);
// One hole's record of TARNEK.DAT bytes into FlyoverTable.
int loadFlyoverBytes(const uint8_t* data, size_t size, int hole);

// The built-in zoom extents of a hole into Hole.zoomSpan/zoomOrigin.
void applyZoomExtents(int hole);
// Whether camera `index` (0-based) is on the hole's exclusion list.
bool cameraExcluded(int hole, int index);
