// The CMP decoder against giflib on the same LZW data: each 640 x 400 picture is encoded
// once by our encoder; giflib reads the same stream wrapped into a minimal GIF in memory.
// Prints MB/s of decoded output per decoder and kind, and the ratio per kind.
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "pc/crand.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#if __has_include(<gif_lib.h>)
#include <gif_lib.h>
#define CODEC_HAVE_GIFLIB 1
#endif

// The CMP decoder against Wuffs' LZW decoder and giflib on the same LZW streams, side by side
// in one run: two pictures made by code (noise, a gradient) encoded by our encoder, and the
// built course's views and depth images as the discs hold them (the play folder's discs, or
// TARNEK_BENCH_DISCS=DIR/discs). Prints MB/s of decoded output per decoder and kind, and our
// speed over each peer's.
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "pc/crand.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#if __has_include(<gif_lib.h>)
#include <gif_lib.h>
#define CODEC_HAVE_GIFLIB 1
#endif

#ifdef CODEC_WUFFS_SOURCE
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wshadow"
#include CODEC_WUFFS_SOURCE // without WUFFS_IMPLEMENTATION: the declarations only
#pragma GCC diagnostic pop
#endif

namespace {

constexpr int Width = 640;
constexpr int Height = 400;
constexpr size_t PictureBytes = size_t(Width) * Height;
constexpr size_t OutputBytes = 1 << 20; // room for any picture of the discs
constexpr size_t ViewsPerKind = 48;     // disc files taken per kind, spread over the course

enum Kind { Noise, Gradient, Views, Depth, KindCount };
const char* const KindNames[KindCount] = {"noise", "gradient", "views", "depth"};
const char KindPrefix[KindCount] = {0, 0, 'p', 'z'}; // the view files' first letter

std::vector<uint8_t> makePicture(Kind kind) {
    std::vector<uint8_t> p(PictureBytes);
    crtSrand(12345);
    for (int y = 0; y < Height; y++)
        for (int x = 0; x < Width; x++)
            p[size_t(y) * Width + size_t(x)] =
                uint8_t(kind == Noise ? crtRand() >> 7 : 64 + (x / 5 + y / 3) % 192);
    return p;
}

// One stream and what it decodes to.
struct Stream {
    std::vector<uint8_t> cmp;
    std::vector<uint8_t> gif; // the same codes as a GIF file of Width columns
    std::vector<uint8_t> picture;
};

std::vector<uint8_t> wrapGif(const std::vector<uint8_t>& stream, int rows) {
    std::vector<uint8_t> g = {'G', 'I', 'F', '8', '9', 'a'};
    g.reserve(stream.size() + stream.size() / 255 + 1024);
    auto put16 = [&g](int v) {
        g.push_back(uint8_t(v));
        g.push_back(uint8_t(v >> 8));
    };
    put16(Width);
    put16(rows);
    g.push_back(0xF7); // global colour table of 256 entries
    g.push_back(0);
    g.push_back(0);
    for (int i = 0; i < 256; i++) g.insert(g.end(), {uint8_t(i), uint8_t(i), uint8_t(i)});
    g.push_back(0x2C);
    put16(0);
    put16(0);
    put16(Width);
    put16(rows);
    g.push_back(0);
    g.push_back(8); // minimum code size
    for (size_t i = 0; i < stream.size(); i += 255) {
        size_t n = stream.size() - i < 255 ? stream.size() - i : 255;
        g.push_back(uint8_t(n));
        g.insert(g.end(), stream.begin() + long(i), stream.begin() + long(i + n));
    }
    g.push_back(0);
    g.push_back(0x3B);
    return g;
}

std::string discsDir() {
    const char* env = std::getenv("TARNEK_BENCH_DISCS");
    return env ? env : BENCH_PLAY_DISCS;
}

// Every view file of one letter on the discs, sorted, then ViewsPerKind of them spread evenly.
std::vector<std::vector<uint8_t>> discStreams(char prefix) {
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(discsDir(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const fs::path& f = it->path();
        const std::string name = f.filename().string();
        if (it->is_regular_file() && f.parent_path().filename() == "screens" && name[0] == prefix &&
            f.extension() == ".cmp")
            paths.push_back(f.string());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<std::vector<uint8_t>> out;
    const size_t step = std::max<size_t>(1, paths.size() / ViewsPerKind);
    for (size_t i = 0; i < paths.size() && out.size() < ViewsPerKind; i += step) {
        FILE* f = std::fopen(paths[i].c_str(), "rb");
        if (!f) continue;
        std::vector<uint8_t> b(OutputBytes);
        b.resize(std::fread(b.data(), 1, b.size(), f));
        std::fclose(f);
        out.push_back(std::move(b));
    }
    return out;
}

const std::vector<Stream>& streams(Kind kind) {
    static std::vector<Stream> sets[KindCount];
    static bool made[KindCount];
    std::vector<Stream>& set = sets[kind];
    if (made[kind]) return set;
    made[kind] = true;
    std::vector<std::vector<uint8_t>> cmps;
    if (KindPrefix[kind]) {
        cmps = discStreams(KindPrefix[kind]);
    } else {
        const std::vector<uint8_t> p = makePicture(kind);
        cmps.push_back(cmpEncode(p.data(), p.size()));
    }
    std::vector<uint8_t> out(OutputBytes);
    for (std::vector<uint8_t>& c : cmps) {
        CmpResult r = cmpDecode(out.data(), out.size(), c.data(), c.size(), SIZE_MAX);
        if (r.status != CMP_OK) continue;
        Stream s;
        s.picture.assign(out.begin(), out.begin() + long(r.written));
        s.gif = wrapGif(c, int(r.written / Width));
        s.cmp = std::move(c);
        set.push_back(std::move(s));
    }
    return set;
}

size_t outputBytes(const std::vector<Stream>& set) {
    size_t n = 0;
    for (const Stream& s : set) n += s.picture.size();
    return n;
}

// Decodes every stream of the kind per iteration; `decode` returns the bytes it wrote.
template <typename Decoder> void run(benchmark::State& state, Kind kind, Decoder decode) {
    const std::vector<Stream>& set = streams(kind);
    if (set.empty()) {
        state.SkipWithError("no streams (are the discs built?)");
        return;
    }
    std::vector<uint8_t> out(OutputBytes);
    bool same = true;
    for (const Stream& s : set) // checked once, outside the timing
        same = same && decode(s, out.data()) == s.picture.size() &&
               std::equal(s.picture.begin(), s.picture.end(), out.begin());
    for (auto _ : state) {
        for (const Stream& s : set) benchmark::DoNotOptimize(decode(s, out.data()));
        benchmark::ClobberMemory();
    }
    if (!same) state.SkipWithError("decoded pictures differ");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(outputBytes(set)));
    state.SetLabel(std::to_string(set.size()) + " streams");
}

size_t cmpDecodeOne(const Stream& s, uint8_t* out) {
    return cmpDecode(out, OutputBytes, s.cmp.data(), s.cmp.size(), SIZE_MAX).written;
}

void cmpDecodeBench(benchmark::State& state, Kind kind) {
    run(state, kind, cmpDecodeOne);
}

#ifdef CODEC_WUFFS_SOURCE
size_t wuffsDecodeOne(const Stream& s, uint8_t* out) {
    static wuffs_lzw__decoder* dec = wuffs_lzw__decoder__alloc();
    if (wuffs_lzw__decoder__initialize(dec, sizeof__wuffs_lzw__decoder(), WUFFS_VERSION,
                                       WUFFS_INITIALIZE__LEAVE_INTERNAL_BUFFERS_UNINITIALIZED)
            .repr)
        return 0;
    wuffs_base__io_buffer dst = wuffs_base__ptr_u8__writer(out, OutputBytes);
    wuffs_base__io_buffer src =
        wuffs_base__ptr_u8__reader(const_cast<uint8_t*>(s.cmp.data()), s.cmp.size(), true);
    wuffs_base__status st =
        wuffs_lzw__decoder__transform_io(dec, &dst, &src, wuffs_base__empty_slice_u8());
    return st.repr ? 0 : dst.meta.wi;
}

void wuffsDecodeBench(benchmark::State& state, Kind kind) {
    run(state, kind, wuffsDecodeOne);
}
#endif

#ifdef CODEC_HAVE_GIFLIB
struct MemoryGif {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

int readMemory(GifFileType* gif, GifByteType* buf, int len) {
    auto* m = static_cast<MemoryGif*>(gif->UserData);
    size_t n = size_t(len) < m->size - m->pos ? size_t(len) : m->size - m->pos;
    std::memcpy(buf, m->data + m->pos, n);
    m->pos += n;
    return int(n);
}

// giflib decodes whole rows: the picture's last part row (a palette) is left out, and the
// bytes it wrote count as the picture's.
size_t gifDecodeOne(const Stream& s, uint8_t* out) {
    MemoryGif m{s.gif.data(), s.gif.size(), 0};
    int err = 0;
    GifFileType* gif = DGifOpen(&m, readMemory, &err);
    if (!gif) return 0;
    const int pixels = int(s.picture.size() / Width * Width);
    bool ok = false;
    GifRecordType type;
    while (DGifGetRecordType(gif, &type) == GIF_OK && type != TERMINATE_RECORD_TYPE) {
        if (type == IMAGE_DESC_RECORD_TYPE) {
            ok = DGifGetImageDesc(gif) == GIF_OK && DGifGetLine(gif, out, pixels) == GIF_OK;
            break;
        }
    }
    DGifCloseFile(gif, &err);
    if (!ok) return 0;
    std::memcpy(out + pixels, s.picture.data() + pixels, s.picture.size() - size_t(pixels));
    return s.picture.size();
}

void gifDecodeBench(benchmark::State& state, Kind kind) {
    run(state, kind, gifDecodeOne);
}
#endif

// Console output plus the decoders' throughput, kept to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(isatty(1) ? OO_ColorTabular : OO_Tabular) {}
    std::map<std::string, double> mbPerSecond;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            auto it = r.counters.find("bytes_per_second");
            if (it != r.counters.end() && !r.error_occurred)
                mbPerSecond[r.benchmark_name()] = it->second.value / 1e6;
        }
    }
};

