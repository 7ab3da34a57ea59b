// Indexed PNG reading and writing with libpng.
#include "tools/cmptool/png_io.h"

#include <cstdio>
#include <png.h>

namespace {

// Writes and reads palette PNGs through libpng, returning false with a message in *error on
// failure. Both functions keep their file in a PngFile, whose destructor closes it on the early
// returns. libpng reports its errors by jumping back to the setjmp point, where the png structs
// are destroyed before returning.
struct PngFile {
    FILE* fp = nullptr;
    ~PngFile() {
        if (fp) std::fclose(fp);
    }
};

} // namespace

bool writeIndexedPng(const std::string& path, const uint8_t* pixels, int width, int height,
                     const uint8_t* palette6, std::string* error) {
    PngFile f;
    f.fp = std::fopen(path.c_str(), "wb");
    if (!f.fp) {
        *error = "cannot create " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // setjmp gives 0 when first passed; an error in a later png call comes back here with a
    // nonzero value and enters the cleanup. The null tests must come first, because png_jmpbuf
    // needs a valid png.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        *error = "cannot write " + path;
        return false;
    }
    png_init_io(png, f.fp);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color pal[256];
    for (int i = 0; i < 256; i++) {
        // Repeats the top two bits at the bottom so that the full range is reached: 63 becomes
        // 255, 32 becomes 130 and 0 stays 0.
        auto up = [](uint8_t c) { return png_byte((c & 63) << 2 | (c & 63) >> 4); };
        pal[i] = {up(palette6[i * 3]), up(palette6[i * 3 + 1]), up(palette6[i * 3 + 2])};
    }
    png_set_PLTE(png, info, pal, 256);
    png_write_info(png, info);
    for (int y = 0; y < height; y++)
        png_write_row(png, const_cast<png_bytep>(pixels + size_t(y) * size_t(width)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closed by hand to catch a failed final flush; fp is then cleared on both paths so that the
    // destructor does not close it again.
    if (std::fclose(f.fp) != 0) {
        f.fp = nullptr;
        *error = "cannot write " + path;
        return false;
    }
    f.fp = nullptr;
    return true;
}

bool readIndexedPng(const std::string& path, IndexedImage* image, std::string* error) {
    PngFile f;
    f.fp = std::fopen(path.c_str(), "rb");
    if (!f.fp) {
        *error = "cannot open " + path;
        return false;
    }
    uint8_t sig[8];
    if (std::fread(sig, 1, 8, f.fp) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
        *error = path + " is not a PNG file";
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, &info, nullptr);
        *error = "out of memory";
        return false;
    }
    // Everything below that libpng can abandon lives in the caller's image.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        *error = "cannot read " + path;
        return false;
    }
    png_init_io(png, f.fp);
    // The signature test has already consumed 8 bytes, and libpng must know that or it would look
    // for them again.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE) {
        png_destroy_read_struct(&png, &info, nullptr);
        *error = path + " is not an indexed (palette) PNG";
        return false;
    }
    // Interlaced files need several passes over the same rows, others just one. This and the
    // unpacking of 1, 2 and 4-bit pixels to whole bytes must be requested before
    // png_read_update_info.
    int passes = png_set_interlace_handling(png);
    if (png_get_bit_depth(png, info) < 8) png_set_packing(png);
    png_read_update_info(png, info);
    image->width = int(png_get_image_width(png, info));
    image->height = int(png_get_image_height(png, info));
    image->pixels.assign(size_t(image->width) * size_t(image->height), 0);
    for (int p = 0; p < passes; p++)
        for (int y = 0; y < image->height; y++)
            png_read_row(png, image->pixels.data() + size_t(y) * size_t(image->width), nullptr);
    png_read_end(png, nullptr);
    png_colorp pal = nullptr;
    int count = 0;
    image->palette.clear();
    // The palette pointer belongs to info, so the colours are copied out before the structs are
    // destroyed. A 16-colour file gives 48 bytes.
    if (png_get_PLTE(png, info, &pal, &count) & PNG_INFO_PLTE) {
        for (int i = 0; i < count; i++) {
            image->palette.push_back(pal[i].red);
            image->palette.push_back(pal[i].green);
            image->palette.push_back(pal[i].blue);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
