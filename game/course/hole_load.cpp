// loadHole and loadView: the hole's files from the disc, in the game's order.
#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/base/buffers.h"
#include "game/base/bytes.h"
#include "game/base/config.h"
#include "game/base/disc_layout.h"
#include "game/base/disc_manifest.h"
#include "game/base/exit.h"
#include "game/course/golfer_link.h"
#include "game/course/ground.h"
#include "game/course/ground_index.h"
#include "game/course/hole.h"
#include "game/course/hole_intro.h"
#include "game/graphics/cmp.h"
#include "game/graphics/display.h"
#include "game/graphics/palette.h"
#include "game/roster/roster.h"
#include "game/sound/disc.h"
#include "game/ui/disc_change.h"
#include "pc/crand.h"
#include "pc/dosfile.h"
#include "pc/memory.h"

// A disc path: DriveString + the formatted tail (the CMP loaders add the drive themselves).
static void discPath(char* out, size_t size, const char* format, int a, int b = 0) {
    // The tail is formatted by itself so that DriveString is never read as part of a format. A
    // format with a single number ignores b.
    char tail[96];
    std::snprintf(tail, sizeof tail, format, a, b);
    std::snprintf(out, size, "%s%s", DriveString, tail);
}
static const char* withoutDrive(const char* full) {
    // Gives a pointer into the caller's buffer, not a copy. The path must begin with the present
    // DriveString, as those made by discPath do.
    return full + std::strlen(DriveString);
}

static void loadFlyovers(int hole) {
    // Cleared first, so that each way out below leaves the hole without a flyover unless its
    // record loads. A missing file is no error here, unlike the map, data and camera files.
    FlybyAvailable = false;
    DosFile* f = dosOpen(FlyoverFileName, "rb");
    if (!f) return;
    uint8_t record[FlyoverRecordBytes];
    size_t got = 0;
    // Records lie one after another from hole 1 on, so hole 3 starts at 2 * FlyoverRecordBytes.
    // The buffer then holds that one record alone, which is why loadFlyoverBytes is given 1 and
    // not the hole.
    if (dosSeek(f, long(hole - 1) * FlyoverRecordBytes, 0) == 0)
        got = dosRead(record, 1, sizeof record, f);
    dosClose(f);
    // A file too short for this hole's record counts as missing.
    if (got == sizeof record && loadFlyoverBytes(record, got, 1) == HOLE_OK) FlybyAvailable = true;
}

// The file is an 8-byte header with the map's bounds, then the body that goes into GroundMap. The
// bounds and size reach Hole only after the body has passed checkGroundMap.
static void loadMapFile(int hole) {
    char path[128];
    discPath(path, sizeof path, GroundMapPath, hole);
    DosFile* f = dosOpen(path, "rb");
    if (!f) fatalExit("Can not load mapfile.\n");
    requireIntactDiscFile(path);
    uint8_t header[8];
    if (dosRead(header, 1, 8, f) != 8) fatalExit("Can not load mapfile.\n");
    ensureWorkBuffers();
    size_t body = dosRead(GroundMap, 1, GroundMapSize, f);
    uint8_t extra;
    // The read above stops at GroundMapSize, so one more byte to be had means that the file is
    // larger. A body of exactly GroundMapSize bytes passes.
    bool tooLarge = dosRead(&extra, 1, 1, f) == 1;
    dosClose(f);
    if (tooLarge) fatalExitf("Map file too large (over %d bytes): %s\n", GroundMapSize, path);
    int check = checkGroundMap(GroundMap, body);
    if (check != HOLE_OK) {
        // The rejected bytes already lie in GroundMap, so the size is set to zero to keep an
        // earlier map's size from describing them.
        Hole.groundMapBytes = 0;
        fatalExitf("Bad band table in map file: %s\n", path);
    }
    Hole.mapMinX = int16_t(readI16(header));
    Hole.mapMaxX = int16_t(readI16(header + 2));
    Hole.mapMinY = int16_t(readI16(header + 4));
    Hole.mapMaxY = int16_t(readI16(header + 6));
    Hole.groundMapBytes = body;
    // The remembered triangle belongs to the map just overwritten and has to be dropped. The index
    // is built last, when the new bytes, bounds and size are all in place.
    GroundQuery.lastTriangle = -1;
    buildGroundIndex();
}

