// The golfer's frame sets, their shadows and the two golfer palettes on both discs, and a
// contact sheet of every animation.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/graphics/cmp_encode.h"
#include "game/shot/golfer_anim_table.h"
#include "tools/discbuild/golfer_frameset.h"
#include "tools/discbuild/golfer_sets.h"
#include "tools/discbuild/golfer_sheet.h"
#include "tools/discbuild/steps.h"

namespace {

// The builder's own bytes: the drawings change only when the program does.
std::string builderKey() {
    // Hashes the running executable through Linux's /proc, byte by byte with xor and multiply,
    // into 16 hex digits. If it cannot be opened the key is empty, which upToDate takes as stale
    // and for which no stamp is written, so the data is rebuilt each time.
    FILE* f = std::fopen("/proc/self/exe", "rb");
    if (!f) return "";
    uint64_t h = 1469598103934665603ull;
    unsigned char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0)
        for (size_t i = 0; i < got; i++) h = (h ^ buf[i]) * 1099511628211ull;
    std::fclose(f);
    char key[32];
    std::snprintf(key, sizeof key, "%016llx", (unsigned long long)h);
    return key;
}

// Must list the same files that buildGolferData writes: a name missing here would go unnoticed
// when its file is deleted, and an extra one would force a rebuild on every run. Each disc has two
// palettes plus 96 files for each size (2 sexes, 4 groups, 3 turns, 2 hands, picture and shadow).
std::vector<std::string> outputFiles(const BuildContext& ctx) {
    std::vector<std::string> files;
    for (const std::string& disc : {ctx.disc1(), ctx.disc2()}) {
        files.push_back(disc + "/golf/data/palettes/male.pal");
        files.push_back(disc + "/golf/data/palettes/female.pal");
        for (bool female : {false, true})
            for (int group = 0; group < 4; group++)
                for (int turn = 0; turn < 3; turn++)
                    for (bool left : {false, true})
                        for (int size = 1; size <= GolferSizeCount; size++)
                            for (bool shadow : {false, true})
                                files.push_back(
                                    disc + "/golf/data/golfer/" +
                                    golferSetName({female, group, turn, left, size}, shadow));
    }
    files.push_back(ctx.out + "/sheets/golfer_male.png");
    files.push_back(ctx.out + "/sheets/golfer_female.png");
    return files;
}

// True when the last build was made by this same program and its files are all there.
bool upToDate(const BuildContext& ctx, const std::string& key) {
    if (key.empty()) return false;
    FILE* f = std::fopen((ctx.out + "/.cache/golfer.stamp").c_str(), "rb");
    if (!f) return false;
    char got[64] = {};
    // The stamp holds the bare key without a newline, so the line read must equal it exactly.
    bool same = std::fgets(got, sizeof got, f) && key == got;
    std::fclose(f);
    if (!same) return false;
    std::error_code ec;
    // Only presence is tested, so a file edited by hand is kept until the program changes or the
    // stamp goes.
    for (const std::string& file : outputFiles(ctx))
        if (!std::filesystem::is_regular_file(file, ec)) return false;
    return true;
}

bool writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // because buffered bytes may fail to reach the disk only then.
    return std::fclose(f) == 0 && ok;
}

bool writeBoth(const BuildContext& ctx, const std::string& rel, const std::vector<uint8_t>& bytes) {
    for (const std::string& disc : {ctx.disc1(), ctx.disc2()}) {
        std::string path = disc + "/" + rel;
        std::error_code ec;
        // An error here is not reported by itself; it shows when the file cannot be opened.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        if (!writeFile(path, bytes.data(), bytes.size())) {
            std::fprintf(stderr, "discbuild: cannot write %s\n", path.c_str());
            return false;
        }
    }
    return true;
}

// The sets of one id at the figure scale that fits the buffers (tried at size 1 first).
bool encodeSet(const GolferSetId& id, double figureScale, std::vector<uint8_t>& golfer,
               std::vector<uint8_t>& shadow, std::vector<GolferImage>* keepFrames,
               std::vector<GolferImage>* keepShadows) {
    std::vector<GolferImage> frames, shadows;
    renderGolferSet(id, figureScale, frames, shadows);
    golfer = writeFrameSet(frames);
    shadow = writeFrameSet(shadows);
    if (keepFrames) *keepFrames = frames;
    if (keepShadows) *keepShadows = shadows;
    // The limits apply to the sets before CMP coding. The empty tests are needed because
    // writeFrameSet returns nothing when its offsets overflow, and size 0 would otherwise pass as
    // fitting. The caller answers both cases the same way, by shrinking the figure.
    return !golfer.empty() && !shadow.empty() && golfer.size() <= GolferFramesBytes &&
           shadow.size() <= GolferShadowFramesBytes;
}

} // namespace

