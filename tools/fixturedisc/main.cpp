// fixturedisc: a small game disc and game folder holding every file start-up and the main
// menu open, made with the game's own encoder, so the game starts before the real discs are
// built.
//   fixturedisc OUTDIR    writes OUTDIR/disc (the CD) and OUTDIR/game (the working folder)
#include "game/graphics/cmp_encode.h"
#include "game/sound/sample_format.h"
#include "game/startup/resource_table.h"
#include "pc/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

static bool writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

static bool writeText(const fs::path& path, const std::string& text) {
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A DOS path below the disc root as a host path (lower case, as the discs are written).
static fs::path hostPath(const fs::path& root, const char* dosPath) {
    std::string p = dosPath;
    for (auto& c : p) c = c == '\\' ? '/' : char(std::tolower(uint8_t(c)));
    while (!p.empty() && p[0] == '/') p.erase(0, 1);
    return root / p;
}

// The title: sky, distant hills, a fairway running to a green with its flag.
static std::vector<uint8_t> titlePicture() {
    std::vector<uint8_t> px(640 * 400);
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) {
            int c;
            double hill = 170 + 25 * std::sin(x / 90.0) + 12 * std::sin(x / 23.0 + 1);
            double fairwayHalf = 40 + (y - 200) * 0.9;
            bool fairway = y > 200 && std::fabs(x - 320 - (y - 200) * 0.4) < fairwayHalf;
            if (y < hill)
                c = 64 + y * 63 / 200; // sky 64..127
            else if (!fairway)
                c = 128 + ((x / 8 + y / 6) % 4) * 2 + (y - 170) * 40 / 230; // rough
            else
                c = 192 + (y - 200) * 50 / 200 + ((x + y) / 24 % 2) * 6; // striped fairway
            if (c > 254) c = 254;
            px[size_t(y) * 640 + size_t(x)] = uint8_t(c);
        }
    for (int y = 190; y < 225; y++) px[size_t(y) * 640 + 330] = 250; // flag pole
    for (int y = 190; y < 200; y++)
        for (int x = 331; x < 346 - (y - 190); x++) px[size_t(y) * 640 + size_t(x)] = 251;
    return px;
}

static std::vector<uint8_t> titlePalette() {
    std::vector<uint8_t> pal(768);
    auto set = [&](int i, int r, int g, int b) {
        pal[size_t(i) * 3] = uint8_t(r);
        pal[size_t(i) * 3 + 1] = uint8_t(g);
        pal[size_t(i) * 3 + 2] = uint8_t(b);
    };
    for (int i = 0; i < 64; i++) set(i, i, i, i);                                  // menu greys
    for (int i = 0; i < 64; i++) set(64 + i, 20 + i / 3, 32 + i / 3, 63);          // sky
    for (int i = 0; i < 64; i++) set(128 + i, 6 + i / 6, 22 + i / 3, 6 + i / 8);   // rough
    for (int i = 0; i < 62; i++) set(192 + i, 12 + i / 5, 36 + i / 3, 10 + i / 6); // fairway
    set(250, 58, 58, 58);
    set(251, 63, 10, 10);
    set(254, 0, 0, 0);
    set(255, 0, 0, 0);
    return pal;
}

// A small picture for any resource: a frame of colour 1..31 stripes.
static std::vector<uint8_t> smallPicture(size_t bytes) {
    std::vector<uint8_t> px(bytes);
    for (size_t i = 0; i < bytes; i++) px[i] = uint8_t(1 + (i / 7) % 31);
    return px;
}

// A sample file: `seconds` of a tone at `hz`, 11,025 samples a second.
static std::vector<uint8_t> toneSample(double seconds, double hz) {
    size_t n = size_t(seconds * SampleDefaultRate);
    std::vector<uint8_t> file(SampleHeaderBytes + n);
    writeSampleHeader(file.data(), uint32_t(n), SampleDefaultRate);
    for (size_t i = 0; i < n; i++)
        file[SampleHeaderBytes + i] =
            uint8_t(128 + 90 * std::sin(6.283185307 * hz * double(i) / SampleDefaultRate));
    return file;
}

// A sound driver file the stand-in PC's card answers through.
static std::vector<uint8_t> driverFile(uint8_t card) {
    std::vector<uint8_t> d(64, 0);
    d[0] = 0xEB, d[1] = 0x02, d[2] = 0x90, d[3] = 0x90, d[4] = 0xCF;
    std::memcpy(&d[PcDriverSignatureOffset], PcDriverSignature, sizeof PcDriverSignature);
    d[PcDriverSignatureOffset + sizeof PcDriverSignature] = card;
    d[PcDriverSignatureOffset + sizeof PcDriverSignature + 1] = 1;
    return d;
}

// CD audio track 2: `seconds` of a stereo chord, 22,050 frames a second.
static bool writeTrack(const fs::path& path, double seconds) {
    fs::create_directories(path.parent_path());
    std::vector<int16_t> frames(size_t(seconds * 22050) * 2);
    for (size_t i = 0; i < frames.size() / 2; i++) {
        double t = double(i) / 22050;
        frames[2 * i] = int16_t(6000 * std::sin(6.283185307 * 220 * t));
        frames[2 * i + 1] = int16_t(6000 * std::sin(6.283185307 * 330 * t));
    }
    PcWavWriter w;
    if (!pcWavOpen(w, path.c_str(), 22050)) return false;
    pcWavAppend(w, frames.data(), int(frames.size() / 2));
    pcWavClose(w);
    return true;
}

