// The course step: holes, maps, cameras, views, zoom maps, fly-overs, backdrops, TARNEK.DAT.
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "game/base/buffers.h"
#include "game/course/course_write.h"
#include "game/course/ground.h"
#include "game/course/hole.h"
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "tools/discbuild/course_build.h"
#include "tools/discbuild/disc_paths.h"
#include "tools/discbuild/flyby_film.h"
#include "tools/discbuild/render_quant.h"
#include "tools/discbuild/render_view.h"
#include "tools/discbuild/steps.h"
#include "tools/discbuild/ui_palette.h"

namespace fs = std::filesystem;

// Builds the course data of both discs from the course text. Each hole gets its terrain, ground
// map and cameras in parallel, then cameras are added hole by hole until the grid of ball
// positions is covered, and a shared job queue renders views, fly-over frames and backdrops. After
// that the per-hole files, labels and fly-over table are written and checked, and a hash of the
// inputs is stored so that an unchanged course is skipped next time. Parts of the work run through
// the game's own global records, which hold one hole at a time; hold this lock from loading them
// until the last read.
std::mutex GameRecordsLock;

// The game's zoom values for the hole are loaded into the global Hole and copied out under the
// lock. The extents include both ends: an origin of 20 and a span of 100 give -20 to 79.
MapExtents holeExtents(int hole) {
    std::lock_guard<std::mutex> lock(GameRecordsLock);
    applyZoomExtents(hole);
    MapExtents e;
    e.minY = int16_t(-Hole.zoomOriginY);
    e.maxY = int16_t(Hole.zoomSpanY - 1 - Hole.zoomOriginY);
    e.minX = int16_t(-Hole.zoomOriginX);
    e.maxX = int16_t(Hole.zoomSpanX - 1 - Hole.zoomOriginX);
    return e;
}

// The order is x, height, y, with the height taken from the terrain, so the hole's terrain must be
// built before this is called.
WorldPoint pinPoint(const HoleBuild& b) {
    const Vec2 p = b.text->pin;
    return {toWorld(p.x), toWorld(terrainHeight(b.terrain, p.x, p.y)), toWorld(p.y)};
}

WorldPoint teePoint(const HoleBuild& b, int k) {
    const Vec2 p = b.text->tees[k];
    return {toWorld(p.x), toWorld(terrainHeight(b.terrain, p.x, p.y)), toWorld(p.y)};
}

namespace {

using Clock = std::chrono::steady_clock;
double since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// A directory that cannot be made is not reported by itself; it shows up as a failed fopen.
bool writeBytes(const fs::path& p, const void* data, size_t size) {
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    // fclose comes first in the test so that the file is closed after a short write too. Its
    // result counts because buffered bytes may only reach the disk here.
    return std::fclose(f) == 0 && ok;
}
bool writeBytes(const fs::path& p, const std::vector<uint8_t>& b) {
    return writeBytes(p, b.data(), b.size());
}

// FNV-1a: xor the byte, then multiply. The running hash goes in and comes out, so calls can be
// chained over several buffers.
uint64_t fnv(uint64_t h, const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; i++) h = (h ^ p[i]) * 0x100000001B3ull;
    return h;
}

