// The palettes of the interface: the game screen's fixed colours, the menus' colours, and the
// interface palette that a hole view's colour map is computed from.
#pragma once

#include <array>
#include <cstdint>

using Palette = std::array<uint8_t, 768>; // 6-bit components

// Colours 32..63 of the game screen (map_icon.pal, clubsel.pal): the shot interface.
enum GameColour : uint8_t {
    GC_DOT = 32,   // outlines, the fly-over dot
    GC_PANEL = 33, // panel face (also what unmapped panel colours become)
    GC_PANEL_DARK = 34,
    GC_PANEL_LIGHT = 35,
    GC_BALL = 36, // ball: white, light, mid
    GC_BALL_LIGHT = 37,
    GC_BALL_MID = 38,
    GC_SHADOW = 39, // the ball's shadow
    GC_RED = 40,
    GC_VALUE_BG = 41, // behind values written into panels
    GC_GREEN = 42,
    GC_GREEN_DARK = 43,
    GC_AMBER = 44,
    GC_SKY = 45,
    GC_BROWN = 46,
    GC_SAND = 47,
    GC_WHITE = 48, // the font's colours 48, 49, 50
    GC_LIGHT = 49,
    GC_BLACK = 50,
    GC_TITLE = 51, // panel title bars
    GC_GRASS_LIGHT = 52,
    GC_GRASS = 53,
    GC_GRASS_DARK = 54,
    GC_ROUGH = 55,
    GC_WATER_LIGHT = 56,
    GC_WATER = 57,
    GC_WATER_DARK = 58,
    GC_GREY_LIGHT = 59,
    GC_GREY = 60,
    GC_GREY_DARK = 61,
    GC_RED_DARK = 62,
    GC_GOLD = 63
};

// Colours 1..63 of the menus (menu.pal and the other menu palettes).
enum MenuColour : uint8_t {
    MC_THUMB = 1,
    MC_PANEL_DARK = 2, // 2..7 backdrop panels, dark to light
    MC_PANEL = 4,
    MC_PANEL_LIGHT = 6,
    MC_PANEL_EDGE = 7,
    MC_GOLD_DARK = 13, // 13..15 heading plates
    MC_GOLD = 14,
    MC_GOLD_LIGHT = 15,
    MC_FLAG_FIRST = 16, // 16..29 flag colours
    MC_SLIDER = 30,
    MC_TICK = 31,
    MC_MARK = 33
};
enum FlagColour : uint8_t {
    FL_RED = 16,
    FL_WHITE,
    FL_BLUE,
    FL_GREEN,
    FL_YELLOW,
    FL_BLACK,
    FL_ORANGE,
    FL_LIGHTBLUE,
    FL_DARKRED,
    FL_DARKGREEN,
    FL_NAVY,
    FL_SKY,
    FL_BROWN,
    FL_GREY
};

Palette gamePalette();         // 0..31 golfer colours, 32..63 the interface, 64..255 the cube
Palette interfacePalette();    // the palette interface pictures are drawn in
Palette menuPalette(int tint); // menus: tint 0 green, 1 blue, 2 red, 3 purple
Palette titlePalette();        // palette1.pal: menu colours, then the title picture's 64..255
// A picture palette: 0..63 as the menus', 64..255 ramps for full-screen pictures.
Palette picturePalette();

// For each interface colour the index to use over a view whose colours 64..255 are `view`
// (576 bytes): 32..63 stay, 0 stays 0, the rest take the nearest view colour.
void interfaceColourMap(const uint8_t* view576, uint8_t* map256);