// The splash, credit and disc-change screens: the title picture in colours of their own.
static std::vector<uint8_t> tintedPalette(int r, int g, int b) {
    std::vector<uint8_t> pal = titlePalette();
    for (size_t i = 64 * 3; i < 768; i += 3) {
        pal[i] = uint8_t(std::min(63, pal[i] + r));
        pal[i + 1] = uint8_t(std::min(63, pal[i + 1] + g));
        pal[i + 2] = uint8_t(std::min(63, pal[i + 2] + b));
    }
    return pal;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fixturedisc OUTDIR\n");
        return 2;
    }
    fs::path out = argv[1], disc = out / "disc", game = out / "game";
    bool ok = writeText(disc / "LABEL.TXT", "Orvalle CD-ROM\r\nDisc number : 1\r\n");
    std::vector<uint8_t> greyPalette(768);
    for (int i = 0; i < 256; i++)
        for (int k = 0; k < 3; k++) greyPalette[size_t(i) * 3 + size_t(k)] = uint8_t(i / 4);
    for (int i = 0; i < ResourceCount && ok; i++) {
        const ResourceEntry& e = ResourceTable[i];
        fs::path p = hostPath(disc, e.path);
        std::string name = p.filename().string();
        if (e.kind == RES_PALETTE) {
            ok = writeFile(p, name == "palette1.pal" ? titlePalette() : greyPalette);
        } else if (name.size() > 3 && name.substr(name.size() - 3) == ".u8") {
            std::vector<uint8_t> sample(e.size, 0x80);
            ok = writeFile(p, sample);
        } else if (name == "accents.bin") {
            ok = writeFile(p, std::vector<uint8_t>(e.size, 0));
        } else {
            size_t bytes = e.kind == RES_CMP && e.size ? e.size : 1024;
            std::vector<uint8_t> stream = cmpEncode(smallPicture(bytes).data(), bytes);
            if (e.kind == RES_RAW && stream.size() > e.size) {
                std::fprintf(stderr, "fixturedisc: %s does not fit %u bytes\n", name.c_str(),
                             e.size);
                return 1;
            }
            ok = writeFile(p, stream);
        }
    }
    std::vector<uint8_t> title = titlePicture();
    std::vector<uint8_t> titleStream = cmpEncode(title.data(), title.size());
    ok = ok && writeFile(disc / "golf/data/menus/title.cmp", titleStream);
    const struct {
        const char* name;
        int r, g, b;
    } screens[] = {{"splash", 20, 0, 0},    {"vex_crdt", 0, 20, 0}, {"kor_crdt", 0, 0, 20},
                   {"msc_crdt", 20, 20, 0}, {"chcd01", 0, 20, 20},  {"chcd02", 20, 0, 20}};
    for (auto& sc : screens) {
        std::string n = sc.name;
        ok = ok && writeFile(disc / "golf/data/graphics" / (n + ".cmp"), titleStream);
        if (n != "chcd01" && n != "chcd02")
            ok = ok && writeFile(disc / "golf/data/palettes" / (n + ".pal"),
                                 tintedPalette(sc.r, sc.g, sc.b));
    }
    ok = ok && writeFile(disc / "golf/data/palettes/chcd.pal", tintedPalette(0, 20, 20));
    // The main menu and the quit screen: the small font, a backdrop with nothing on it and
    // its colours, and the quit picture followed by its colours 64..255.
    std::vector<uint8_t> font = smallPicture(320 * 8), empty(640 * 400, 0);
    ok = ok &&
         writeFile(disc / "golf/data/graphics/smfont.cmp", cmpEncode(font.data(), font.size()));
    ok =
        ok && writeFile(disc / "golf/data/menus/menu01.cmp", cmpEncode(empty.data(), empty.size()));
    ok = ok && writeFile(disc / "golf/data/menus/menu.pal", greyPalette);
    std::vector<uint8_t> quit = title, colours = titlePalette();
    quit.insert(quit.end(), colours.begin() + 64 * 3, colours.end());
    ok = ok && writeFile(disc / "golf/data/menus/quit.cmp", cmpEncode(quit.data(), quit.size()));
    // The hole introduction: the eight backdrops (the quit picture's layout: picture, then
    // colours 64..255), a title picture per hole with nothing on it, and its colours.
    for (int n = 1; n <= 8; n++)
        ok = ok && writeFile(disc / ("golf/data/menus/back" + std::to_string(n) + ".cmp"),
                             cmpEncode(quit.data(), quit.size()));
    for (int hole = 1; hole <= 19; hole++) {
        char name[40];
        std::snprintf(name, sizeof name, "golf/data/menus/hole%02d.cmp", hole);
        ok = ok && writeFile(disc / name, cmpEncode(empty.data(), empty.size()));
    }
    ok = ok && writeFile(disc / "golf/data/menus/menu11.pal", greyPalette);
    ok = ok && writeFile(disc / "golf/data/sounds/intro.u8", toneSample(1.5, 440));
    ok = ok && writeTrack(disc / "tracks/track02.wav", 2.0);
    ok = ok && writeFile(game / "sbl0.bin", driverFile(DRIVER_CARD_SB));
    ok = ok && writeFile(game / "gus0.bin", driverFile(DRIVER_CARD_GUS));
    ok = ok && writeText(game / "golf.cfg",
                         "mode257\nmode256\npage1\nread40960\nwrite40960\ndrive D:\ngrab\nend\n");
    ok = ok && writeText(game / "machine.cfg",
                         "# The game folder is C:, the fixture disc is in the CD drive D:.\n"
                         "drive C = .\ncdrom D = ../disc\ncurrent = C:\\\n");
    fs::create_directories(game / "golf" / "program");
    if (!ok) {
        std::fprintf(stderr, "fixturedisc: cannot write below %s\n", out.c_str());
        return 1;
    }
    std::printf("fixture disc in %s, game folder in %s\n", disc.c_str(), game.c_str());
    return 0;
}