// A file that cannot be opened gives an empty string. A missing stamp therefore never equals the
// 16-digit hash it is compared with.
std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Covers the names and contents of the regular files directly in the source folder, the builder's
// own binary and the quick or full mode. Subfolders are not entered.
std::string inputHash(const BuildContext& ctx) {
    uint64_t h = 0xCBF29CE484222325ull;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(ctx.source, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory order is unspecified; without the sort the same files could give a different hash.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        const std::string name = f.filename().string(), text = readAll(f);
        h = fnv(h, name.data(), name.size());
        h = fnv(h, text.data(), text.size());
    }
    // The builder itself: new code, new output.
    const std::string self = readAll("/proc/self/exe");
    h = fnv(h, self.data(), self.size());
    // Quick and full runs build different sets of holes, so one must not pass for the other.
    const char mode = ctx.quick ? 'q' : 'f';
    h = fnv(h, &mode, 1);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

struct Progress {
    std::mutex m;
    std::atomic<int> done{0};
    int total = 0;
    bool tty = false;
    int lastShown = -1;
    // Called by the worker threads after each job. On a terminal one line is redrawn; otherwise a
    // line is printed only when the tens digit of the percentage changes, and at the end. As -1 /
    // 10 is 0, the first such line comes at 10 percent: with 200 jobs, at job 20.
    void step(const char* what) {
        const int d = ++done;
        std::lock_guard<std::mutex> lock(m);
        const int pct = total ? d * 100 / total : 100;
        if (!tty && pct / 10 == lastShown / 10 && d != total) return;
        lastShown = pct;
        char bar[41];
        const int fill = total ? d * 40 / total : 40;
        for (int i = 0; i < 40; i++) bar[i] = i < fill ? '#' : '.';
        bar[40] = 0;
        std::fprintf(stderr, "%scourse [%s] %4d/%d  %-22s%s", tty ? "\r" : "", bar, d, total, what,
                     tty ? "" : "\n");
        if (tty && d == total) std::fprintf(stderr, "\n");
    }
};

// Picks one scale for both axes so that the map has about 72,000 pixels. A span of 400 by 720
// gives s = 2 and a map of 200 by 360.
void zoomSize(const MapExtents& e, int* w, int* h) {
    const double sx = e.maxX - e.minX + 1, sy = e.maxY - e.minY + 1;
    double s = std::sqrt(sx * sy / 72000.0);
    // A long, narrow hole gets a smaller s, so that the map stays about 126 wide and 164 high or
    // more, even if it then exceeds the pixel target.
    s = std::min({s, sy / 164.0, sx / 126.0});
    *w = int(sx / s), *h = int(sy / s);
}

// Paints in layers: ground class per pixel, then tree crowns, then the pin, so that later layers
// cover earlier ones. It reads the terrain's tree list, so it has to run after the last tree has
// been cleared.
void renderZoomMap(HoleBuild& b) {
    zoomSize(b.extents, &b.zoomWidth, &b.zoomHeight);
    const int W = b.zoomWidth, H = b.zoomHeight;
    const double spanX = b.extents.maxX - b.extents.minX + 1,
                 spanY = b.extents.maxY - b.extents.minY + 1;
    // Map pixel to table units to yards, the inverse of the scaling used for trees and pin below.
    auto yardsX = [&](double mx) {
        return (mx * spanX / W + b.extents.minX) * 65536.0 / YardUnits;
    };
    auto yardsY = [&](double my) {
        return (my * spanY / H + b.extents.minY) * 65536.0 / YardUnits;
    };
    b.zoomPixels.assign(size_t(W) * H, GC_GRASS_DARK);
    for (int my = 0; my < H; my++)
        for (int mx = 0; mx < W; mx++) {
            // The half steps sample the ground at the pixel's centre.
            const double x = yardsX(mx + 0.5), y = yardsY(my + 0.5);
            uint8_t c;
            switch (classifyPoint(b.terrain, x, y)) {
            case GT_FAIRWAY1:
                c = GC_GRASS_LIGHT;
                break;
            case GT_FAIRWAY2:
                c = GC_GRASS;
                break;
            case GT_TEE1:
            case GT_TEE2:
                c = GC_GRASS_LIGHT;
                break;
            case GT_GREEN:
                c = GC_GREEN;
                break;
            case GT_OUTERGREEN:
                c = GC_GRASS;
                break;
            case GT_BUNKER1:
                c = GC_SAND;
                break;
            case GT_WATER:
                c = GC_WATER;
                break;
            case GT_WATERSIDE:
                c = GC_WATER_LIGHT;
                break;
            case GT_PATH:
                c = GC_GREY_LIGHT;
                break;
            case GT_WOODS:
                c = GC_ROUGH;
                break;
            case GT_ROUGH:
                c = GC_ROUGH;
                break;
            default:
                c = GC_GRASS_DARK;
                break;
            }
            b.zoomPixels[size_t(my) * W + mx] = c;
        }
    // Trees as dark crowns.
    for (const TreeShape& t : b.terrain.trees) {
        const double cx = (t.at.x * YardUnits / 65536.0 - b.extents.minX) * W / spanX;
        const double cy = (t.at.y * YardUnits / 65536.0 - b.extents.minY) * H / spanY;
        const double r = t.crownRadius * YardUnits / 65536.0 * W / spanX;
        for (int y = int(cy - r - 1); y <= int(cy + r + 1); y++)
            for (int x = int(cx - r - 1); x <= int(cx + r + 1); x++) {
                if (x < 0 || y < 0 || x >= W || y >= H) continue;
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                // The inner 60 percent of the crown radius is solid; the rim is a checkerboard of
                // two greens.
                if (d <= r)
                    b.zoomPixels[size_t(y) * W + x] =
                        d > r * 0.6 && (x + y) % 2 ? GC_GRASS_DARK : GC_GREEN_DARK;
            }
    }
    // The pin.
    const double px = (b.text->pin.x * YardUnits / 65536.0 - b.extents.minX) * W / spanX;
    const double py = (b.text->pin.y * YardUnits / 65536.0 - b.extents.minY) * H / spanY;
    // A small cross, three pixels each way. The white stroke is drawn after the red one at k = 0,
    // so the middle pixel ends up white.
    for (int k = -1; k <= 1; k++) {
        const int x = int(px) + k, y = int(py);
        if (x >= 0 && y >= 0 && x < W && y < H) b.zoomPixels[size_t(y) * W + x] = GC_RED;
        const int x2 = int(px), y2 = int(py) + k;
        if (x2 >= 0 && y2 >= 0 && x2 < W && y2 < H) b.zoomPixels[size_t(y2) * W + x2] = GC_WHITE;
    }
}

// Averages blocks of 4 by 4 pixels, so the render must be 640 by 400 with three floats per pixel,
// 1.0 being full brightness.
void thumbOf(const RenderOutput& r, std::vector<uint8_t>* out) {
    out->assign(160 * 100 * 3, 0);
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 160; x++)
            for (int c = 0; c < 3; c++) {
                float s = 0;
                for (int j = 0; j < 4; j++)
                    for (int i = 0; i < 4; i++)
                        s += r.rgb[(size_t(y * 4 + j) * 640 + size_t(x * 4 + i)) * 3 + c];
                (*out)[(size_t(y) * 160 + x) * 3 + c] =
                    uint8_t(std::clamp(s / 16 * 255.0f, 0.0f, 255.0f));
            }
}

