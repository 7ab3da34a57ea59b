/*
 * Builds the interface files in memory, writes them below a disc folder and draws PNG contact
 * sheets for looking them over. buildUiFiles has to run before writeUiFiles, because it packs each
 * picture's canvas into the bytes that writeUiFiles copies out as they are. The contact sheets
 * work from the unpacked canvases and palettes instead, so they show the drawing and not the
 * outcome of the packing. A return value of 1 means failure.
 */
#include "tools/discbuild/ui_output.h"

#include "pc/png.h"

#include "game/graphics/cmp.h"
#include "game/graphics/cmp_encode.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

// Collects the files, then packs the pictures one by one. A bad picture is counted and the loop
// goes on, so a single run reports them all.
int buildUiFiles(UiFiles& files) {
    // The counter is global and is read once the pictures are drawn, so a second build in the same
    // run must start again from zero.
    LabelsTooWide = 0;
    addFontFiles(files);
    addPaletteFiles(files);
    addShotPictures(files);
    addMenuBackdrops(files);
    addFullPictures(files);
    addFlagFile(files);
    addHelpFile(files);
    int bad = LabelsTooWide;
    for (UiFile& f : files) {
        if (f.kind != UI_PICTURE) continue;
        if (f.image.pixels.empty()) {
            std::fprintf(stderr, "discbuild: %s has no pixels\n", f.path.c_str());
            bad++;
            continue;
        }
        std::vector<uint8_t> plain = f.image.pixels;
        // The tail joins the same packed stream right after the pixels, so it takes part in the
        // read-back check and counts towards the limit.
        plain.insert(plain.end(), f.tail.begin(), f.tail.end());
        f.bytes = cmpEncode(plain.data(), plain.size());
        // The reader's view: decode it back and compare.
        std::vector<uint8_t> back(plain.size() + 4096);
        // The buffer has 4096 bytes to spare, so a stream that unpacks to slightly too much shows
        // as a wrong r.written.
        CmpResult r =
            cmpDecode(back.data(), back.size(), f.bytes.data(), f.bytes.size(), back.size());
        if (r.status != CMP_OK || r.written != plain.size() ||
            !std::equal(plain.begin(), plain.end(), back.begin())) {
            std::fprintf(stderr, "discbuild: %s does not decode back\n", f.path.c_str());
            bad++;
        }
        // A limit of 0 means none. With a limit of 5000, 5000 bytes pass and 5001 fail.
        if (f.limit && f.bytes.size() > f.limit) {
            std::fprintf(stderr, "discbuild: %s is %zu bytes, its reader takes %zu\n",
                         f.path.c_str(), f.bytes.size(), f.limit);
            bad++;
        }
    }
    return bad ? 1 : 0;
}

int writeUiFiles(const UiFiles& files, const std::string& root) {
    for (const UiFile& f : files) {
        std::string rel = f.path;
        // Disc paths such as \golf\data\graphics\flag.cmp bring their own leading separator, so
        // root is given without a trailing one.
        std::replace(rel.begin(), rel.end(), '\\', '/');
        std::filesystem::path p = root + rel;
        std::error_code ec;
        // The error code is not looked at: if the folder is missing, opening the file fails and is
        // reported below.
        std::filesystem::create_directories(p.parent_path(), ec);
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "discbuild: cannot write %s\n", p.c_str());
            return 1;
        }
    }
    return 0;
}

struct Sheet {
    int w, h;
    std::vector<uint8_t> rgb;
    Sheet(int width, int height, uint8_t grey)
        : w(width), h(height), rgb(size_t(w) * h * 3, grey) {}
    void put(int x, int y, const Palette& pal, uint8_t c, int scale = 1) {
        for (int dy = 0; dy < scale; dy++)
            for (int dx = 0; dx < scale; dx++) {
                int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= w || py >= h) continue;
                uint8_t* o = &rgb[(size_t(py) * w + px) * 3];
                // Widens 6 bits to 8 by repeating the top two bits: 63 becomes 255 and 32 becomes
                // 130. A plain shift would stop at 252.
                for (int k = 0; k < 3; k++)
                    o[k] = uint8_t(pal[c * 3 + k] << 2 | pal[c * 3 + k] >> 4);
            }
    }
};

