// The builder's interface files: pictures (with the size their reader decodes), palettes,
// fonts, flags and texts, before they are written to the discs.
#pragma once

#include "tools/discbuild/ui_canvas.h"
#include "tools/discbuild/ui_palette.h"

#include <string>
#include <vector>

enum UiFileKind : uint8_t {
    UI_PICTURE, // a CMP picture: `image` encoded (with `tail` bytes after the pixels)
    UI_BYTES    // written as it is (palettes, accents.bin, flags.bpp, golf.hlp, LABEL.TXT)
};

struct UiFile {
    std::string path; // DOS path below the disc root, e.g. \golf\data\graphics\exit.cmp
    UiFileKind kind = UI_BYTES;
    Canvas image;               // UI_PICTURE: the pixels (frames one under another)
    std::vector<uint8_t> tail;  // UI_PICTURE: bytes decoded after the pixels (palette, map)
    std::vector<uint8_t> bytes; // UI_BYTES; UI_PICTURE: filled with the stream when encoded
    size_t limit = 0;           // largest file the reader takes (0: no limit)
    Palette palette{};          // the colours it is shown with (contact sheets)
    bool menu = false;          // a full-screen backdrop (sheet of menus)
    size_t decodedSize() const { return image.pixels.size() + tail.size(); }
};

using UiFiles = std::vector<UiFile>;

// Each appends its files.
void addShotPictures(UiFiles& out);  // icons, panels, meters, balls, lie pictures, pointers
void addFontFiles(UiFiles& out);     // font.cmp, smfont.cmp, accents.bin
void addPaletteFiles(UiFiles& out);  // every palette file
void addMenuBackdrops(UiFiles& out); // the backdrop of every menu table
void addFullPictures(UiFiles& out);  // title, splash, credits, disc change, quit, cup, holes
void addFlagFile(UiFiles& out);      // flags.bpp
void addHelpFile(UiFiles& out);      // golf.hlp

UiFile picture(const std::string& path, Canvas image, size_t limit = 0);
UiFile bytesFile(const std::string& path, std::vector<uint8_t> bytes);
std::vector<uint8_t> paletteBytes(const Palette& p);

// The picture of the screens: full 640 x 400, transparent where the title shows through.
Canvas titlePicture();