struct Job {
    int kind; // 0 view, 1 fly-over frames, 2 zoom map, 3 backdrop
    HoleBuild* hole;
    // The index is a view, the first frame of a run or a backdrop, depending on kind. Only
    // fly-over jobs use count.
    int index, count;
};

// State shared by the render threads. Each job writes only its own slots in the holes and in
// backdropFiles, so these need no lock, but the vectors must have their final size before the
// threads start.
struct Runner {
    const BuildContext* ctx;
    std::vector<HoleBuild*> holes;
    std::vector<Job> jobs;
    std::atomic<size_t> next{0};
    // Set by any thread whose write fails. The others carry on, and the flag is read after they
    // have joined.
    std::atomic<int> failed{0};
    Progress progress;
    std::mutex timing;
    // Seconds for render, quantise, encode and fly-over frames. They are summed over all threads,
    // so a total can exceed the elapsed time.
    double stage[4] = {};
    std::vector<ViewCamera> backdropCams;
    std::vector<HoleBuild*> backdropHoles;
    std::vector<std::vector<uint8_t>> backdropFiles;

    // A hole may be on both discs; its files are then written to each.
    std::vector<std::string> discsOf(int hole) const {
        std::vector<std::string> d;
        if (holeOnDisc(1, hole)) d.push_back(ctx->disc1());
        if (holeOnDisc(2, hole)) d.push_back(ctx->disc2());
        return d;
    }
    void addTime(int s, double v) {
        std::lock_guard<std::mutex> lock(timing);
        stage[s] += v;
    }
    RenderOptions viewOptions() const {
        RenderOptions o;
        o.samples = ctx->quick ? 1 : 2;
        return o;
    }
    // Renders one view, turns it into picture and depth bytes, compresses both and writes them to
    // the hole's discs. Views count from 0 in memory but from 1 in the file names.
    void runView(HoleBuild& b, int view) {
        auto t0 = Clock::now();
        RenderOutput r;
        const ViewCamera cam =
            cameraFromPoints(b.cams.eyes[size_t(view)], b.cams.targets[size_t(view)]);
        renderView(b.terrain, cam, viewOptions(), &r);
        const double tr = since(t0);
        auto t1 = Clock::now();
        ViewBytes vb;
        viewBytes(r, &vb);
        const double tq = since(t1);
        auto t2 = Clock::now();
        const std::vector<uint8_t> p = cmpEncode(vb.picture.data(), vb.picture.size());
        const std::vector<uint8_t> z = cmpEncode(vb.depth.data(), vb.depth.size());
        const double te = since(t2);
        for (const std::string& d : discsOf(b.number)) {
            if (!writeBytes(d + hostPath(ViewPicturePath, b.number, view + 1), p)) failed = 1;
            if (!writeBytes(d + hostPath(ViewDepthPath, b.number, view + 1), z)) failed = 1;
        }
        // Ground pixels for the unprojection check.
        std::vector<PixelProbe>& probes = b.probes[size_t(view)];
        // Tries 15 rows of 16 pixels, 240 in all, and keeps those that hit ground closer than 300.
        for (int y = 40; y < 396; y += 24)
            for (int x = 16; x < 624; x += 40) {
                const size_t o = size_t(y) * 640 + x;
                if (r.kind[o] == SAMPLE_GROUND && r.distance[o] < 300) {
                    const double px = toYards(cam.eye.x), py = toYards(cam.eye.y);
                    (void)px, (void)py;
                    probes.push_back({int16_t(x), int16_t(y)});
                }
            }
        if (ctx->contactSheet) thumbOf(r, &b.thumbs[size_t(view)]);
        addTime(0, tr), addTime(1, tq), addTime(2, te);
        char what[48];
        std::snprintf(what, sizeof what, "hole %d view %d", b.number, view + 1);
        progress.step(what);
    }
    // Renders a run of frames and maps them to the fixed game palette. It needs flyCams filled by
    // coverHole and flyFrames sized beforehand, with first + count inside both.
    void runFlyFrames(HoleBuild& b, int first, int count) {
        auto t0 = Clock::now();
        const Palette game = gamePalette();
        RenderOptions o;
        o.width = FlybyFrameW, o.height = FlybyFrameH, o.scale = 7.0 / 20.0, o.samples = 1;
        for (int k = first; k < first + count; k++) {
            RenderOutput r;
            renderView(b.terrain, b.flyCams[size_t(k)], o, &r);
            b.flyFrames[size_t(k)].resize(FlybyFilmFrameBytes);
            mapToFixed(r.rgb.data(), FlybyFrameW, FlybyFrameH, game.data(), 33, 63,
                       b.flyFrames[size_t(k)].data());
        }
        addTime(3, since(t0));
        char what[48];
        std::snprintf(what, sizeof what, "hole %d fly-over %d", b.number, first / 25 + 1);
        progress.step(what);
    }
    // The compressed picture stays in memory, as the same bytes go to both discs and are decoded
    // again as a check. The depth is not kept.
    void runBackdrop(int n) {
        RenderOutput r;
        RenderOptions o = viewOptions();
        o.flag = true;
        renderView(backdropHoles[size_t(n)]->terrain, backdropCams[size_t(n)], o, &r);
        ViewBytes vb;
        viewBytes(r, &vb);
        backdropFiles[size_t(n)] = cmpEncode(vb.picture.data(), vb.picture.size());
        char what[48];
        std::snprintf(what, sizeof what, "backdrop %d", n + 1);
        progress.step(what);
    }
    void worker() {
        for (;;) {
            // The atomic increment gives each job to exactly one thread. The job list must be
            // complete before the workers start, since it is read without a lock.
            const size_t j = next++;
            if (j >= jobs.size()) return;
            const Job& job = jobs[j];
            if (job.kind == 0)
                runView(*job.hole, job.index);
            else if (job.kind == 1)
                runFlyFrames(*job.hole, job.index, job.count);
            else if (job.kind == 3)
                runBackdrop(job.index);
        }
    }
};