int writeContactSheets(const UiFiles& files, const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Interface pictures, shelf-packed, 0 showing the checked background.
    Sheet s(1280, 1100, 90);
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            if (((x / 8) + (y / 8)) % 2) std::fill_n(&s.rgb[(size_t(y) * s.w + x) * 3], 3, 110);
    int x = 4, y = 4, rowH = 0;
    for (const UiFile& f : files) {
        if (f.menu || f.image.pixels.empty()) continue;
        // Pictures under 4000 pixels are doubled: 32 x 32 is, 152 x 100 is not.
        int scale = f.image.width * f.image.height < 4000 ? 2 : 1;
        int w = f.image.width * scale, h = f.image.height * scale;
        // Tall frame stacks are cut at 700 lines; the row loop below stops at the same height.
        if (h > 700) h = 700;
        // A picture that would cross the right margin starts a new shelf, 6 lines below the
        // tallest picture of the last one.
        if (x + w > s.w - 4) x = 4, y += rowH + 6, rowH = 0;
        for (int j = 0; j < std::min(f.image.height, h / scale); j++)
            for (int i = 0; i < f.image.width; i++)
                if (uint8_t c = f.image.at(i, j))
                    s.put(x + i * scale, y + j * scale, f.palette, c, scale);
        x += w + 6, rowH = std::max(rowH, h);
    }
    if (pcWriteRgbPng((dir + "/interface.png").c_str(), s.rgb.data(), s.w,
                      std::min(s.h, y + rowH + 4)))
        return 1;
    // Every backdrop over the title picture, half size, and each full size.
    const Canvas title = titlePicture();
    std::vector<const UiFile*> menus;
    // The loops below read a fixed 640 x 400, so other widths are left out.
    for (const UiFile& f : files)
        if (f.menu && f.image.width == 640) menus.push_back(&f);
    // Rounds up: 9 backdrops need 3 rows of 4.
    int cols = 4, rows = int(menus.size() + cols - 1) / cols;
    Sheet m(cols * 322, rows * 202, 0);
    Palette titlePal = titlePalette();
    for (size_t k = 0; k < menus.size(); k++) {
        const UiFile& f = *menus[k];
        Palette pal = f.palette;
        // Components 192..767 are colours 64..255. The backdrop keeps its own 0..63 and takes the
        // rest from the title picture showing through it.
        for (int i = 192; i < 768; i++) pal[i] = titlePal[i];
        bool over = f.path.find("\\menus\\") != std::string::npos &&
                    f.path.find("title") == std::string::npos &&
                    f.path.find("quit") == std::string::npos &&
                    f.path.find("pccup") == std::string::npos;
        Sheet full(640, 400, 0);
        for (int j = 0; j < 400; j++)
            for (int i = 0; i < 640; i++) {
                uint8_t c = f.image.at(i, j);
                if (!c && over) c = title.at(i, j);
                full.put(i, j, pal, c);
            }
        // The name is cut at the last backslash by hand, since std::filesystem treats that
        // character as a separator only on Windows.
        std::string name = std::filesystem::path(f.path.substr(f.path.rfind('\\') + 1)).stem();
        if (pcWriteRgbPng((dir + "/" + name + ".png").c_str(), full.rgb.data(), 640, 400)) return 1;
        int ox = int(k % cols) * 322, oy = int(k / cols) * 202;
        for (int j = 0; j < 200; j++)
            for (int i = 0; i < 320; i++) {
                // Half size is made by taking every second pixel of every second row, without
                // averaging.
                const uint8_t* p = &full.rgb[(size_t(2 * j) * 640 + 2 * i) * 3];
                std::copy(p, p + 3, &m.rgb[(size_t(oy + j) * m.w + ox + i) * 3]);
            }
    }
    return pcWriteRgbPng((dir + "/menus.png").c_str(), m.rgb.data(), m.w, m.h) ? 1 : 0;
}
