// cmptool: converts between CMP pictures, raw bytes and indexed PNG files on the host.
#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"
#include "tools/cmptool/cmp_scan.h"
#include "tools/cmptool/png_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Runs one conversion per call: main picks a command by argv[1], and the command checks its
// options, loads its whole input into memory, converts it and writes the result. The helpers
// return false and leave a message in *error, which the commands pass to usage for a bad command
// line or to fail for a failed run. Decoding goes through decodeAll for decode, topng and info
// alike, so they share its growth rule and error texts.
constexpr int ExitUsage = 2;
constexpr int ExitFailed = 1;
constexpr size_t DecodeCeiling = size_t(1) << 30; // no picture decodes to more than this

const char UsageText[] =
    "usage: cmptool COMMAND ...\n"
    "  decode IN OUT [--max N]   decode the CMP file IN into raw bytes OUT; with --max, stop\n"
    "                            once N or more bytes are decoded (OUT holds the first N)\n"
    "  encode IN OUT             encode the raw bytes of IN as the CMP file OUT\n"
    "  topng IN OUT --width W --palette PAL [--height H] [--first F --count C]\n"
    "                            decode IN and write it as an indexed PNG of width W\n"
    "                            (height: decoded size / W unless given); PAL is a 768-byte\n"
    "                            palette of 6-bit components, of which colours F..F+C-1\n"
    "                            are used (default all 256) and the rest are black\n"
    "  frompng IN OUT [--palette-out PAL]\n"
    "                            encode the pixel indexes of the indexed PNG IN as the CMP\n"
    "                            file OUT; PAL receives its palette as 768 bytes of 6-bit\n"
    "                            components\n"
    "  info IN                   decoded size, code count and clears of the CMP file IN\n"
    "exit codes: 0 done, 1 failed, 2 bad command line\n";

// A null problem prints the usage text alone, as main does when no command is given.
int usage(const char* problem) {
    if (problem) std::fprintf(stderr, "cmptool: %s\n", problem);
    std::fputs(UsageText, stderr);
    return ExitUsage;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "cmptool: %s\n", message.c_str());
    return ExitFailed;
}

// Replaces the contents of *data. On a read error *data may already hold the part that was read,
// so callers must go by the return value.
bool readFile(const std::string& path, std::vector<uint8_t>* data, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    data->clear();
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        data->insert(data->end(), chunk, chunk + n);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart,
    // and it must be asked before fclose.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) *error = "cannot read " + path;
    return ok;
}

bool writeFile(const std::string& path, const uint8_t* data, size_t size, std::string* error) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(data, 1, size, f) == size;
    // Buffered bytes may reach the disk only in fclose, so a full disk can show up here first.
    // fclose stands on the left of && so that the file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) *error = "cannot write " + path;
    return ok;
}

const char* statusText(int status) {
    switch (status) {
    case CMP_OK:
        return "ok";
    case CMP_TRUNCATED:
        return "the stream ends without an end code";
    case CMP_BAD_CODE:
        return "a code beyond the string table, or data before the first clear";
    case CMP_FULL:
        return "the output is too large";
    case CMP_OVERFLOW:
        return "a string longer than 4,096 bytes";
    }
    return "unknown error";
}

// Decodes a whole stream (or up to maxOut bytes), growing the output as needed.
bool decodeAll(const std::vector<uint8_t>& src, size_t maxOut, std::vector<uint8_t>* out,
               std::string* error) {
    // The last string may run up to 4,096 bytes past maxOut.
    size_t size = maxOut != SIZE_MAX ? maxOut + 4096 : src.size() * 4 + 4096;
    // Each retry decodes again from the start of the stream into a larger buffer. A 1,000-byte
    // source starts with 8,096 bytes, then gets 16,192, and so on; once size has reached
    // DecodeCeiling, CMP_FULL is reported as an error instead.
    for (;;) {
        out->resize(size);
        CmpResult r = cmpDecode(out->data(), out->size(), src.data(), src.size(), maxOut);
        if (r.status == CMP_FULL && size < DecodeCeiling) {
            size = size * 2 < DecodeCeiling ? size * 2 : DecodeCeiling;
            continue;
        }
        if (r.status != CMP_OK) {
            *error = statusText(r.status);
            return false;
        }
        // Drops the unused tail of the buffer and anything the last string wrote past maxOut. With
        // maxOut 100 and 130 bytes written, 100 are kept; with SIZE_MAX the written count stands.
        out->resize(r.written < maxOut ? r.written : maxOut);
        return true;
    }
}