// The order matters: the terrain needs its limits, the map and cameras need the terrain, and trees
// can be cleared only once the cameras stand. Several holes run through here at once, so it may
// change nothing but its own HoleBuild.
void prepareHole(HoleBuild& b, const Course& course, bool quick) {
    // Table units to yards, about 0.346 yards each: an extent of 1000 is roughly 346 yards.
    b.terrain.minX = b.extents.minX * 65536.0 / YardUnits;
    b.terrain.maxX = b.extents.maxX * 65536.0 / YardUnits;
    b.terrain.minY = b.extents.minY * 65536.0 / YardUnits;
    b.terrain.maxY = b.extents.maxY * 65536.0 / YardUnits;
    buildTerrain(*b.text, course, &b.terrain);
    b.mapFile = buildGroundMap(b.terrain, b.extents, &b.triangles);
    placeCameras(b.terrain, quick, &b.cams);
    clearTreesAtCameras(&b.terrain, b.cams);
    flyoverPath(b.terrain, b.flyEyes, b.flyTargets);
    // The map's size now (hole.dat holds it); its pixels once the trees are final.
    zoomSize(b.extents, &b.zoomWidth, &b.zoomHeight);
}

// Asks the game's own lookup which grid points have no view and adds cameras for them until none
// is left. Returns 1 if a full build cannot cover the hole. Afterwards it settles the trees, the
// zoom map and the fly-over cameras, which the render jobs rely on.
int coverHole(HoleBuild& b, bool quick) {
    const std::vector<CoveragePoint> grid = coverageGrid(b.terrain);
    for (int round = 0;; round++) {
        std::vector<CoveragePoint> missing;
        {
            std::lock_guard<std::mutex> lock(GameRecordsLock);
            // Reloaded every round, because the lookup reads the game's records and not b.cams.
            loadHoleRecords(b);
            missing = uncoveredPoints(grid, b.number);
        }
        if (missing.empty()) break;
        // A quick build reports the gaps and goes on with the cameras it has.
        if (quick) {
            std::fprintf(stderr, "discbuild: quick hole %d: %zu grid points without a view\n",
                         b.number, missing.size());
            break;
        }
        // Gives up after eight rounds of added cameras, or above 900 cameras, so that a point no
        // camera can reach does not loop forever.
        if (round >= 8 || b.cams.eyes.size() > 900) {
            const CoveragePoint& q = missing[0];
            std::fprintf(
                stderr,
                "discbuild: hole %d: no view for the point x %.1f y %.1f yards (%s); a ball there "
                "would count as lost\n",
                b.number, toYards(q.p.x), toYards(q.p.y), q.green ? "green" : "fairway view");
            return 1;
        }
        addCamerasFor(b.terrain, missing, &b.cams);
        // The added cameras may stand among trees, so the clearing is repeated after each round.
        clearTreesAtCameras(&b.terrain, b.cams);
    }
    // No tree between a ball outside the woods and the eye of its view.
    std::vector<int> views;
    {
        std::lock_guard<std::mutex> lock(GameRecordsLock);
        // The records are shared, so this hole is loaded again under the new lock before the views
        // are chosen.
        loadHoleRecords(b);
        views = chosenViews(grid);
    }
    // The last change to the trees. The zoom map is drawn after it and so shows the same trees as
    // the views.
    b.cams.treesCleared = clearTreesBeforeBalls(&b.terrain, grid, views, b.cams);
    renderZoomMap(b);
    // The fly-over cameras as the game builds them from its table.
    std::vector<uint8_t> rec = writeFlyoverRecord(b.flyEyes, b.flyTargets);
    // Held until the return, because flybyCamera reads the table loaded on the next line.
    std::lock_guard<std::mutex> lock(GameRecordsLock);
    loadFlyoverBytes(rec.data(), rec.size(), 1);
    b.flyCams.clear();
    for (int k = 0; k < 128; k++) b.flyCams.push_back(flybyCamera(k));
    return 0;
}

