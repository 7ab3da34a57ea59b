// PNG pictures for the host: the display's indexed frames, and RGB sheets of the tools.
#pragma once

#include <cstdint>

// width x height palette indexes with a 6-bit palette of 256 colours. 0, or -1.
int pcWritePng(const char* path, const uint8_t* pixels, int width, int height, const uint8_t* dac6);
// width x height pixels of 3 bytes (red, green, blue). 0, or -1.
int pcWriteRgbPng(const char* path, const uint8_t* rgb, int width, int height);