static void loadHoleDat(int hole) {
    char path[128];
    discPath(path, sizeof path, HoleDatPath, hole);
    DosFile* f = dosOpen(path, "r");
    if (!f) fatalExit("Can not open data file.\n");
    requireIntactDiscFile(path);
    // 37 lines of at most 127 characters are all the file can mean.
    static char text[8192];
    // No terminating zero is added; the parser goes by the count n. The 37 lines with their
    // newlines come to 37 * 128 = 4,736 bytes, well inside the buffer.
    size_t n = dosRead(text, 1, sizeof text, f);
    dosClose(f);
    int result = parseHoleDat(text, n, hole);
    if (result == HOLE_BAD_SIZE) fatalExitf("Zoom map size too large in %s\n", path);
    if (result != HOLE_OK) fatalExitf("Too many cameras or target points in %s\n", path);
}

// Reads Hole.teePositions, so loadHole calls it after loadHoleDat. The flags and handicap in each
// record choose the tee, and the ball and the last shot both start from that point; entries
// without a record are passed over.
static void putGolfersOnTees() {
    for (int entry = 1; entry <= 74; entry++) {
        uint8_t* record = rosterRecordImage(entry);
        if (!record) continue;
        const WorldPoint& tee = Hole.teePositions[teeFor(record[PR_FLAGS], record[PR_HANDICAP])];
        setRecordPoint(record, PR_BALL, tee);
        setRecordPoint(record, PR_LAST_SHOT, tee);
    }
}

// Needs Hole.cameraCount, so the hole's data file must be parsed first. The file holds all the
// eyes and then all the targets, 12 bytes each: with 3 cameras the targets start at byte 36 and 72
// bytes are read.
static void loadCameraFile(int hole) {
    char path[128];
    discPath(path, sizeof path, CameraFilePath, hole);
    DosFile* f = dosOpen(path, "rb");
    if (!f) fatalExit("Can not load cameras.\n");
    requireIntactDiscFile(path);
    const int count = Hole.cameraCount;
    uint8_t rec[12];
    for (int part = 0; part < 2; part++) {
        WorldPoint* dest = part == 0 ? CameraEyes : CameraTargets;
        for (int i = 0; i < count; i++) {
            if (dosRead(rec, 1, 12, f) != 12) {
                dosClose(f);
                fatalExitf("Camera file holds fewer than %d cameras: %s\n", count, path);
            }
            dest[i] = {readI32(rec), readI32(rec + 4), readI32(rec + 8)};
        }
    }
    dosClose(f);
}

HoleLoad loadHole(int hole, int format) {
    char path[128];
    const bool introduction = holeShowsIntroduction(hole, format);
    if (introduction) holeIntroduction(hole);
    checkDisc();
    // Zero means that the disc in the drive will do. A refused change returns before any of the
    // hole's files is opened.
    int disc = discNeededFor(hole, CurrentDisc);
    if (disc && requestDisc(disc) == DISC_REFUSED) return HOLE_NO_DISC;
    holeWind(pcPeek8(BiosMotorByte), &Hole.windX, &Hole.windY);
    loadFlyovers(hole);
    loadMapFile(hole);
    discPath(path, sizeof path, ZoomMapPath, hole);
    Hole.zoomMapBytes = loadRawFile(withoutDrive(path), ZoomMapData, ZoomMapBytes);
    loadHoleDat(hole);
    // The seed is a single byte, so crtRand goes on from one of at most 256 starting points. The
    // byte is read afresh here and may differ from the one holeWind was given.
    crtSrand(pcPeek8(BiosMotorByte));
    putGolfersOnTees();
    // This has to stay ahead of loadCameraFile, which opens and closes a file of its own.
    dosCloseAll();
    loadCameraFile(hole);
    Hole.hole = hole;
    if (introduction) holeIntroductionEnd();
    return HOLE_LOADED;
}

// The picture's colour 63 is shown as 255, which the view's palette keeps black; a frame of
// 254 goes round it.
constexpr uint8_t PictureBlackStandIn = 63;
constexpr uint8_t ViewBlack = 255;
constexpr uint8_t ViewFrameColour = 254;
constexpr int ViewPaletteFirst = 64; // the view's palette part: colours 64..255
constexpr int ViewPaletteColours = 192;

// Stops at ScreenPaletteOffset because the palette follows the pixels in the same buffer, and a
// colour component that happens to be 63 must keep its value for loadView to copy.
static void recolourPicture(uint8_t* picture) {
    for (int i = 0; i < ScreenPaletteOffset; i++)
        picture[i] = picture[i] == PictureBlackStandIn ? ViewBlack : picture[i];
}