// Collects the values of hole.dat from the finished cameras, terrain and zoom size. It must run
// after coverHole, which can still add cameras.
HoleDatValues holeDat(const HoleBuild& b) {
    HoleDatValues v{};
    v.pin = pinPoint(b);
    for (int k = 0; k < 3; k++) v.tees[k] = teePoint(b, k);
    v.zoomMapHeight = b.zoomHeight;
    v.zoomMapWidth = b.zoomWidth;
    v.cameraCount = int32_t(b.cams.eyes.size());
    v.firstGreenCamera = b.cams.firstGreen;
    // Aiming points: the landing areas of the line, then the pin.
    const std::vector<Vec2>& line = b.text->line;
    int n = 0;
    // Skips the tee at the start and the pin at the end of the line. At most four landing areas
    // are taken, so with the pin there are five targets; a line of three points gives two. Writing
    // i + 1 < size also keeps an empty line from wrapping around.
    for (size_t i = 1; i + 1 < line.size() && n < 4; i++) {
        const Vec2 p = line[i];
        v.targets[n++] = {toWorld(p.x), toWorld(terrainHeight(b.terrain, p.x, p.y)), toWorld(p.y)};
    }
    v.targets[n++] = v.pin;
    v.targetPointCount = n;
    return v;
}

// Runs after the render jobs, since it needs the fly-over frames. An oversized zoom map is refused
// before anything is written.
int writeHoleFiles(Runner& run, HoleBuild& b) {
    const std::string dat = writeHoleDat(holeDat(b));
    const std::vector<uint8_t> cam =
        writeCameraFile(b.cams.eyes.data(), b.cams.targets.data(), int(b.cams.eyes.size()));
    const std::vector<uint8_t> zoom = cmpEncode(b.zoomPixels.data(), b.zoomPixels.size());
    if (zoom.size() > size_t(ZoomMapBytes)) {
        std::fprintf(stderr, "discbuild: hole %d: zoom map of %zu bytes (at most 32,000)\n",
                     b.number, zoom.size());
        return 1;
    }
    std::vector<uint8_t> out = flybyOutFile(b.flyFrames);
    bool ok = true;
    for (const std::string& d : run.discsOf(b.number)) {
        // Each write is skipped once one has failed, so a single message covers the hole.
        ok = ok && writeBytes(d + hostPath(HoleDatPath, b.number), dat.data(), dat.size());
        ok = ok && writeBytes(d + hostPath(ZoomMapPath, b.number), zoom);
        ok = ok && writeBytes(d + hostPath(GroundMapPath, b.number), b.mapFile);
        ok = ok && writeBytes(d + hostPath(CameraFilePath, b.number), cam);
        // The first frame is also written as a file of its own, next to the film.
        ok = ok && writeBytes(d + hostPath(FlybyFramePath, b.number), b.flyFrames[0]);
        ok = ok && writeBytes(d + hostPath(FlybyFilmPath, b.number), out);
    }
    if (!ok) std::fprintf(stderr, "discbuild: hole %d: cannot write its files\n", b.number);
    return ok ? 0 : 1;
}