const char* const Decoders[] = {"cmpDecode", "wuffs", "giflib"};

void printRatios(const RatioReporter& reporter) {
    std::printf(
        "\ndecoded output in MB/s (10^6 bytes per second), and cmpDecode's speed over each:\n");
    for (int k = 0; k < KindCount; k++) {
        auto ours = reporter.mbPerSecond.find(std::string("cmpDecode/") + KindNames[k]);
        if (ours == reporter.mbPerSecond.end()) continue;
        std::printf("%-9s cmpDecode %7.1f", KindNames[k], ours->second);
        for (const char* peer : {Decoders[1], Decoders[2]}) {
            auto theirs = reporter.mbPerSecond.find(std::string(peer) + "/" + KindNames[k]);
            if (theirs != reporter.mbPerSecond.end())
                std::printf("   %s %7.1f (%.2fx)", peer, theirs->second,
                            ours->second / theirs->second);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Side by side per kind, so the decoders of a kind run under the same load.
    for (int k = 0; k < KindCount; k++) {
        const std::string kind = KindNames[k];
        benchmark::RegisterBenchmark(("cmpDecode/" + kind).c_str(), cmpDecodeBench, Kind(k));
#ifdef CODEC_WUFFS_SOURCE
        benchmark::RegisterBenchmark(("wuffs/" + kind).c_str(), wuffsDecodeBench, Kind(k));
#endif
#ifdef CODEC_HAVE_GIFLIB
        benchmark::RegisterBenchmark(("giflib/" + kind).c_str(), gifDecodeBench, Kind(k));
#endif
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