// The top and bottom rows are filled whole, so the loop needs to set only the first and last pixel
// of the rows between them.
static void framePicture(uint8_t* picture) {
    std::memset(picture, ViewFrameColour, ScreenWidth);
    std::memset(picture + (ScreenHeight - 1) * ScreenWidth, ViewFrameColour, ScreenWidth);
    for (int y = 1; y < ScreenHeight - 1; y++)
        picture[y * ScreenWidth] = picture[y * ScreenWidth + ScreenWidth - 1] = ViewFrameColour;
}

// The depth file holds differences: from the second byte on, d[k] = d[k-1] - d[k].
static void undoDepthDifferences(uint8_t* d, int size) {
    // The first byte is stored as it is and starts the chain. Stored bytes 10, 3, 4 become 10, 7,
    // 3, since 10 - 3 = 7 and 7 - 4 = 3; results wrap at 256.
    int k = 1;
#if defined(__SSE2__)
    // Sixteen at a time: the negated bytes summed along the block (shifted by 1, 2, 4, 8
    // lanes), plus the byte before the block in every lane.
    constexpr int Lanes = 16;
    constexpr int TopLane = 0xFF; // shuffle order taking the highest lane into every one
    __m128i before = _mm_set1_epi8(char(d[0]));
    for (; k + Lanes <= size; k += Lanes) {
        __m128i* at = reinterpret_cast<__m128i*>(d + k);
        // With 10 before the block and 3, 4 stored, the negated bytes are -3, -4, their running
        // sums -3, -7, and adding 10 gives 7, 3, the same as the byte loop.
        __m128i v = _mm_sub_epi8(_mm_setzero_si128(), _mm_loadu_si128(at));
        v = _mm_add_epi8(v, _mm_slli_si128(v, 1));
        v = _mm_add_epi8(v, _mm_slli_si128(v, 2));
        v = _mm_add_epi8(v, _mm_slli_si128(v, 4));
        v = _mm_add_epi8(v, _mm_slli_si128(v, 8));
        v = _mm_add_epi8(v, before);
        _mm_storeu_si128(at, v);
        // Carries the block's last decoded byte into the next one: the unpack doubles it into the
        // top 16-bit lane, the first shuffle spreads that over the upper half and the second over
        // the whole register.
        before = _mm_shuffle_epi32(_mm_shufflehi_epi16(_mm_unpackhi_epi8(v, v), TopLane), TopLane);
    }
#endif
    // Does the fewer than sixteen bytes left over, or the whole plane without SSE2. It must run
    // upwards, as each step needs the byte before it already decoded.
    for (; k < size; k++) d[k] = uint8_t(d[k - 1] - d[k]);
}

static_assert(ViewPictureBytes <= KeptPictureBytes && ViewDepthBytes <= KeptPictureBytes,
              "a view's files are kept decoded");

// Views count from 0 but their files from 1. Both files are decoded into ScreenArray, the depth at
// DepthPlaneHigh, and then changed in place, so the depth differences must be undone exactly once
// for each load.
void loadView(int view, int hole) {
    char path[128];
    ensureWorkBuffers();
    uint8_t* screen = ScreenArray;
    discPath(path, sizeof path, ViewPicturePath, hole, view + 1);
    if (dosFileSize(path) < 0) fatalExit("Can not load file\n");
    loadCmpKept(screen, ViewPictureBytes, withoutDrive(path));
    recolourPicture(screen);
    discPath(path, sizeof path, ViewDepthPath, hole, view + 1);
    if (dosFileSize(path) < 0) fatalExit("Can not load file\n");
    loadCmpKept(screen + DepthPlaneHigh, ViewDepthBytes, withoutDrive(path));
    framePicture(screen);
    undoDepthDifferences(screen + DepthPlaneHigh, ViewDepthBytes);
    uint8_t* viewPalette = GamePalette + ViewPaletteFirst * 3;
    std::memcpy(viewPalette, screen + ScreenPaletteOffset, ViewPaletteColours * 3);
    // The copy above covers colours 64 to 255 and so brings in the file's own colour 255. It is
    // blacked out afterwards because recolourPicture has moved the picture's black pixels to it.
    std::memset(GamePalette + ViewBlack * 3, 0, 3);
    CurrentView = view;
}