// Eight course scenes for the hole introductions: from short of a green, a little raised.
void backdropCameras(Runner& run) {
    for (int n = 0; n < 8; n++) {
        HoleBuild* b = run.holes[size_t(n) % run.holes.size()];
        // With more than eight holes every second one is used: 19 holes give indices 1, 3 and so
        // on to 15, which are holes 2 to 16. With fewer, the list is cycled.
        if (run.holes.size() > 8) b = run.holes[size_t(n * 2 + 1) % run.holes.size()];
        const std::vector<Vec2>& line = b->text->line;
        const double len = lineLength(line);
        Vec2 dir;
        // Stands 75, 85 or 95 yards before the end of the line in turn, or at the tee if the line
        // is shorter than that.
        const Vec2 p = linePoint(line, std::max(0.0, len - 75 - 10.0 * (n % 3)), &dir);
        // Steps off the line at right angles to its direction, with odd and even scenes on
        // opposite sides.
        const Vec2 side = {p.x + dir.y * (n % 2 ? 12 : -12), p.y - dir.x * (n % 2 ? 12 : -12)};
        const WorldPoint eye = {toWorld(side.x),
                                toWorld(terrainHeight(b->terrain, side.x, side.y) + 9),
                                toWorld(side.y)};
        // The target takes the eye's height, so the camera looks level towards the pin.
        const WorldPoint target = {toWorld(b->text->pin.x), eye.height, toWorld(b->text->pin.y)};
        run.backdropCams.push_back(cameraFromPoints(eye, target));
        run.backdropHoles.push_back(b);
    }
    // Sized before the threads start, as each backdrop job fills its own slot. HoleBackdropCount
    // must not exceed this size, because the writing loop uses it as its limit.
    run.backdropFiles.resize(8);
}

} // namespace