// Accepts a decimal number only if the whole text is used and it lies in min..max, both included.
// "12x" fails on *end and an empty text on end == text; *value is then left as it was.
bool parseNumber(const char* text, long min, long max, long* value) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    long v = std::strtol(text, &end, 10);
    if (errno || end == text || *end || v < min || v > max) return false;
    *value = v;
    return true;
}

// Options after the positional arguments: "--name value" pairs, each allowed at most once.
struct Options {
    // Six slots are enough because repeats are refused and the longest allowed list, that of
    // topng, has five names. A longer list needs larger arrays here. The pointers refer to argv
    // and are not owned.
    const char* names[6];
    const char* values[6];
    int count;
};

bool parseOptions(int argc, char** argv, int first, const std::vector<const char*>& allowed,
                  Options* opts, std::string* error) {
    opts->count = 0;
    // Takes two arguments per turn, so whatever follows a name is its value, even if it begins
    // with "--".
    for (int i = first; i < argc; i += 2) {
        const char* name = argv[i];
        bool known = false;
        for (const char* a : allowed) known = known || std::strcmp(a, name) == 0;
        if (!known) {
            *error = std::string("unknown option ") + name;
            return false;
        }
        if (i + 1 >= argc) {
            *error = std::string("missing value after ") + name;
            return false;
        }
        for (int k = 0; k < opts->count; k++) {
            if (std::strcmp(opts->names[k], name) == 0) {
                *error = std::string("repeated option ") + name;
                return false;
            }
        }
        opts->names[opts->count] = name;
        opts->values[opts->count] = argv[i + 1];
        opts->count++;
    }
    return true;
}

// Returns nullptr for an option that was not given, which the commands use to keep their defaults.
const char* optionValue(const Options& opts, const char* name) {
    for (int k = 0; k < opts.count; k++)
        if (std::strcmp(opts.names[k], name) == 0) return opts.values[k];
    return nullptr;
}

int cmdDecode(int argc, char** argv) {
    if (argc < 4) return usage("decode needs IN and OUT");
    Options opts;
    std::string error;
    if (!parseOptions(argc, argv, 4, {"--max"}, &opts, &error)) return usage(error.c_str());
    size_t maxOut = SIZE_MAX;
    if (const char* m = optionValue(opts, "--max")) {
        long v;
        // Half the ceiling leaves room for the 4,096 extra bytes decodeAll adds, so the first
        // buffer of a limited decode stays below DecodeCeiling.
        if (!parseNumber(m, 0, long(DecodeCeiling / 2), &v)) return usage("bad --max value");
        maxOut = size_t(v);
    }
    std::vector<uint8_t> src, out;
    if (!readFile(argv[2], &src, &error)) return fail(error);
    if (!decodeAll(src, maxOut, &out, &error)) return fail(std::string(argv[2]) + ": " + error);
    if (!writeFile(argv[3], out.data(), out.size(), &error)) return fail(error);
    return 0;
}

int cmdEncode(int argc, char** argv) {
    if (argc != 4) return usage("encode needs IN and OUT");
    std::vector<uint8_t> src;
    std::string error;
    if (!readFile(argv[2], &src, &error)) return fail(error);
    CmpEncodeStats stats{};
    std::vector<uint8_t> out = cmpEncode(src.data(), src.size(), &stats);
    if (!writeFile(argv[3], out.data(), out.size(), &error)) return fail(error);
    std::printf("%zu bytes -> %zu bytes, %zu codes, %zu clears\n", src.size(), out.size(),
                stats.codes, stats.clears);
    return 0;
}

