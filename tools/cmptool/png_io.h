// Indexed PNG files for cmptool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height colour indexes
    std::vector<uint8_t> palette; // 3 bytes (8-bit red, green, blue) per colour
};

// Writes pixels as an 8-bit indexed PNG; palette6 is 768 bytes of 6-bit components.
bool writeIndexedPng(const std::string& path, const uint8_t* pixels, int width, int height,
                     const uint8_t* palette6, std::string* error);

// Reads an indexed PNG (any bit depth up to 8) as one byte per pixel.
bool readIndexedPng(const std::string& path, IndexedImage* image, std::string* error);
