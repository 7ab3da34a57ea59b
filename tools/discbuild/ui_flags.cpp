// flags.bpp: 69 flags of 48 x 48 in the order of the country table, simplified designs.
#include "tools/discbuild/ui_pictures.h"

namespace {
// Each design is one branch of drawFlag, which also decides how the colours and the last field of
// a Flag are read.
enum Design { H2, H3, V2, V3, NORDIC, NORDIC2, CROSS, SALTIRE, DISC, CANTON, DIAG, STRIPES };
struct Flag {
    Design d;
    // What e means depends on the design: for H3 and V3 the colour of a centre disc, 0 for none;
    // for DISC and CANTON the colour of the disc or corner; for CROSS and DIAG the number of a
    // variant; for STRIPES the number of stripes, which also selects extra details.
    uint8_t a, b, c, e; // colours; e the emblem or canton
};
} // namespace

// The position in this table is the flag's position in the file, so an entry added or removed in
// the middle shifts all that follow. Austria stands at both 0 and 49 and each takes its own slot.
// With the size fixed, a forgotten entry would not stop the build but leave a zeroed one at the
// end.
static const Flag Flags[69] = {
    {H3, FL_RED, FL_WHITE, FL_RED, 0},              // Austria
    {H3, FL_SKY, FL_YELLOW, FL_SKY, FL_BLACK},      // Bahamas
    {V3, FL_NAVY, FL_YELLOW, FL_NAVY, FL_BLACK},    // Barbados
    {V3, FL_BLACK, FL_YELLOW, FL_RED, 0},           // Belgium
    {CANTON, FL_RED, FL_RED, FL_RED, FL_NAVY},      // Bermuda
    {H3, FL_RED, FL_YELLOW, FL_GREEN, 0},           // Bolivia
    {DISC, FL_GREEN, FL_YELLOW, FL_GREEN, FL_BLUE}, // Brazil
    {CANTON, FL_WHITE, FL_RED, FL_RED, FL_BLUE},    // Chile
    {H3, FL_YELLOW, FL_BLUE, FL_RED, 0},            // Columbia
    {STRIPES, FL_BLUE, FL_WHITE, FL_RED, 5},        // Costa R
    {DIAG, FL_WHITE, FL_RED, FL_BLUE, 0},           // Czech R
    {CROSS, FL_BLUE, FL_WHITE, FL_RED, 0},          // Dom Rep
    {H3, FL_YELLOW, FL_NAVY, FL_DARKRED, FL_BROWN}, // Ecuador
    {NORDIC, FL_WHITE, FL_BLUE, 0, 0},              // Finland
    {STRIPES, FL_BLUE, FL_WHITE, FL_BLUE, 9},       // Greece
    {V3, FL_SKY, FL_WHITE, FL_SKY, FL_GREEN},       // Guatemala
    {H3, FL_NAVY, FL_WHITE, FL_NAVY, 0},            // Honduras
    {NORDIC2, FL_BLUE, FL_WHITE, FL_RED, 0},        // Iceland
    {SALTIRE, FL_GREEN, FL_YELLOW, FL_BLACK, 0},    // Jamaica
    {NORDIC2, FL_RED, FL_WHITE, FL_NAVY, 0},        // Norway
    {CROSS, FL_WHITE, FL_RED, FL_BLUE, 1},          // Panama
    {V3, FL_RED, FL_WHITE, FL_RED, 0},              // Peru
    {V2, FL_DARKGREEN, FL_RED, 0, FL_YELLOW},       // Portugal
    {DIAG, FL_RED, FL_RED, FL_BLACK, 1},            // Trinidad
    {STRIPES, FL_WHITE, FL_BLUE, FL_WHITE, 9},      // Uruguay
    {H3, FL_YELLOW, FL_BLUE, FL_RED, FL_WHITE},     // Venezuela
    {DIAG, FL_YELLOW, FL_YELLOW, FL_WHITE, 2},      // Brunei
    {H3, FL_RED, FL_WHITE, FL_BLACK, FL_YELLOW},    // Egypt
    {CANTON, FL_SKY, FL_SKY, FL_SKY, FL_NAVY},      // Fiji
    {H3, FL_ORANGE, FL_WHITE, FL_GREEN, FL_NAVY},   // India
    {H2, FL_RED, FL_WHITE, 0, 0},                   // Indonesia
    {H3, FL_BLUE, FL_WHITE, FL_BLUE, FL_BLUE},      // Israel
    {H3, FL_BLACK, FL_RED, FL_GREEN, FL_WHITE},     // Kenya
    {H3, FL_RED, FL_WHITE, FL_RED, FL_GREEN},       // Lebanon
    {STRIPES, FL_RED, FL_WHITE, FL_RED, 8},         // Malaysia
    {DISC, FL_RED, FL_RED, FL_RED, FL_GREEN},       // Morocco
    {H3, FL_YELLOW, FL_GREEN, FL_RED, FL_WHITE},    // Myanmar
    {V3, FL_GREEN, FL_WHITE, FL_GREEN, 0},          // Nigeria
    {V2, FL_WHITE, FL_DARKGREEN, 0, FL_WHITE},      // Pakistan
    {CANTON, FL_RED, FL_RED, FL_RED, FL_YELLOW},    // China
    {DIAG, FL_BLUE, FL_RED, FL_WHITE, 3},           // Phillipines
    {DIAG, FL_BLACK, FL_RED, FL_RED, 4},            // P-N-Guinea
    {DISC, FL_WHITE, FL_WHITE, FL_WHITE, FL_RED},   // R-O-Korea
    {H2, FL_DARKGREEN, FL_DARKGREEN, 0, FL_WHITE},  // S-Arabia
    {H2, FL_RED, FL_WHITE, 0, FL_WHITE},            // Singapore
    {V2, FL_ORANGE, FL_DARKRED, 0, FL_YELLOW},      // Sri-Lanka
    {STRIPES, FL_RED, FL_WHITE, FL_NAVY, 6},        // Thailand
    {V3, FL_GREEN, FL_GREEN, FL_ORANGE, FL_RED},    // Zambia
    {H3, FL_SKY, FL_WHITE, FL_SKY, FL_YELLOW},      // Argentina
    {H3, FL_RED, FL_WHITE, FL_RED, 0},              // Austria
    {V3, FL_RED, FL_WHITE, FL_RED, FL_RED},         // Canada
    {NORDIC, FL_RED, FL_WHITE, 0, 0},               // Denmark
    {CROSS, FL_WHITE, FL_RED, FL_WHITE, 0},         // England
    {V3, FL_BLUE, FL_WHITE, FL_RED, 0},             // France
    {H3, FL_BLACK, FL_RED, FL_YELLOW, 0},           // Germany
    {V3, FL_GREEN, FL_WHITE, FL_ORANGE, 0},         // Ireland
    {V3, FL_GREEN, FL_WHITE, FL_RED, 0},            // Italy
    {DISC, FL_WHITE, FL_WHITE, FL_WHITE, FL_RED},   // Japan
    {V3, FL_DARKGREEN, FL_WHITE, FL_RED, FL_BROWN}, // Mexico
    {CANTON, FL_NAVY, FL_NAVY, FL_NAVY, FL_RED},    // N.Zealand
    {H3, FL_RED, FL_WHITE, FL_BLUE, 0},             // Paraguay
    {SALTIRE, FL_BLUE, FL_WHITE, FL_BLUE, 0},       // Scotland
    {DIAG, FL_RED, FL_BLUE, FL_GREEN, 5},           // S.Africa
    {H3, FL_RED, FL_YELLOW, FL_RED, 0},             // Spain
    {NORDIC, FL_BLUE, FL_YELLOW, 0, 0},             // Sweden
    {CROSS, FL_RED, FL_WHITE, FL_RED, 2},           // Switzerland
    {STRIPES, FL_RED, FL_WHITE, FL_NAVY, 13},       // USA
    {H2, FL_WHITE, FL_GREEN, 0, FL_RED},            // Wales
    {STRIPES, FL_GREEN, FL_YELLOW, FL_RED, 7},      // Zimbabwe
};

