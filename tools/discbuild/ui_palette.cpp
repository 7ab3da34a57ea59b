/*
 * Builds the 256-colour palettes as blocks of 6-bit components and computes the map that carries
 * interface colours over to a hole view. Colours 0..63 come from fixed tables, 64..255 from either
 * a general colour cube or the title picture's ramps. titlePalette starts from a finished menu
 * palette and overwrites its cube, so the order of those steps matters. interfaceColourMap reads
 * the interface palette, so changing a game colour changes the map as well.
 */
#include "tools/discbuild/ui_palette.h"

#include <climits>

// Components are stored unchecked and narrowed to a byte, so callers keep them within 0..63 and i
// within 0..255.
static void put(Palette& p, int i, int r, int g, int b) {
    p[i * 3] = uint8_t(r), p[i * 3 + 1] = uint8_t(g), p[i * 3 + 2] = uint8_t(b);
}

// A 6 x 6 x 5 cube and twelve greys for 64..255: any picture finds a near colour.
static void cube(Palette& p) {
    // The cube has 6 * 6 * 5 = 180 entries at 64..243 with blue running fastest, and the greys
    // take 244..255, so the block ends exactly at the last colour. Red and green step through 0,
    // 12, 25, 37, 50, 63.
    int i = 64;
    for (int r = 0; r < 6; r++)
        for (int g = 0; g < 6; g++)
            for (int b = 0; b < 5; b++) put(p, i++, r * 63 / 5, g * 63 / 5, b * 63 / 4);
    for (int k = 0; k < 12; k++) put(p, i++, 3 + k * 5, 3 + k * 5, 3 + k * 5);
}

// Golfer colours (the golfer's own palettes replace them per golfer).
static void golfer(Palette& p) {
    static const uint8_t g[32][3] = {
        {0, 0, 0},    {58, 44, 34}, {50, 36, 26}, {42, 28, 20}, {34, 22, 16}, {60, 60, 60},
        {50, 50, 52}, {40, 40, 44}, {12, 16, 40}, {8, 10, 30},  {4, 6, 20},   {50, 10, 8},
        {38, 6, 6},   {26, 4, 4},   {56, 52, 40}, {44, 40, 30}, {32, 28, 22}, {20, 18, 14},
        {12, 10, 8},  {52, 52, 56}, {40, 42, 46}, {28, 30, 34}, {16, 18, 22}, {8, 8, 10},
        {60, 54, 20}, {46, 40, 12}, {30, 26, 8},  {24, 34, 16}, {16, 24, 10}, {10, 14, 8},
        {6, 8, 6},    {2, 3, 2}};
    for (int i = 0; i < 32; i++) put(p, i, g[i][0], g[i][1], g[i][2]);
}

// Row k is colour 32 + k and must stay in the order of GameColour: row 8, {56, 6, 6}, is 40,
// GC_RED.
static void interfaceColours(Palette& p) {
    static const uint8_t c[32][3] = {
        {63, 60, 10}, {16, 26, 40}, {6, 10, 18},  {34, 44, 56}, {63, 63, 63}, {52, 53, 55},
        {38, 40, 42}, {4, 10, 4},   {56, 6, 6},   {4, 8, 16},   {10, 46, 14}, {2, 22, 6},
        {60, 42, 6},  {26, 44, 60}, {34, 20, 8},  {54, 48, 30}, {63, 63, 63}, {46, 48, 52},
        {2, 2, 4},    {44, 30, 6},  {22, 48, 16}, {14, 38, 10}, {6, 26, 6},   {16, 30, 8},
        {22, 38, 58}, {10, 24, 46}, {4, 12, 30},  {46, 46, 48}, {28, 28, 30}, {14, 14, 16},
        {32, 2, 2},   {62, 52, 16}};
    for (int i = 0; i < 32; i++) put(p, 32 + i, c[i][0], c[i][1], c[i][2]);
}

// The three blocks do not overlap and together set all 256 colours, so their order is free.
Palette gamePalette() {
    Palette p{};
    golfer(p);
    interfaceColours(p);
    cube(p);
    return p;
}

// The same colours as the game palette, so pictures drawn with GC_ indices and the colour map
// agree.
Palette interfacePalette() {
    return gamePalette();
}