int buildGolferData(const BuildContext& ctx) {
    const std::string key = builderKey();
    if (upToDate(ctx, key)) {
        if (ctx.verbose) std::printf("golfer: up to date\n");
        return 0;
    }
    std::error_code ec;
    // The old stamp goes before any output is touched, so a build that stops halfway is not taken
    // for a finished one next time.
    std::filesystem::remove(ctx.out + "/.cache/golfer.stamp", ec);
    for (bool female : {false, true}) {
        uint8_t pal[768];
        buildGolferPalette(female, pal);
        if (!writeBoth(ctx,
                       female ? "golf/data/palettes/female.pal" : "golf/data/palettes/male.pal",
                       std::vector<uint8_t>(pal, pal + 768)))
            return 1;
    }
    size_t files = 0, largest = 0, largestShadow = 0;
    for (bool female : {false, true}) {
        std::vector<SheetRow> rows;
        // Keep the size-1 and size-10 right-handed pictures for the sheet.
        std::vector<std::vector<GolferImage>> keptFrames, keptShadows;
        std::vector<std::pair<GolferSetId, int>> kept;
        // 4 groups, 3 turns and 2 kept sizes make 24.
        keptFrames.reserve(24);
        keptShadows.reserve(24);
        for (int group = 0; group < 4; group++)
            for (int turn = 0; turn < 3; turn++) {
                // Declared outside the hand and size loops: once a set has forced the figure
                // smaller, the later sets of this animation start from that scale. The next
                // animation starts again at 1.
                double figureScale = 1.0;
                for (bool left : {false, true})
                    for (int size = 1; size <= GolferSizeCount; size++) {
                        GolferSetId id{female, group, turn, left, size};
                        std::vector<uint8_t> golfer, shadow;
                        bool keep = !left && (size == 1 || size == GolferSizeCount);
                        std::vector<GolferImage> frames, shadows;
                        while (!encodeSet(id, figureScale, golfer, shadow, &frames, &shadows)) {
                            // Each miss redraws the whole set 4 percent smaller. Sixteen shrinks
                            // reach about 0.52; the seventeenth would give 0.4996, so the build
                            // gives up there.
                            figureScale *= 0.96;
                            if (figureScale < 0.5) {
                                std::fprintf(stderr, "discbuild: %s does not fit its buffer\n",
                                             golferSetName(id, false).c_str());
                                return 1;
                            }
                        }
                        largest = std::max(largest, golfer.size());
                        largestShadow = std::max(largestShadow, shadow.size());
                        // The frames are already encoded, so they can be moved out. Their index is
                        // stored beside the id, to find the pictures again for the sheet.
                        if (keep) {
                            keptFrames.push_back(std::move(frames));
                            keptShadows.push_back(std::move(shadows));
                            kept.push_back({id, int(keptFrames.size()) - 1});
                        }
                        std::vector<uint8_t> g = cmpEncode(golfer.data(), golfer.size());
                        std::vector<uint8_t> s = cmpEncode(shadow.data(), shadow.size());
                        if (!writeBoth(ctx, "golf/data/golfer/" + golferSetName(id, false), g) ||
                            !writeBoth(ctx, "golf/data/golfer/" + golferSetName(id, true), s))
                            return 1;
                        files += 2;
                    }
                if (ctx.verbose && figureScale < 1.0)
                    std::printf("golfer: animation %d drawn at %.2f\n",
                                golferSetAnimation({female, group, turn, false, 1}), figureScale);
            }
        // The rows hold pointers into keptFrames and keptShadows, so they are built only once both
        // vectors are complete, and both must live until the sheet is written.
        for (auto& [id, at] : kept) {
            const GolferSetPlacement pl = golferPlacement(id);
            const GolferAnimation& a = GolferAnimations[golferSetAnimation(id)];
            SheetRow row;
            // Cells are smaller than the 256-column pictures; the sheet cuts off what lies beyond
            // them.
            row.cellWidth = id.size == 1 ? 200 : 66;
            row.cellHeight = id.size == 1 ? 220 : 72;
            // The ball is shown up to and including the impact frame.
            for (size_t f = 0; f < keptFrames[at].size(); f++)
                row.frames.push_back({&keptFrames[at][f], &keptShadows[at][f], pl.shadowX,
                                      pl.shadowY, pl.anchorX, pl.anchorY, int(f) <= a.impactFrame});
            rows.push_back(std::move(row));
        }
        uint8_t pal[768];
        buildGolferPalette(female, pal);
        std::string dir = ctx.out + "/sheets";
        std::filesystem::create_directories(dir, ec);
        std::string path = dir + (female ? "/golfer_female.png" : "/golfer_male.png");
        // A non-zero result means failure; returning here leaves no stamp, so the next run builds
        // everything again.
        if (writeGolferSheet(path, rows, pal)) {
            std::fprintf(stderr, "discbuild: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    // The stamp is written last, after both discs and both sheets succeeded. Failing to write it
    // costs only another rebuild, so the result is not checked.
    std::filesystem::create_directories(ctx.out + "/.cache", ec);
    if (!key.empty())
        writeFile(ctx.out + "/.cache/golfer.stamp", reinterpret_cast<const uint8_t*>(key.data()),
                  key.size());
    if (ctx.verbose)
        std::printf("golfer: %zu files, largest set %zu bytes, largest shadow set %zu bytes\n",
                    files, largest, largestShadow);
    return 0;
}
