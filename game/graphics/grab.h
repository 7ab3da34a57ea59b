// The screen grab: the display and its palette as an IFF "PBM " picture.
#pragma once

#include <cstdint>

constexpr int GrabHeaderBytes = 824;

// Copies the display into GrabBuffer and writes \golf\program\screen.LBM on the current
// drive. Returns 0, or -1 when the file cannot be created or written (said on stderr; no
// half-written file is left) or there is no GrabBuffer.
int grabScreen();
// The 824 header bytes for a 640 x 400 picture with this 6-bit palette.
void buildGrabHeader(uint8_t* header, const uint8_t* palette6);
// The grab's file name: everything from the last "." cut and ".LBM" appended.
void grabFileName(const char* path, char* out, int outSize);