Palette menuPalette(int tint) {
    Palette p{};
    static const uint8_t base[64][3] = {
        {0, 0, 0},    {63, 56, 8},  {3, 12, 7},   {5, 17, 10},  {8, 23, 13},  {11, 29, 17},
        {15, 35, 22}, {28, 46, 34}, {52, 56, 60}, {40, 44, 50}, {28, 32, 38}, {16, 18, 24},
        {3, 4, 6},    {38, 28, 6},  {52, 42, 14}, {60, 54, 28}, {52, 4, 8},   {60, 60, 60},
        {4, 12, 42},  {2, 34, 14},  {62, 52, 4},  {2, 2, 2},    {60, 30, 4},  {22, 42, 62},
        {34, 2, 8},   {0, 22, 10},  {2, 6, 24},   {34, 50, 62}, {30, 16, 6},  {32, 32, 32},
        {6, 8, 12},   {40, 40, 44}, {63, 63, 40}, {63, 46, 0},  {10, 16, 28}, {16, 24, 36},
        {6, 20, 12},  {20, 20, 24}, {16, 28, 44}, {28, 28, 32}, {54, 38, 6},  {16, 32, 48},
        {36, 36, 40}, {44, 44, 48}, {52, 52, 54}, {24, 24, 28}, {46, 28, 2},  {12, 12, 14},
        {63, 63, 63}, {46, 48, 52}, {2, 2, 4},    {20, 20, 20}, {30, 30, 30}, {40, 40, 40},
        {50, 50, 50}, {12, 12, 12}, {30, 8, 8},   {10, 12, 16}, {6, 18, 10},  {24, 24, 24},
        {56, 44, 10}, {34, 34, 34}, {22, 12, 34}, {6, 10, 22}};
    for (int i = 0; i < 64; i++) put(p, i, base[i][0], base[i][1], base[i][2]);
    // The panel greens take the screen's tint.
    for (int i = 2; i <= 7; i++) {
        // Reads the base table and not p, so the swaps work on untinted values. Entry 4, {8, 23,
        // 13}, becomes {8, 15, 23} for tint 1, {23, 10, 13} for tint 2 and {17, 10, 23} for tint
        // 3. Other tints leave it green.
        int r = base[i][0], g = base[i][1], b = base[i][2];
        if (tint == 1) put(p, i, r, b + 2, g);
        if (tint == 2) put(p, i, g, r + 2, b);
        if (tint == 3) put(p, i, g * 3 / 4, r + 2, g);
    }
    cube(p);
    return p;
}

Palette titlePalette() {
    Palette p = menuPalette(0);
    // 64..255: the title picture's sky, hills, grass, trees, sand, water and lettering ramps.
    auto ramp = [&](int first, int n, int r0, int g0, int b0, int r1, int g1, int b1) {
        // Both end colours are hit exactly, and n must be at least 2 because of the division by n
        // - 1. In the sky ramp red runs from 10 to 44, with 26 at k = 15.
        for (int k = 0; k < n; k++)
            put(p, first + k, r0 + (r1 - r0) * k / (n - 1), g0 + (g1 - g0) * k / (n - 1),
                b0 + (b1 - b0) * k / (n - 1));
    };
    ramp(64, 32, 10, 22, 50, 44, 54, 63);  // sky, top to horizon
    ramp(96, 16, 20, 30, 36, 40, 48, 52);  // far hills
    ramp(112, 32, 4, 16, 4, 26, 50, 16);   // grass, dark to light
    ramp(144, 16, 2, 8, 4, 12, 24, 8);     // trees
    ramp(160, 16, 36, 30, 16, 60, 56, 40); // sand
    ramp(176, 16, 4, 14, 30, 30, 46, 60);  // water
    ramp(192, 16, 30, 14, 0, 63, 56, 20);  // gold lettering
    ramp(208, 16, 8, 4, 2, 40, 30, 20);    // wood and shadows
    ramp(224, 16, 40, 40, 44, 63, 63, 63); // clouds
    // One entry shorter than its neighbours, which leaves 255 free for the black set below.
    ramp(240, 15, 50, 4, 4, 63, 40, 30);   // flag
    put(p, 255, 0, 0, 0);
    return p;
}

// Shares the title ramps, so a change to them recolours the full-screen pictures too.
Palette picturePalette() {
    return titlePalette();
}

void interfaceColourMap(const uint8_t* view576, uint8_t* map256) {
    Palette ip = interfacePalette();
    for (int i = 0; i < 256; i++) {
        // These indices mean the same over each view and are passed through; 1..31 and 64..255 are
        // searched for below.
        if (i == 0 || (i >= 32 && i <= 63)) {
            map256[i] = uint8_t(i);
            continue;
        }
        int best = 64, bestD = INT_MAX;
        // Candidates end at 253, so 254 and 255 are not chosen although the view holds them.
        // Colour v lies at byte (v - 64) * 3, so 70 starts at byte 18.
        for (int v = 64; v <= 253; v++) {
            const uint8_t* c = view576 + (v - 64) * 3;
            int dr = c[0] - ip[i * 3], dg = c[1] - ip[i * 3 + 1], db = c[2] - ip[i * 3 + 2];
            // A weighted squared distance in which green counts most and blue least. On a tie the
            // lower index stays, because the test below is strict.
            int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestD) bestD = d, best = v;
        }
        map256[i] = uint8_t(best);
    }
}
