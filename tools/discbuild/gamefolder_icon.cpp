/*
 * Draws a small flag picture in palette indices and writes it as an uncompressed 24-bit BMP.
 * drawIcon fills the canvas, writeWindowIcon maps each index through IconRgb, and put16 and put32
 * append header fields low byte first. IconRgb must keep the order of IconColour.
 */
#include "tools/discbuild/gamefolder_icon.h"

#include "tools/discbuild/ui_canvas.h"

#include <cstdint>
#include <fstream>

namespace {

constexpr int IconSize = 32;
constexpr int BmpHeaderBytes = 54;
enum IconColour : uint8_t { IC_SKY, IC_GREEN, IC_DARK_GREEN, IC_POLE, IC_FLAG, IC_BALL, IC_HOLE };
constexpr uint8_t IconRgb[][3] = {{96, 152, 220}, {60, 168, 60},   {32, 112, 36}, {236, 236, 220},
                                  {216, 32, 32},  {252, 252, 252}, {16, 24, 16}};

Canvas drawIcon() {
    // Later shapes cover earlier ones, so the pole has to follow the hole it stands in.
    Canvas c(IconSize, IconSize, IC_SKY);
    fillEllipse(c, 16, 26, 17, 9, IC_DARK_GREEN);
    fillEllipse(c, 16, 26, 15, 7, IC_GREEN);
    fillEllipse(c, 16, 25, 3, 1, IC_HOLE);
    fillRect(c, 16, 3, 2, 23, IC_POLE);
    fillTriangle(c, 18, 3, 18, 12, 29, 7, IC_FLAG);
    fillCircle(c, 8, 27, 2, IC_BALL);
    return c;
}

void put16(std::string& b, uint32_t v) {
    b += char(v & 0xFF);
    b += char(v >> 8 & 0xFF);
}
void put32(std::string& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

} // namespace

bool writeWindowIcon(const std::filesystem::path& file) {
    Canvas c = drawIcon();
    // BMP rows must fill a multiple of four bytes; 32 * 3 = 96 does, so no padding is written.
    // Another width could need it.
    uint32_t rowBytes = uint32_t(c.width) * 3, imageBytes = rowBytes * uint32_t(c.height);
    std::string b = "BM";
    put32(b, BmpHeaderBytes + imageBytes);
    put32(b, 0);
    put32(b, BmpHeaderBytes);
    put32(b, 40); // BITMAPINFOHEADER
    put32(b, uint32_t(c.width));
    put32(b, uint32_t(c.height));
    put16(b, 1);
    put16(b, 24);
    for (int i = 0; i < 6; i++) put32(b, i == 1 ? imageBytes : 0);
    for (int y = c.height - 1; y >= 0; y--) // bottom row first
        for (int x = 0; x < c.width; x++) {
            const uint8_t* rgb = IconRgb[c.pixels[size_t(y) * size_t(c.width) + size_t(x)]];
            // BMP stores blue first.
            b += char(rgb[2]);
            b += char(rgb[1]);
            b += char(rgb[0]);
        }
    std::ofstream out(file, std::ios::binary);
    out << b;
    return bool(out);
}