int cmdToPng(int argc, char** argv) {
    if (argc < 4) return usage("topng needs IN and OUT");
    Options opts;
    std::string error;
    if (!parseOptions(argc, argv, 4, {"--width", "--height", "--palette", "--first", "--count"},
                      &opts, &error))
        return usage(error.c_str());
    // A height of -1 means "not given"; parseNumber takes no height below 1, so the two cannot be
    // confused.
    long width = 0, height = -1, first = 0, count = 256;
    const char* w = optionValue(opts, "--width");
    const char* pal = optionValue(opts, "--palette");
    if (!w || !pal) return usage("topng needs --width and --palette");
    if (!parseNumber(w, 1, 1 << 20, &width)) return usage("bad --width value");
    if (const char* h = optionValue(opts, "--height"))
        if (!parseNumber(h, 1, 1 << 20, &height)) return usage("bad --height value");
    if (const char* f = optionValue(opts, "--first"))
        if (!parseNumber(f, 0, 255, &first)) return usage("bad --first value (0..255)");
    if (const char* c = optionValue(opts, "--count"))
        if (!parseNumber(c, 0, 256, &count)) return usage("bad --count value (0..256)");
    // First 200 with count 56 just fits, 57 does not. The count stays 256 unless given, so a
    // --first above 0 needs a --count too.
    if (first + count > 256) return usage("--first + --count exceeds 256 colours");

    std::vector<uint8_t> palFile, src, pixels;
    if (!readFile(pal, &palFile, &error)) return fail(error);
    if (palFile.size() != 768)
        return fail(std::string(pal) + ": a palette file holds 768 bytes, this one " +
                    std::to_string(palFile.size()));
    uint8_t palette[768] = {};
    // The colours keep their own positions, so pixel indexes still point at the right entries:
    // first 16 and count 32 copy bytes 48 to 143, and the zeros around them stay black.
    std::memcpy(palette + first * 3, palFile.data() + first * 3, size_t(count) * 3);

    if (!readFile(argv[2], &src, &error)) return fail(error);
    if (!decodeAll(src, SIZE_MAX, &pixels, &error))
        return fail(std::string(argv[2]) + ": " + error);
    // Only whole rows count: 64,100 bytes at width 320 make 200 rows, and the last 100 bytes are
    // left out.
    size_t rows = pixels.size() / size_t(width);
    // A given height may cut rows off the bottom but cannot ask for more than were decoded.
    if (height >= 0) {
        if (size_t(height) > rows)
            return fail(std::string(argv[2]) + " decodes to " + std::to_string(pixels.size()) +
                        " bytes, fewer than " + std::to_string(width) + " x " +
                        std::to_string(height));
        rows = size_t(height);
    }
    if (rows == 0) return fail(std::string(argv[2]) + " decodes to fewer bytes than one row");
    if (!writeIndexedPng(argv[3], pixels.data(), int(width), int(rows), palette, &error))
        return fail(error);
    return 0;
}

int cmdFromPng(int argc, char** argv) {
    if (argc < 4) return usage("frompng needs IN and OUT");
    Options opts;
    std::string error;
    if (!parseOptions(argc, argv, 4, {"--palette-out"}, &opts, &error)) return usage(error.c_str());
    IndexedImage image;
    if (!readIndexedPng(argv[2], &image, &error)) return fail(error);
    std::vector<uint8_t> out = cmpEncode(image.pixels.data(), image.pixels.size());
    if (!writeFile(argv[3], out.data(), out.size(), &error)) return fail(error);
    if (const char* palOut = optionValue(opts, "--palette-out")) {
        // A PNG palette may have fewer than 256 colours, so the rest stays zero. The shift turns
        // 8-bit components into 6-bit ones, 255 into 63, and undoes the widening in
        // writeIndexedPng exactly.
        uint8_t palette[768] = {};
        for (size_t i = 0; i < image.palette.size() && i < 768; i++)
            palette[i] = uint8_t(image.palette[i] >> 2);
        if (!writeFile(palOut, palette, sizeof palette, &error)) return fail(error);
    }
    return 0;
}

// The scan supplies the counts and a full decode the size, since the scan does not follow string
// lengths. Nothing is printed unless the decode succeeds, so a damaged stream gives an error and
// no partial counts.
int cmdInfo(int argc, char** argv) {
    if (argc != 3) return usage("info needs IN");
    std::vector<uint8_t> src, out;
    std::string error;
    if (!readFile(argv[2], &src, &error)) return fail(error);
    CmpScan scan = scanCmp(src.data(), src.size());
    if (!decodeAll(src, SIZE_MAX, &out, &error)) return fail(std::string(argv[2]) + ": " + error);
    std::printf("compressed size: %zu\n", src.size());
    std::printf("decoded size: %zu\n", out.size());
    std::printf("codes: %zu\n", scan.codes);
    std::printf("clears: %zu\n", scan.clears);
    return 0;
}

} // namespace

// The command is argv[1] and its files follow from argv[2], which is why commands with two files
// parse their options from index 4.
int main(int argc, char** argv) {
    if (argc < 2) return usage(nullptr);
    std::string cmd = argv[1];
    if (cmd == "decode") return cmdDecode(argc, argv);
    if (cmd == "encode") return cmdEncode(argc, argv);
    if (cmd == "topng") return cmdToPng(argc, argv);
    if (cmd == "frompng") return cmdFromPng(argc, argv);
    if (cmd == "info") return cmdInfo(argc, argv);
    // Help that was asked for goes to stdout with exit code 0, while usage writes the same text to
    // stderr and returns 2.
    if (cmd == "-h" || cmd == "--help" || cmd == "help") {
        std::fputs(UsageText, stdout);
        return 0;
    }
    return usage(("unknown command " + cmd).c_str());
}