// Returns 0 on success and 1 at the first failure, which leaves files already written in place.
int buildCourseData(const BuildContext& ctx) {
    auto start = Clock::now();
    Course course;
    if (readCourse(ctx.source, &course)) {
        std::fprintf(stderr, "discbuild: %s\n", course.error.c_str());
        return 1;
    }
    const std::string hash = inputHash(ctx);
    const fs::path stamp = fs::path(ctx.out) / "discs" / ".course-hash";
    // Contact sheets and spot tables need the holes in memory, so either option forces a build.
    // The two files tested stand for the whole output; if other files are deleted, the course
    // still counts as up to date.
    if (!ctx.contactSheet && !ctx.printSpots && readAll(stamp) == hash &&
        fs::exists(fs::path(ctx.disc1()) / "LABEL.TXT") &&
        fs::exists(fs::path(ctx.gameFolder()) / FlyoverFileName)) {
        std::fprintf(stderr, "discbuild: course up to date (%s)\n", hash.c_str());
        return 0;
    }
    ensureWorkBuffers();
    verboseChecks = ctx.verbose;
    std::vector<int> numbers;
    if (ctx.quick)
        numbers = {3, 8};
    else
        for (int h = 1; h <= 19; h++) numbers.push_back(h);
    // Sized once and never resized, because run.holes and the jobs keep pointers into it.
    std::vector<HoleBuild> builds(numbers.size());
    Runner run;
    run.ctx = &ctx;
    for (size_t i = 0; i < numbers.size(); i++) {
        builds[i].number = numbers[i];
        builds[i].text = &course.holes[size_t(numbers[i] - 1)];
        builds[i].extents = holeExtents(numbers[i]);
        run.holes.push_back(&builds[i]);
    }
    for (HoleBuild* b : run.holes)
        if (checkHoleValues(*b)) return 1;
    // The cores this process may run on.
    cpu_set_t set;
    // hardware_concurrency may return 0 and ignores any limit on this process. The affinity mask
    // replaces it where it can be read, and at least one thread is used.
    unsigned cores = std::thread::hardware_concurrency();
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = unsigned(CPU_COUNT(&set));
    cores = std::max(1u, cores);
    // Terrain, map and cameras of every hole, in parallel.
    auto t0 = Clock::now();
    {
        std::atomic<size_t> next{0};
        std::vector<std::thread> pool;
        for (unsigned c = 0; c < std::min<unsigned>(cores, unsigned(builds.size())); c++)
            pool.emplace_back([&] {
                for (size_t i; (i = next++) < builds.size();)
                    prepareHole(builds[i], course, ctx.quick);
            });
        for (std::thread& th : pool) th.join();
    }
    const double prepSeconds = since(t0);
    // The spot tables need only terrain and cameras, so this leaves before anything is rendered
    // and without a stamp.
    if (ctx.printSpots) {
        printSpotTables(run.holes);
        return 0;
    }
    t0 = Clock::now();
    // One hole after another, since covering works through the global records.
    for (HoleBuild& b : builds)
        if (coverHole(b, ctx.quick)) return 1;
    const double coverSeconds = since(t0);
    for (HoleBuild& b : builds)
        if (checkPracticeSpots(b)) return 1;
    // Views, fly-over frames and backdrops: one queue for all cores.
    for (HoleBuild& b : builds) {
        // The per-view vectors are sized only now, when coverHole can add no more cameras.
        const int views = int(b.cams.eyes.size());
        b.probes.assign(size_t(views), {});
        b.thumbs.assign(size_t(views), {});
        b.flyFrames.assign(FlybyFilmFrames, {});
        // Each job takes 25 frames, so FlybyFilmFrames has to be a multiple of 25 and at most the
        // 128 fly-over cameras.
        for (int k = 0; k < FlybyFilmFrames; k += 25) run.jobs.push_back({1, &b, k, 25});
        for (int v = 0; v < views; v++) run.jobs.push_back({0, &b, v, 1});
    }
    backdropCameras(run);
    for (int n = 0; n < 8; n++) run.jobs.push_back({3, nullptr, n, 1});
    run.progress.total = int(run.jobs.size());
    run.progress.tty = isatty(2);
    t0 = Clock::now();
    {
        std::vector<std::thread> pool;
        for (unsigned c = 0; c < cores; c++) pool.emplace_back([&] { run.worker(); });
        for (std::thread& th : pool) th.join();
    }
    const double renderSeconds = since(t0);
    // Safe to read plainly here, with all workers joined.
    if (run.failed) {
        std::fprintf(stderr, "discbuild: cannot write the views\n");
        return 1;
    }
    for (HoleBuild& b : builds)
        if (writeHoleFiles(run, b)) return 1;
    // Backdrops, label files, fly-over cameras of all holes.
    for (const std::string& d : {ctx.disc1(), ctx.disc2()}) {
        for (int n = 0; n < HoleBackdropCount; n++)
            if (!writeBytes(d + hostPath(HoleBackdropPath, n + 1), run.backdropFiles[size_t(n)]))
                return 1;
    }
    for (int n = 0; n < HoleBackdropCount; n++) {
        // One spare byte, so that a stream that decodes to too much is seen as a wrong length
        // instead of fitting exactly.
        std::vector<uint8_t> check(ViewPictureBytes + 1);
        const std::vector<uint8_t>& f = run.backdropFiles[size_t(n)];
        const CmpResult r = cmpDecode(check.data(), check.size(), f.data(), f.size(), check.size());
        if (r.status != CMP_OK || r.written != size_t(ViewPictureBytes)) {
            std::fprintf(stderr, "discbuild: back%d.cmp does not decode to %d bytes\n", n + 1,
                         ViewPictureBytes);
            return 1;
        }
    }
    for (int disc = 1; disc <= 2; disc++) {
        const std::string label = std::string(DiscLabelTitle) + "\r\n" + DiscLabelNumberPrefix +
                                  char('0' + disc) + "\r\n";
        const std::string root = disc == 1 ? ctx.disc1() : ctx.disc2();
        if (!writeBytes(root + hostPath(DiscLabelPath), label.data(), label.size())) return 1;
    }
    // Holes that were not built keep a record of zeros. A record's place follows from the hole
    // number: hole 8 starts after seven records.
    std::vector<uint8_t> tarnek(FlyoverFileHoles * FlyoverRecordBytes, 0);
    for (HoleBuild& b : builds) {
        const std::vector<uint8_t> rec = writeFlyoverRecord(b.flyEyes, b.flyTargets);
        std::copy(rec.begin(), rec.end(), tarnek.begin() + (b.number - 1) * FlyoverRecordBytes);
    }
    if (!writeBytes(fs::path(ctx.gameFolder()) / FlyoverFileName, tarnek)) return 1;
    // Checks on what was written.
    t0 = Clock::now();
    for (HoleBuild& b : builds) {
        // A hole that is on both discs is checked on disc 1 only.
        const std::string disc = holeOnDisc(1, b.number) ? ctx.disc1() : ctx.disc2();
        if (checkHoleFiles(b, disc, ctx.quick) || checkTeeShots(b)) return 1;
        if (ctx.contactSheet) {
            char name[48];
            std::snprintf(name, sizeof name, "/contact/hole%02d.png", b.number);
            fs::create_directories(ctx.out + "/contact");
            if (writeContactSheet(b, ctx.out + name)) {
                std::fprintf(stderr, "discbuild: cannot write %s%s\n", ctx.out.c_str(), name);
                return 1;
            }
        }
    }
    const double checkSeconds = since(t0);
    size_t views = 0;
    for (HoleBuild& b : builds) views += b.cams.eyes.size();
    std::fprintf(
        stderr,
        "discbuild: course of %zu holes, %zu views on %u cores in %.1f s (terrain and maps %.1f, "
        "cameras %.1f, views %.1f, checks %.1f; per view render %.3f quantise %.3f encode %.3f s; "
        "fly-over %.1f s)\n",
        builds.size(), views, cores, since(start), prepSeconds, coverSeconds, renderSeconds,
        checkSeconds, run.stage[0] / double(views), run.stage[1] / double(views),
        run.stage[2] / double(views), run.stage[3]);
    if (ctx.verbose)
        for (HoleBuild& b : builds)
            std::fprintf(stderr,
                         "  hole %2d: par %d, %.0f yards, %zu cameras (green from %d), %d "
                         "triangles, map %zu bytes, %zu trees\n",
                         b.number, b.text->par, lineLength(b.text->line), b.cams.eyes.size(),
                         b.cams.firstGreen, b.triangles, b.mapFile.size(), b.terrain.trees.size());
    // Written last, so a run that fails earlier never records its hash. If this write fails, the
    // result is still good and the next run simply builds again.
    writeBytes(stamp, hash.data(), hash.size());
    return 0;
}
