// CMP pictures: a bare LZW code stream (GIF's, minimum code size 8, no blocks).
#pragma once

#include "game/base/work_regions.h"

#include <cstddef>
#include <cstdint>

// Result of a decode into memory.
struct CmpResult {
    int status;      // CMP_OK, or why it stopped early
    size_t written;  // bytes written into the destination
    size_t consumed; // source bytes the codes took
};
enum CmpStatus {
    CMP_OK = 0,        // end code (or maxOut reached before a code)
    CMP_TRUNCATED = 1, // the source ended before the end code
    CMP_BAD_CODE = 2,  // a code beyond the table, or data before the first clear
    CMP_FULL = 3,      // the destination is full
    CMP_OVERFLOW = 4   // a string longer than 4,096 bytes
};

// Decodes src into dest (never more than destSize bytes, bytes past `written` as they were;
// src is never read past srcSize). Stops at the end code, or when before reading a code
// maxOut or more bytes are written (the last string may run past maxOut, up to destSize).
// With map, byte b is written as map[b], or as 33 where map[b] is 0. After a clear, another
// clear or the end code counts as such. Strings never exceed 3,839 bytes, so CMP_OVERFLOW
// does not arise from this decoder. Not reentrant: one string table serves every decode.
CmpResult cmpDecode(uint8_t* dest, size_t destSize, const uint8_t* src, size_t srcSize,
                    size_t maxOut, const uint8_t* map = nullptr);

// The game's loaders (DriveString + path; a missing file ends the game). None writes more
// than destSize bytes, whatever the file holds. loadCmp decodes up to the end code and
// returns the bytes written.
size_t loadCmp(uint8_t* dest, size_t destSize, const char* path);
// loadCmp for pictures loaded again and again (views, golfer frame sets; at most
// KeptPictureBytes decoded): the last KeptPictureSlots are kept decoded, by the file the
// edition chose and the room given, while the disc's manifest holds, and loading one again
// copies it. A kept picture still needs its file: without it the game ends as loadCmp does.
constexpr size_t KeptPictureBytes = 256832; // a view's picture, the largest kept
constexpr int KeptPictureSlots = 16;        // four golfers' views and frame sets
size_t loadCmpKept(uint8_t* dest, size_t destSize, const char* path);
void resetKeptPictures(); // forgets every picture kept (the room stays allocated)
size_t loadRawFile(const char* path, uint8_t* dest, size_t maxBytes);
int decodeCmp(uint8_t* dest, size_t destSize, const uint8_t* src, size_t srcSize, size_t maxOut);
int decodeCmpMapped(uint8_t* dest, size_t destSize, const uint8_t* src, size_t srcSize,
                    size_t maxOut);
void drawCmpToScreen(uint8_t* buffer, const char* path);

constexpr size_t CmpFileLimit = 1 << 20; // the largest picture file the loaders read
constexpr size_t DrawCmpFileBytes =
    size_t(BackdropFileRegion.size);    // drawCmpToScreen reads at most this much
constexpr int ColourMapOffset = 256576; // ColourMap inside ScreenArray
