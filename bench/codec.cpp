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

namespace {

constexpr int Width = 640;
constexpr int Height = 400;
constexpr size_t PictureBytes = size_t(Width) * Height;

enum Kind { Noise, Gradient, Scene, KindCount };
const char* const KindNames[KindCount] = {"noise", "gradient", "scene"};

std::vector<uint8_t> makePicture(Kind kind) {
    std::vector<uint8_t> p(PictureBytes);
    crtSrand(12345);
    for (int y = 0; y < Height; y++) {
        for (int x = 0; x < Width; x++) {
            int v = 0;
            switch (kind) {
            case Noise:
                v = crtRand() >> 7;
                break;
            case Gradient:
                v = 64 + (x / 5 + y / 3) % 192;
                break;
            case Scene: {
                int horizon = 150 + (x * 7 % 40) / 8 + (x / 40 % 3) * 6;
                if (y < horizon) {
                    v = 64 + y / 6;
                } else {
                    v = 96 + (y - horizon) / 25 * 8 + (crtRand() % 4 == 0 ? crtRand() % 3 : 0);
                }
                int tx = x % 160 - 80, ty = y - 200;
                if (tx * tx + ty * ty < 400) v = 180 + (crtRand() & 1);
                if (x >= 300 && x < 303 && y >= 180 && y < 240) v = 40;
                break;
            }
            default:
                break;
            }
            p[size_t(y) * Width + size_t(x)] = uint8_t(v);
        }
    }
    return p;
}

struct Sample {
    std::vector<uint8_t> picture;
    std::vector<uint8_t> stream; // bare CMP stream
    std::vector<uint8_t> gif;    // the same stream as a GIF file
};

std::vector<uint8_t> wrapGif(const std::vector<uint8_t>& stream) {
    std::vector<uint8_t> g;
    auto put16 = [&g](int v) {
        g.push_back(uint8_t(v));
        g.push_back(uint8_t(v >> 8));
    };
    const char sig[] = "GIF89a";
    g.insert(g.end(), sig, sig + 6);
    put16(Width);
    put16(Height);
    g.push_back(0xF7); // global colour table of 256 entries
    g.push_back(0);
    g.push_back(0);
    for (int i = 0; i < 256; i++) g.insert(g.end(), {uint8_t(i), uint8_t(i), uint8_t(i)});
    g.push_back(0x2C);
    put16(0);
    put16(0);
    put16(Width);
    put16(Height);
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

const Sample& sample(Kind kind) {
    static Sample samples[KindCount];
    Sample& s = samples[kind];
    if (s.picture.empty()) {
        s.picture = makePicture(kind);
        s.stream = cmpEncode(s.picture.data(), s.picture.size());
        s.gif = wrapGif(s.stream);
    }
    return s;
}

void cmpDecodeBench(benchmark::State& state, Kind kind) {
    const Sample& s = sample(kind);
    std::vector<uint8_t> out(PictureBytes);
    for (auto _ : state) {
        CmpResult r = cmpDecode(out.data(), out.size(), s.stream.data(), s.stream.size(), SIZE_MAX);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    if (out != s.picture) state.SkipWithError("decoded picture differs");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(PictureBytes));
    state.SetLabel("stream " + std::to_string(s.stream.size()) + " bytes");
}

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

bool gifDecode(const std::vector<uint8_t>& file, uint8_t* out) {
    MemoryGif m{file.data(), file.size(), 0};
    int err = 0;
    GifFileType* gif = DGifOpen(&m, readMemory, &err);
    if (!gif) return false;
    bool ok = false;
    GifRecordType type;
    while (DGifGetRecordType(gif, &type) == GIF_OK && type != TERMINATE_RECORD_TYPE) {
        if (type == IMAGE_DESC_RECORD_TYPE) {
            ok = DGifGetImageDesc(gif) == GIF_OK && DGifGetLine(gif, out, Width * Height) == GIF_OK;
            break;
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int code;
            GifByteType* ext;
            if (DGifGetExtension(gif, &code, &ext) != GIF_OK) break;
            while (ext && DGifGetExtensionNext(gif, &ext) == GIF_OK) {
            }
        }
    }
    DGifCloseFile(gif, &err);
    return ok;
}

void gifDecodeBench(benchmark::State& state, Kind kind) {
    const Sample& s = sample(kind);
    std::vector<uint8_t> out(PictureBytes);
    bool ok = true;
    for (auto _ : state) {
        ok = gifDecode(s.gif, out.data()) && ok;
        benchmark::ClobberMemory();
    }
    if (!ok || out != s.picture) state.SkipWithError("giflib did not decode the picture");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(PictureBytes));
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

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Side by side per kind, so both decoders of a kind run under the same load.
    for (int k = 0; k < KindCount; k++) {
        std::string kind = KindNames[k];
        benchmark::RegisterBenchmark(("cmpDecode/" + kind).c_str(), cmpDecodeBench, Kind(k));
#ifdef CODEC_HAVE_GIFLIB
        benchmark::RegisterBenchmark(("giflib/" + kind).c_str(), gifDecodeBench, Kind(k));
#endif
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\ndecoded output in MB/s (10^6 bytes per second):\n");
    for (int k = 0; k < KindCount; k++) {
        std::string kind = KindNames[k];
        auto ours = reporter.mbPerSecond.find("cmpDecode/" + kind);
        auto theirs = reporter.mbPerSecond.find("giflib/" + kind);
        if (ours == reporter.mbPerSecond.end() || theirs == reporter.mbPerSecond.end()) continue;
        std::printf("%-8s  cmpDecode %8.1f  giflib %8.1f  ratio %.2f\n", KindNames[k], ours->second,
                    theirs->second, ours->second / theirs->second);
    }
    benchmark::Shutdown();
    return 0;
}
