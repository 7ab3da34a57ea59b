// PNG pictures: indexed frames of the display, RGB sheets of the tools.
#include "pc/png.h"

#include "pc/backend.h"

#include <cstdio>
#include <png.h>

// One picture of 8-bit samples: with a palette (dac6) or RGB (without).
static int writePng(const char* path, const uint8_t* pixels, int width, int height,
                    const uint8_t* dac6) {
    FILE* fp = std::fopen(path, "wb");
    if (!fp) return -1;
    // With no error handlers given, libpng reports a failure by jumping back to the setjmp below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The null tests come first because setjmp needs a valid png. A later libpng error lands here
    // again, so this one branch frees the structures and closes the file for every such failure.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(fp);
        return -1;
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 dac6 ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (dac6) {
        png_color pal[256];
        for (int i = 0; i < 256; i++) {
            pal[i] = {pcDacTo8(dac6[i * 3]), pcDacTo8(dac6[i * 3 + 1]), pcDacTo8(dac6[i * 3 + 2])};
        }
        png_set_PLTE(png, info, pal, 256);
    }
    png_write_info(png, info);
    // Rows are packed without padding: 640 pixels take 640 bytes as indexes, or 1920 as RGB.
    size_t rowBytes = size_t(width) * (dac6 ? 1 : 3);
    for (int y = 0; y < height; y++)
        png_write_row(png, const_cast<png_bytep>(pixels + size_t(y) * rowBytes));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered data may reach the disk only at the close, so a failed close counts as a failed
    // picture.
    return std::fclose(fp) == 0 ? 0 : -1;
}

int pcWritePng(const char* path, const uint8_t* pixels, int width, int height,
               const uint8_t* dac6) {
    // Stands in for a null palette, which writePng would take to mean RGB and so read three bytes
    // a pixel.
    static const uint8_t Black[768] = {};
    return writePng(path, pixels, width, height, dac6 ? dac6 : Black);
}

int pcWriteRgbPng(const char* path, const uint8_t* rgb, int width, int height) {
    return writePng(path, rgb, width, height, nullptr);
}