static Canvas drawFlag(const Flag& f) {
    // The whole flag starts in colour a, so the designs mostly paint just what differs, later
    // shapes over earlier ones.
    Canvas c(48, 48, f.a);
    switch (f.d) {
    case H2:
        fillRect(c, 0, 24, 48, 24, f.b);
        break;
    case H3:
        fillRect(c, 0, 16, 48, 16, f.b), fillRect(c, 0, 32, 48, 16, f.c);
        // With radius 6 the disc covers rows 18 to 30 and stays inside the middle band, rows 16 to
        // 31.
        if (f.e) fillCircle(c, 24, 24, 6, f.e);
        break;
    case V2:
        fillRect(c, 16, 0, 32, 48, f.b);
        break;
    case V3:
        fillRect(c, 16, 0, 16, 48, f.b), fillRect(c, 32, 0, 16, 48, f.c);
        if (f.e) fillCircle(c, 24, 24, 6, f.e);
        break;
    case NORDIC:
        fillRect(c, 12, 0, 8, 48, f.b), fillRect(c, 0, 20, 48, 8, f.b);
        break;
    case NORDIC2:
        // The wide cross must come first: the narrow one over it leaves a border of 3 pixels on
        // each side, columns 10 to 12 and 19 to 21 of the upright.
        fillRect(c, 10, 0, 12, 48, f.b), fillRect(c, 0, 18, 48, 12, f.b);
        fillRect(c, 13, 0, 6, 48, f.c), fillRect(c, 0, 21, 48, 6, f.c);
        break;
    case CROSS:
        // Here e is a variant: 2 is a cross that stops 10 pixels short of the edges, 1 four
        // quarters without a cross, anything else a cross from edge to edge.
        if (f.e == 2) { // a short cross on a field
            fillRect(c, 20, 10, 8, 28, f.b), fillRect(c, 10, 20, 28, 8, f.b);
        } else if (f.e == 1) { // quarters
            fillRect(c, 0, 0, 24, 24, f.a), fillRect(c, 24, 0, 24, 24, f.b);
            fillRect(c, 0, 24, 24, 24, f.c), fillRect(c, 24, 24, 24, 24, f.a);
        } else {
            fillRect(c, 20, 0, 8, 48, f.b), fillRect(c, 0, 20, 48, 8, f.b);
            // Only a second field colour needs the corners painted: a at top left and bottom
            // right, c in the other two. Each is 20 pixels square and ends where the arms, pixels
            // 20 to 27, begin.
            if (f.c != f.a) {
                fillRect(c, 0, 0, 20, 20, f.a), fillRect(c, 28, 0, 20, 20, f.c);
                fillRect(c, 0, 28, 20, 20, f.c), fillRect(c, 28, 28, 20, 20, f.a);
            }
        }
        break;
    case SALTIRE:
        // Seven diagonals, each one row below the last, make a solid band; the ends that fall
        // outside the flag are dropped by the canvas.
        for (int k = -3; k <= 3; k++)
            drawLine(c, 0, k, 47, 47 + k, f.b), drawLine(c, 47, k, 0, 47 + k, f.b);
        // The side fields run from row 4 to 43 at the flag's edge, just between the two bands
        // there; top and bottom keep colour a.
        if (f.c != f.a)
            fillTriangle(c, 0, 4, 0, 43, 20, 24, f.c), fillTriangle(c, 47, 4, 47, 43, 27, 24, f.c);
        break;
    case DISC:
        // Two triangles sharing the column x = 24 form a diamond under the disc. It is skipped
        // when it would have the field's colour.
        if (f.b != f.a)
            fillTriangle(c, 24, 4, 4, 24, 24, 44, f.b), fillTriangle(c, 24, 4, 44, 24, 24, 44, f.b);
        fillCircle(c, 24, 24, 10, f.e);
        break;
    case CANTON:
        fillRect(c, 0, 24, 48, 24, f.b);
        fillRect(c, 0, 0, 22, 22, f.e);
        // The details from here on are chosen by colour, not by country, so a new entry with the
        // same colours gets them too. A navy corner receives a white diagonal cross.
        if (f.e == FL_NAVY)
            drawLine(c, 0, 0, 21, 21, FL_WHITE), drawLine(c, 21, 0, 0, 21, FL_WHITE);
        // Paints the corner back to the field colour, so that only a yellow disc remains of it.
        if (f.a == FL_RED && f.e == FL_YELLOW)
            fillRect(c, 0, 0, 22, 22, f.a), fillCircle(c, 10, 10, 5, f.e);
        if (f.a == FL_NAVY) fillCircle(c, 34, 30, 3, f.e), fillCircle(c, 40, 16, 3, f.e);
        break;
    case DIAG:
        // Variants by e: 0 and 3 are two halves with a triangle at the left; 1 is a diagonal band
        // of eleven lines, the middle five in c and three white ones on either side; 2 is a
        // flatter band, six lines of c above seven black ones; 4 is a triangle filling the upper
        // right; 5 follows below.
        if (f.e == 0)
            fillRect(c, 0, 24, 48, 24, f.b), fillTriangle(c, 0, 0, 0, 47, 24, 24, f.c);
        else if (f.e == 1)
            for (int k = -5; k <= 5; k++)
                drawLine(c, k, 0, 47 + k, 47, k > -3 && k < 3 ? f.c : uint8_t(FL_WHITE));
        else if (f.e == 2)
            for (int k = -6; k <= 6; k++)
                drawLine(c, 0, k, 47, 30 + k, k < 0 ? f.c : uint8_t(FL_BLACK));
        else if (f.e == 3)
            fillRect(c, 0, 24, 48, 24, f.b), fillTriangle(c, 0, 0, 0, 47, 24, 24, f.c);
        else if (f.e == 4)
            fillTriangle(c, 0, 0, 47, 0, 47, 47, f.b);
        else if (f.e == 5) {
            fillRect(c, 0, 24, 48, 24, f.b);
            // Nine lines give a bar over rows 20 to 28, across the join of the halves; the black
            // triangle comes after it and covers its left end.
            for (int k = -4; k <= 4; k++) drawLine(c, 0, 24 + k, 47, 24 + k, f.c);
            fillTriangle(c, 0, 6, 0, 41, 18, 24, FL_BLACK);
        }
        break;
    case STRIPES:
        // The extra row closes rounding gaps: nine stripes are 48 / 9 = 5 rows high, but the third
        // starts at row 10 and the fourth at 16, so row 15 would show the background. The next
        // stripe paints over any surplus, and the last is clipped at the bottom.
        for (int s = 0; s < f.e; s++)
            fillRect(c, 0, s * 48 / f.e, 48, 48 / f.e + 1, s % 2 ? f.b : f.a);
        // The stripe count also picks the details below, with the first colour telling the two
        // kinds of nine stripes apart. Changing a count therefore changes more than the stripes.
        if (f.e == 9 && f.a == FL_BLUE)
            fillRect(c, 0, 0, 20, 20, f.a), fillRect(c, 8, 0, 4, 20, f.b),
                fillRect(c, 0, 8, 20, 4, f.b);
        if (f.e == 9 && f.a == FL_WHITE)
            fillRect(c, 0, 0, 20, 20, f.a), fillCircle(c, 10, 10, 6, FL_YELLOW);
        // Covers the middle with one broad band, rows 18 to 29 here and 16 to 31 for six stripes.
        if (f.e == 5) fillRect(c, 0, 18, 48, 12, f.c);
        if (f.e == 6) fillRect(c, 0, 16, 48, 16, f.c);
        if (f.e == 8 || f.e == 13) {
            // The corner must cover the stripes before its six single white pixels are set, in two
            // staggered rows.
            fillRect(c, 0, 0, 22, 24, f.c);
            for (int k = 0; k < 3; k++)
                c.set(4 + 6 * k, 6, FL_WHITE), c.set(7 + 6 * k, 14, FL_WHITE);
        }
        if (f.e == 7)
            fillTriangle(c, 0, 0, 0, 47, 22, 24, FL_WHITE), fillRect(c, 0, 20, 4, 8, FL_BLACK);
        break;
    }
    // Drawn last, so the black edge lies over every design.
    frameRect(c, 0, 0, 48, 48, FL_BLACK);
    return c;
}

void addFlagFile(UiFiles& out) {
    // The file's contents: the flags' pixels one after another with nothing between, 48 * 48 =
    // 2304 bytes each, so flag 10 starts at byte 23040.
    std::vector<uint8_t> bytes;
    // Ten flags to a row and seven rows give 70 places for 69 flags; the last place stays 0. Flag
    // 68 lands at (384, 288).
    Canvas sheet(48 * 10, 48 * 7);
    for (int k = 0; k < 69; k++) {
        Canvas f = drawFlag(Flags[k]);
        bytes.insert(bytes.end(), f.pixels.begin(), f.pixels.end());
        blit(sheet, f, 48 * (k % 10), 48 * (k / 10), false);
    }
    UiFile file = bytesFile("\\golf\\data\\menus\\flags.bpp", bytes);
    file.image = sheet; // for the contact sheet only
    file.palette = menuPalette(0);
    out.push_back(file);
}
