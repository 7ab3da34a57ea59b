// The font files and every palette file.
#include "tools/discbuild/font_glyphs.h"
#include "tools/discbuild/ui_pictures.h"

// Flattens palettes to bytes and appends the fonts, the accent glyphs and the palette files to the
// caller's list. Pictures go through picture(), raw data through bytesFile(). Each palette is
// computed by its own function and may be written under several names, so a colour change there
// reaches all of them.
std::vector<uint8_t> paletteBytes(const Palette& p) {
    return {p.begin(), p.end()};
}

void addFontFiles(UiFiles& out) {
    out.push_back(picture("\\golf\\data\\graphics\\font.cmp", largeFontImage()));
    out.push_back(picture("\\golf\\data\\graphics\\smfont.cmp", smallFontCanvas()));
    const Canvas& acc = accentImage();
    UiFile f = bytesFile("\\golf\\data\\graphics\\accents.bin", acc.pixels);
    out.push_back(f);
}

void addPaletteFiles(UiFiles& out) {
    const std::string pal = "\\golf\\data\\palettes\\", menus = "\\golf\\data\\menus\\";
    Palette game = gamePalette();
    out.push_back(bytesFile(pal + "palette", paletteBytes(interfacePalette())));
    for (const char* name : {"map_icon.pal", "newgolf.pal", "clubsel.pal", "swing.pal"})
        out.push_back(bytesFile(pal + name, paletteBytes(game)));
    out.push_back(bytesFile(pal + "palette1.pal", paletteBytes(titlePalette())));
    for (const char* name :
         {"chcd.pal", "splash.pal", "vex_crdt.pal", "kor_crdt.pal", "msc_crdt.pal"})
        out.push_back(bytesFile(pal + name, paletteBytes(picturePalette())));
    // addScreen in ui_menus.cpp picks tints by these same names, so change both together or a
    // backdrop's palette differs from its file.
    struct {
        const char* name;
        int tint;
    } menuPals[] = {{"menu.pal", 0},   {"menu06.pal", 1}, {"menu10.pal", 2},
                    {"menu11.pal", 0}, {"leader.pal", 1}, {"choosepc.pal", 3}};
    for (auto& m : menuPals)
        out.push_back(bytesFile(menus + m.name, paletteBytes(menuPalette(m.tint))));
}
