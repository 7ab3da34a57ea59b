/*
 * Draws the shot screen's pictures in code, without reading image files, and queues them as UiFile
 * entries. Small helpers make plates, wells, buttons and balls from palette indices, the panel and
 * icon functions combine them, and addShotPictures names each result and appends it to the list.
 * Packing comes later: picture only stores the canvas, palette and size limit that buildUiFiles
 * then works from. Later drawing covers earlier drawing, so the order of calls within a function
 * decides what stays visible. Colour 0 marks empty pixels, which the contact sheet leaves as
 * background.
 */
#include "tools/discbuild/ui_pictures.h"

#include "game/base/disc_layout.h"
#include "game/base/texts.h"
#include "game/startup/resource_table.h"

#include <cmath>

static const std::string Graphics = "\\golf\\data\\graphics\\";

// Takes the canvas by value and moves it in. The bytes are left unset until buildUiFiles packs the
// canvas, and the palette starts as the game's, so a picture for another screen needs its palette
// replaced afterwards.
UiFile picture(const std::string& path, Canvas image, size_t limit) {
    UiFile f;
    f.path = path;
    f.kind = UI_PICTURE;
    f.image = std::move(image);
    f.limit = limit;
    f.palette = gamePalette();
    return f;
}

// For content that is ready as it stands: no canvas, palette or limit is set.
UiFile bytesFile(const std::string& path, std::vector<uint8_t> bytes) {
    UiFile f;
    f.path = path;
    f.bytes = std::move(bytes);
    return f;
}

// A raised plate with a dark rim: the body of every icon and panel.
static Canvas plate(int w, int h, uint8_t face = GC_PANEL, bool rounded = true) {
    Canvas c(w, h, face);
    // Light on the top and left edges and dark on the bottom and right makes the plate look
    // raised. The vertical pass runs second and so decides the corners the two share.
    for (int x = 1; x < w - 1; x++) c.set(x, 1, GC_PANEL_LIGHT), c.set(x, h - 2, GC_PANEL_DARK);
    for (int y = 1; y < h - 1; y++) c.set(1, y, GC_PANEL_LIGHT), c.set(w - 2, y, GC_PANEL_DARK);
    frameRect(c, 0, 0, w, h, GC_BLACK);
    if (rounded) {
        // Has to follow the rim: the four outermost pixels are emptied again and the rim is
        // carried round diagonally one pixel further in.
        c.set(0, 0, 0), c.set(w - 1, 0, 0), c.set(0, h - 1, 0), c.set(w - 1, h - 1, 0);
        c.set(1, 1, GC_BLACK), c.set(w - 2, 1, GC_BLACK), c.set(1, h - 2, GC_BLACK),
            c.set(w - 2, h - 2, GC_BLACK);
    }
    return c;
}

// A sunken box inside a picture.
static void well(Canvas& c, int x, int y, int w, int h, uint8_t face) {
    // The reverse of a plate, dark above and left, light below and right, so it looks sunken. The
    // edges lie inside the given size, which leaves w - 2 by h - 2 for content: an 88 x 14 well
    // holds 86 x 12.
    fillRect(c, x, y, w, h, face);
    fillRect(c, x, y, w, 1, GC_PANEL_DARK);
    fillRect(c, x, y, 1, h, GC_PANEL_DARK);
    fillRect(c, x, y + h - 1, w, 1, GC_PANEL_LIGHT);
    fillRect(c, x + w - 1, y, 1, h, GC_PANEL_LIGHT);
}

// Uses a square-cornered plate, so no empty pixels are pasted into the panel underneath. A null
// text gives a blank button.
static void smallButton(Canvas& c, int x, int y, int w, int h, const char* text,
                        uint8_t face = GC_PANEL_LIGHT) {
    Canvas b = plate(w, h, face, false);
    blit(c, b, x, y, false);
    if (text) drawCentredLabel(c, x, y, w, h, text);
}

// A panel: close button (16 x 16 at the origin), title bar over the rest of the top 16 lines.
static Canvas panel(int w, int h, const char* title) {
    Canvas c = plate(w, h, GC_PANEL, false);
    fillRect(c, 1, 1, w - 2, 15, GC_TITLE);
    fillRect(c, 0, 16, w, 1, GC_BLACK);
    Canvas close = plate(16, 16, GC_RED_DARK, false);
    // Each stroke of the cross is drawn twice, one pixel apart, to make it thicker.
    drawLine(close, 4, 4, 11, 11, GC_WHITE), drawLine(close, 5, 4, 11, 10, GC_WHITE);
    drawLine(close, 11, 4, 4, 11, GC_WHITE), drawLine(close, 10, 4, 4, 10, GC_WHITE);
    // Pasted after the title bar, because it covers the bar's left end.
    blit(c, close, 0, 0, false);
    // Starts at 22 to clear the 16 pixel close button. A null title leaves the bar empty, as the
    // putting meter does.
    if (title) drawLabel(c, 22, 4, title, FONT_SMALL);
    return c;
}

// Four discs laid over each other, each smaller than the last and the upper ones shifted up and
// left, so the light seems to come from there. For r = 6 the radii are 6, 5, 4 and 2. The third
// disc uses r - 2, so r should be at least 3.
static void ball(Canvas& c, int cx, int cy, int r) {
    fillCircle(c, cx, cy, r, GC_BLACK);
    fillCircle(c, cx, cy, r - 1, GC_BALL_MID);
    fillCircle(c, cx - 1, cy - 1, r - 2, GC_BALL_LIGHT);
    fillCircle(c, cx - r / 3, cy - r / 3, std::max(1, r / 3), GC_BALL);
}

// The pole is two white columns and a dark one. The flag's edge on the pole is two thirds of flagW
// tall and its tip lies a third of flagW down: a width of 18 gives an edge of 12 with the tip 6
// lines below the top.
static void pinFlag(Canvas& c, int x, int top, int bottom, int flagW) {
    fillRect(c, x, top, 2, bottom - top, GC_WHITE);
    fillRect(c, x + 2, top, 1, bottom - top, GC_GREY_DARK);
    fillTriangle(c, x + 2, top, x + 2, top + flagW * 2 / 3, x + 2 + flagW, top + flagW / 3, GC_RED);
}

// Pointers: 13 x 20, white with a black rim (the same colours in every palette).
static Canvas pointer(bool game) {
    static const char* rows[20] = {
        "X............", "XX...........", "XWX..........", "XWWX.........", "XWWWX........",
        "XWWWWX.......", "XWWWWWX......", "XWWWWWWX.....", "XWWWWWWWX....", "XWWWWWWWWX...",
        "XWWWWWWWWWX..", "XWWWWWWXXXXX.", "XWWWXWWX.....", "XWWXXWWX.....", "XWX..XWWX....",
        "XX...XWWX....", "X.....XWWX...", "......XWWX...", ".......XX....", "............."};
    Canvas c(13, 20);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 13; x++) {
            char ch = rows[y][x];
            // 50 and 48 are black and white in both the game and menu palettes, so the plain
            // pointer works on either. Dots stay empty.
            if (ch == 'X') c.set(x, y, 50);
            // The game pointer turns gold from row 7 down and keeps a white tip. Gold is 63, which
            // is a dark blue in the menu palette, so this variant suits only the game's colours.
            if (ch == 'W') c.set(x, y, game && y > 6 ? GC_GOLD : 48);
        }
    return c;
}

// The lie pictures: the zoom-map icon showing the ground the ball lies on.
static Canvas liePicture(int lie) {
    Canvas c = plate(36, 120);
    // A small folded map at the top: the icon opens the zoom map.
    fillRect(c, 6, 6, 24, 30, GC_SAND);
    for (int k = 0; k < 3; k++) fillRect(c, 6 + 8 * k, 6, 1, 30, GC_BROWN);
    drawLine(c, 8, 30, 16, 14, GC_RED), drawLine(c, 16, 14, 27, 22, GC_RED);
    frameRect(c, 5, 5, 26, 32, GC_BLACK);
    // The ground patch.
    int x0 = 5, y0 = 42, w = 26, h = 72;
    uint8_t base = GC_GRASS, dots = GC_GRASS_LIGHT;
    // The cases only choose two colours; the shapes that tell the lies apart are drawn further
    // down, by testing lie again. 8 and above share the sand colours.
    switch (lie) {
    case 0:
        base = GC_GRASS_DARK, dots = GC_BLACK;
        break; // very rough / lost
    case 1:
        base = GC_ROUGH, dots = GC_GRASS_DARK;
        break; // rough
    case 2:
        base = GC_GREY, dots = GC_GREY_LIGHT;
        break; // path
    case 3:
        base = GC_GRASS_DARK, dots = GC_BROWN;
        break; // woods
    case 4:
        base = GC_WATER, dots = GC_WATER_LIGHT;
        break; // water
    case 5:
        base = GC_WATER, dots = GC_WATER_LIGHT;
        break; // waterside
    case 6:
        base = GC_GRASS, dots = GC_GRASS_LIGHT;
        break; // green, fairway
    case 7:
        base = GC_GRASS_LIGHT, dots = GC_GRASS;
        break; // tee
    default:
        base = GC_SAND, dots = GC_BROWN;
        break; // bunkers
    }
    fillRect(c, x0, y0, w, h, base);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // A fixed pattern instead of random numbers, so each build draws the same speckles. v
            // lies in 0..10, so testing for 0 marks roughly one pixel in eleven; kinds 0 and 1
            // also accept 5 and come out about twice as dense.
            int v = (x * 7 + y * 13 + (x * y) % 5) % 11;
            if (lie == 4 || lie == 5) {
                // Ripples are dashes of three pixels with a gap of one, repeated every 6 rows, and
                // neighbouring dashes sit a row apart: x 0..2 falls on row 0 or 6, x 4..6 on row 5
                // or 11.
                if ((y + (x / 4) % 2) % 6 == 0 && x % 4 != 3) c.set(x0 + x, y0 + y, dots);
            } else if (lie == 6) {
                // Stripes are 5 pixels wide, so x 5..9 is light and 10..14 is plain.
                if ((x / 5) % 2) c.set(x0 + x, y0 + y, dots); // mowing stripes
            } else if (v == 0 || (lie <= 1 && v == 5)) {
                c.set(x0 + x, y0 + y, dots);
            }
        }
    if (lie == 5) fillRect(c, x0, y0 + h / 2, w, h / 2, GC_GRASS);
    if (lie == 3)
        for (int t = 0; t < 3; t++) {
            int tx = x0 + 5 + 8 * t, ty = y0 + 10 + 18 * (t % 2);
            fillRect(c, tx, ty + 10, 2, 8, GC_BROWN);
            fillTriangle(c, tx - 5, ty + 12, tx + 6, ty + 12, tx + 1, ty, GC_GRASS_DARK);
        }
    int by = y0 + h / 2 + 8, bx = x0 + w / 2;
    if (lie == 7) fillRect(c, bx - 1, by + 2, 2, 6, GC_WHITE); // tee peg
    if (lie >= 8) {
        // Kinds 8, 9 and 10 give depths 0, 1 and 2. The hollow stays put while the ball sinks a
        // pixel per step, and the band of sand moves down with it to cover part of its lower half.
        int depth = lie - 8; // bunker kinds: deeper each
        fillEllipse(c, bx, by + 3, 8, 3, GC_BROWN);
        ball(c, bx, by + depth, 4);
        fillRect(c, x0, by + 2 + depth, w, 2, GC_SAND);
    } else if (lie != 4 && lie != 0) {
        ball(c, bx, by, 4);
    }
    frameRect(c, x0 - 1, y0 - 1, w + 2, h + 2, GC_BLACK);
    return c;
}

// Indexed by the same number that liePicture takes, so the order must follow its cases: entry 4 is
// the water picture and entry 7 the tee.
static const char* LieFiles[11] = {"mapvrough.cmp", "maproug1.cmp", "maproug2.cmp", "maproug3.cmp",
                                   "mapwater.cmp",  "maplside.cmp", "mapgreen.cmp", "mapteoff.cmp",
                                   "mapbunk1.cmp",  "mapbunk2.cmp", "mapbunk3.cmp"};

// The angle runs clockwise from straight up, so M_PI / 2 points right. The head is one triangle,
// the shaft a bundle of parallel lines, and the black rim is added at the end.
static Canvas arrowFrame(double angle, int size, uint8_t colour) {
    Canvas c(size, size);
    double s = std::sin(angle), co = -std::cos(angle); // angle 0 points up
    // The centre lies between pixels: 7.5 for a size of 16. With angle 0 the tip then lands on (8,
    // 1) and the head's base runs from (3, 8) to (12, 8).
    double h = size / 2.0 - 0.5;
    auto px = [&](double u, double v) { return int(std::lround(h + u * co * -1 + v * s)); };
    (void)px;
    // Points in arrow space (v along the arrow, u across), rotated.
    auto P = [&](double u, double v, int& x, int& y) {
        x = int(std::lround(h + v * s + u * std::cos(angle)));
        y = int(std::lround(h + v * co + u * std::sin(angle)));
    };
    int ax, ay, bx, by, cx, cy, dx, dy;
    double L = size / 2.0 - 1;
    P(0, L, ax, ay), P(-L * 0.7, 0, bx, by), P(L * 0.7, 0, cx, cy);
    fillTriangle(c, ax, ay, bx, by, cx, cy, colour);
    // Half-pixel steps keep the shaft free of gaps when it is turned to a slant.
    for (double t = -L * 0.25; t <= L * 0.25; t += 0.5) {
        P(t, 0, bx, by), P(t, -L, dx, dy);
        drawLine(c, bx, by, dx, dy, colour);
    }
    // Rim.
    Canvas out = c;
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++)
            if (!c.at(x, y))
                for (int k = 0; k < 4; k++) {
                    // k picks the right, left, lower and upper neighbour in turn; diagonal ones do
                    // not count.
                    int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                    if (nx >= 0 && ny >= 0 && nx < size && ny < size && c.at(nx, ny))
                        out.set(x, y, GC_BLACK);
                }
    return out;
}

// A null text gives a plain coloured plate, which is how the three highlight pictures are made.
static Canvas textPlate(int w, int h, const char* text, uint8_t face) {
    Canvas c = plate(w, h, face, false);
    if (text) drawCentredLabel(c, 0, 0, w, h, text);
    return c;
}

// The shot panels (layouts of their hot spots are the shot screen's to match).
static Canvas clubPanel() {
    Canvas c = panel(ClubPanelW, ClubPanelH, gameText(PIC_CLUBS));
    static const char* clubs[17] = {"DR", "2W", "3W", "4W", "5W", "1I", "2I", "3I", "4I",
                                    "5I", "6I", "7I", "8I", "9I", "PW", "SW", "PT"};
    for (int k = 0; k < 17; k++) {
        // Nine clubs go left and eight right. Club 9, 5I, starts the right column at (80, 24), and
        // the putter ends it in row 7, which leaves row 8 there for the power button.
        int col = k < 9 ? 0 : 1, row = k < 9 ? k : k - 9;
        smallButton(c, 8 + 72 * col, 24 + 26 * row, 64, 22, clubs[k]);
    }
    smallButton(c, 80, 24 + 26 * 8, 64, 22, gameText(PIC_POWER), GC_AMBER);
    smallButton(c, 8, 266, 64, 22, gameText(PIC_SPIN), GC_AMBER);
    smallButton(c, 80, 266, 64, 22, gameText(PIC_STANCE), GC_AMBER);
    well(c, 8, 296, 136, 32, GC_VALUE_BG);
    return c;
}

static Canvas optionsPanel() {
    Canvas c = panel(OptionsPanelW, OptionsPanelH, gameText(PIC_OPTIONS));
    const char* const names[4] = {gameText(PIC_FLYBY), gameText(PIC_LANDING), gameText(PIC_EFFECTS),
                                  gameText(PIC_COMMENTARY)};
    for (int k = 0; k < 4; k++) {
        well(c, 6, 30 + 40 * k, 156, 30, GC_PANEL_DARK);
        drawLabel(c, 10, 41 + 40 * k, names[k], FONT_SMALL);
        // Each frame encloses 32 x 16 pixels, the size of the plates that onOff draws.
        frameRect(c, 89, 36 + 40 * k, 34, 18, GC_BLACK);
        frameRect(c, 125, 36 + 40 * k, 34, 18, GC_BLACK);
    }
    return c;
}

static Canvas zoomPanel() {
    Canvas c = panel(ZoomPanelW, ZoomPanelH, gameText(PIC_MAP));
    // Leaves an area of 124 x 162 inside its edges, starting at (15, 23).
    well(c, 14, 22, 126, 164, GC_BLACK);
    const char* const buttons[6] = {gameText(PIC_CLOUDS),     gameText(PIC_SCROLL),
                                    gameText(PIC_VIEW),       gameText(PIC_BACK),
                                    gameText(PIC_PLACE_BALL), gameText(PIC_DONE)};
    for (int k = 0; k < 6; k++) smallButton(c, 10, 194 + 23 * k, 133, 20, buttons[k]);
    return c;
}

static Canvas meterPanel(int w, int h, const char* title) {
    return panel(w, h, title);
}

static Canvas swingMeter() {
    Canvas c = meterPanel(SwingMeterW, SwingMeterH, gameText(PIC_SWING));
    well(c, 20, 30, 184, 18, GC_BLACK);
    // 90 ticks of two pixels fill x 22..201, just inside the well. Ticks 42..48 form the green
    // zone at x 106..119, every tenth tick outside it is lighter, and every fifth is 14 lines tall
    // instead of 10.
    for (int p = 0; p < 90; p++) {
        uint8_t col = p >= 42 && p <= 48 ? GC_GREEN : (p % 10 == 0 ? GC_GREY_LIGHT : GC_GREY);
        fillRect(c, 22 + 2 * p, 32, 2, p % 5 == 0 ? 14 : 10, col);
    }
    smallButton(c, 8, 56, 40, 24, "-");
    smallButton(c, 52, 56, 40, 24, "+");
    well(c, 98, 56, 46, 24, GC_VALUE_BG);
    smallButton(c, 152, 56, 72, 24, gameText(PIC_HIT), GC_AMBER);
    return c;
}

static Canvas puttingMeter() {
    Canvas c = meterPanel(PuttingMeterW, PuttingMeterH, nullptr);
    well(c, 24, 24, 24, 82, GC_BLACK);
    for (int k = 0; k < 76; k += 15) fillRect(c, 20, 102 - k, 4, 1, GC_WHITE);
    smallButton(c, 6, 112, 59, 24, gameText(PIC_PUTT), GC_AMBER);
    return c;
}

// One layout serves two files, ex_info.cmp and putinfo.cmp; only the title and the two labels
// differ.
static Canvas infoPanel(bool putting) {
    Canvas c = panel(InfoPanelW, InfoPanelH, gameText(putting ? PIC_PUTTING : PIC_INFO));
    well(c, 26, 20, 68, 70, GC_VALUE_BG);
    if (putting) {
        drawLabel(c, 30, 22, gameText(PIC_DISTANCE), FONT_SMALL);
        drawLabel(c, 30, 52, gameText(PIC_HEIGHT), FONT_SMALL);
    }
    return c;
}

static Canvas compass() {
    // Starts from the panel colour, so the corners outside the dial are solid and not empty.
    Canvas c(CompassSize, CompassSize, GC_PANEL);
    fillCircle(c, 36, 36, 35, GC_BLACK);
    fillCircle(c, 36, 36, 33, GC_GRASS);
    fillCircle(c, 36, 36, 24, GC_GRASS_LIGHT);
    for (int k = 0; k < 8; k++) {
        double a = k * M_PI / 4;
        // Eight ticks 45 degrees apart, lying in the outer ring between radius 26 and 33.
        // Truncation works towards zero on both sides of the centre, so opposite ticks mirror each
        // other: for k = 1 the inner end is (54, 18).
        drawLine(c, 36 + int(26 * std::sin(a)), 36 - int(26 * std::cos(a)),
                 36 + int(33 * std::sin(a)), 36 - int(33 * std::cos(a)), GC_WHITE);
    }
    fillCircle(c, 36, 36, 3, GC_BLACK);
    return c;
}

static Canvas stanceFrame(int stance) {
    Canvas c(48, 48, GC_GRASS);
    frameRect(c, 0, 0, 48, 48, GC_BLACK);
    int spread = (stance - 3) * 3; // open or closed
    fillEllipse(c, 16, 24 - spread, 5, 9, GC_WHITE);
    fillEllipse(c, 32, 24 + spread, 5, 9, GC_WHITE);
    fillRect(c, 6, 40, 36, 2, GC_BALL); // target line
    ball(c, 24, 12, 3);
    return c;
}

static Canvas spinFrame(int phase) {
    Canvas c(48, 48, GC_PANEL_DARK);
    ball(c, 24, 24, 18);
    // Each phase is a quarter turn, so four frames close the loop.
    double a = phase * M_PI / 2;
    for (int k = 0; k < 3; k++)
        fillCircle(c, 24 + int(10 * std::sin(a + k * 2.1)), 24 + int(6 * std::cos(a + k * 2.1)), 2,
                   GC_BALL_MID);
    return c;
}

// Calls f with 0..n - 1, so the frame functions must count from zero and n must stay within what
// their drawing has room for.
static std::vector<Canvas> frames(int n, Canvas (*f)(int)) {
    std::vector<Canvas> v;
    for (int k = 0; k < n; k++) v.push_back(f(k));
    return v;
}

static Canvas powerFrame(int k) {
    Canvas c(40, 24, GC_PANEL);
    frameRect(c, 0, 0, 40, 24, GC_BLACK);
    for (int b = 0; b <= k; b++) fillRect(c, 4 + 9 * b, 18 - 4 * b, 7, 2 + 4 * b, GC_AMBER);
    return c;
}

static Canvas scaleFrame(int s) {
    Canvas c(40, 24, GC_VALUE_BG);
    frameRect(c, 0, 0, 40, 24, GC_BLACK);
    // The same idea with finer steps: seven bars for s = 6, the last one at x 33..36.
    for (int b = 0; b <= s; b++) fillRect(c, 3 + 5 * b, 18 - 2 * b, 4, 2 + 2 * b, GC_GREEN);
    return c;
}

// Ten rows of ball sizes, largest first, by three columns of spin phases, each in a cell of 10 x
// 10 with the centre at (4, 4).
static Canvas ballsSheet() {
    Canvas c(30, 100);
    for (int s = 0; s < 10; s++)
        for (int p = 0; p < 3; p++) {
            int x0 = p * 10, y0 = s * 10;
            // The radius falls from 4.8 in row 0 to 0.75 in row 9, where only the centre pixel is
            // left.
            double r = 4.8 - s * 0.45;
            for (int y = 0; y < 10; y++)
                for (int x = 0; x < 10; x++) {
                    double dx = x - 4, dy = y - 4, d = std::sqrt(dx * dx + dy * dy);
                    if (d > r) continue;
                    // Balls with a radius above 2 get a darker ring one pixel wide. Inside it the
                    // upper left is white and the rest light; smaller balls skip the ring, which
                    // would swallow most of them.
                    uint8_t col = d > r - 1 && r > 2
                                      ? GC_BALL_MID
                                      : (dx + dy < -r * 0.4 ? GC_BALL : GC_BALL_LIGHT);
                    c.set(x0 + x, y0 + y, col);
                }
            // Holds for rows 0..5. The dark pixel sits right of the centre, left of it or below it
            // for phases 0, 1 and 2.
            if (r > 2.5) { // a dimple that turns with the spin phase
                int dx = p == 0 ? 1 : (p == 1 ? -1 : 0), dy = p == 2 ? 1 : 0;
                c.set(x0 + 4 + dx, y0 + 4 + dy, GC_BALL_MID);
            }
            // The centre pixel would otherwise take the duller light shade, so the two smallest
            // sizes are set to full white.
            if (s >= 8) c.set(x0 + 4, y0 + 4, GC_BALL);
        }
    return c;
}

static Canvas shadowSheet() {
    Canvas c(10, 100);
    for (int s = 0; s < 10; s++) {
        // Shrinks in step with the rows of ballsSheet: 5 by 2 in row 0, 3 by 1 in row 4, 1 by 1 in
        // row 8. The lower bound of 1 keeps the ellipse from vanishing, and the last row is a
        // single pixel.
        int rx = std::max(1, 5 - s / 2), ry = std::max(1, 2 - s / 4);
        if (s >= 9)
            c.set(4, s * 10 + 5, GC_SHADOW);
        else
            fillEllipse(c, 4, s * 10 + 5, rx, ry, GC_SHADOW);
    }
    return c;
}

static Canvas onOff(bool on, bool selected) {
    // Only the selected state carries colour, green for on and red for off; both unselected plates
    // are the same grey.
    uint8_t face = selected ? (on ? GC_GREEN : GC_RED) : GC_GREY;
    return textPlate(32, 16, on ? gameText(PIC_ON) : gameText(PIC_OFF), face);
}

// draw is a plain function pointer, so the lambdas passed in cannot capture anything. They paint
// over a finished plate and have to stay off its rim and rounded corners.
static Canvas iconWith(int w, int h, void (*draw)(Canvas&)) {
    Canvas c = plate(w, h);
    draw(c);
    return c;
}

void addShotPictures(UiFiles& out) {
    // Puts the graphics folder in front of the name and appends the picture. Without a limit
    // argument the packed size is not checked.
    auto add = [&](const char* name, Canvas c, size_t limit = 0) {
        out.push_back(picture(Graphics + name, std::move(c), limit));
    };
    add("still.cmp", iconWith(32, 32, [](Canvas& c) {
            fillRect(c, 15, 20, 2, 8, GC_WHITE);
            ball(c, 16, 15, 6);
        }));
    add("mouse.cmp", pointer(false));
    add("mouse2.cmp", pointer(true));
    for (int lie = 0; lie < 11; lie++) {
        int kind = lie <= 5 ? lie : (lie == 6 ? 6 : (lie == 7 ? 7 : lie));
        // kind equals lie for all eleven values, so file and picture share one number.
        add(LieFiles[lie], liePicture(kind));
    }
    Canvas display(25, 24);
    // Raw indices from the game's interface block: 50 is black, 41 the value background, 58 dark
    // water and 48 white.
    fillRect(display, 1, 1, 23, 17, 50);
    fillRect(display, 3, 3, 19, 13, 41);
    fillRect(display, 3, 11, 19, 5, 58);
    fillRect(display, 11, 4, 1, 9, 48);
    fillTriangle(display, 12, 4, 12, 8, 17, 6, 1);
    fillRect(display, 10, 18, 5, 3, 50), fillRect(display, 6, 21, 13, 2, 50);
    add("display.cmp", display);
    Canvas cross(20, 20);
    frameRect(cross, 2, 2, 16, 16, GC_BLACK);
    frameRect(cross, 3, 3, 14, 14, GC_WHITE);
    fillRect(cross, 9, 0, 2, 7, GC_WHITE), fillRect(cross, 9, 13, 2, 7, GC_WHITE);
    fillRect(cross, 0, 9, 7, 2, GC_WHITE), fillRect(cross, 13, 9, 7, 2, GC_WHITE);
    fillRect(cross, 9, 9, 2, 2, GC_RED);
    for (int k = 4; k < 16; k++) cross.set(k, k, 0), cross.set(19 - k, k, 0);
    add("cross.cmp", cross);
    add("flag.cmp", iconWith(36, 88, [](Canvas& c) {
            fillEllipse(c, 18, 76, 12, 4, GC_GRASS_LIGHT);
            pinFlag(c, 12, 10, 78, 18);
        }));
    Canvas point(16, 16);
    fillTriangle(point, 1, 1, 14, 1, 8, 14, GC_BLACK);
    // A smaller triangle inside the black one leaves a dark outline.
    fillTriangle(point, 3, 2, 12, 2, 8, 11, GC_GOLD);
    add("point.cmp", point);
    add("club_ico.cmp", iconWith(36, 88, [](Canvas& c) {
            drawLine(c, 24, 8, 14, 70, GC_GREY_LIGHT), drawLine(c, 25, 8, 15, 70, GC_GREY);
            fillRect(c, 22, 6, 5, 10, GC_BLACK);
            fillTriangle(c, 8, 70, 20, 66, 20, 78, GC_GREY_LIGHT);
            fillTriangle(c, 8, 70, 8, 78, 20, 78, GC_GREY);
        }));
    add("red_high.cmp", textPlate(32, 24, nullptr, GC_RED));
    add("gre_high.cmp", textPlate(32, 24, nullptr, GC_GREEN));
    add("blu_high.cmp", textPlate(32, 24, nullptr, GC_SKY));
    add("exit.cmp", iconWith(36, 49, [](Canvas& c) {
            fillRect(c, 8, 8, 14, 30, GC_BROWN);
            frameRect(c, 8, 8, 14, 30, GC_BLACK);
            c.set(19, 23, GC_GOLD);
            fillTriangle(c, 24, 17, 24, 29, 31, 23, GC_GOLD);
            fillRect(c, 18, 21, 7, 5, GC_GOLD);
            drawLabel(c, 5, 40, gameText(PIC_EXIT), FONT_SMALL);
        }));
    add("land.cmp", iconWith(42, 50, [](Canvas& c) {
            fillRect(c, 4, 24, 34, 22, GC_GRASS);
            for (int k = 0; k < 20; k++) {
                double a = k * M_PI / 10;
                // Twenty dots, 18 degrees apart, form a flattened ring around the landing point at
                // (21, 35).
                c.set(21 + int(13 * std::cos(a)), 35 + int(6 * std::sin(a)), GC_WHITE);
            }
            drawLine(c, 21, 35, 30, 31, GC_RED), drawLine(c, 21, 36, 30, 32, GC_RED);
            fillTriangle(c, 31, 28, 33, 33, 27, 33, GC_RED);
            drawLabel(c, 4, 6, gameText(PIC_LIE), FONT_SMALL);
        }));
    add("pow_icon.cmp", powerFrame(3));
    const char* const dcz[3] = {gameText(PIC_FULL), gameText(PIC_THREE_QUARTER),
                                gameText(PIC_CHIP)};
    const char* const scz[4] = {gameText(PIC_FULL), gameText(PIC_THREE_QUARTER), gameText(PIC_LONG),
                                gameText(PIC_SHORT)};
    char name[16];
    for (int k = 0; k < 3; k++) {
        // File numbers start at 1 while the tables start at 0, so dcz[0] goes into dcz1.cmp. The
        // name buffer can be reused because add builds a new string from it.
        std::snprintf(name, sizeof name, "dcz%d.cmp", k + 1);
        add(name, textPlate(64, 16, dcz[k], GC_AMBER));
    }
    for (int k = 0; k < 4; k++) {
        std::snprintf(name, sizeof name, "scz%d.cmp", k + 1);
        add(name, textPlate(64, 16, scz[k], GC_PANEL_LIGHT));
    }
    add("arrow.cmp",
        stackFrames({arrowFrame(0, 16, GC_GOLD), arrowFrame(M_PI, 16, GC_GOLD),
                     arrowFrame(-M_PI / 2, 16, GC_GOLD), arrowFrame(M_PI / 2, 16, GC_GOLD)}));
    Canvas pct(16, 16);
    // The inner discs of colour 0 punch the holes into the two rings.
    fillCircle(pct, 4, 4, 3, GC_WHITE), fillCircle(pct, 4, 4, 1, 0);
    fillCircle(pct, 11, 11, 3, GC_WHITE), fillCircle(pct, 11, 11, 1, 0);
    drawLine(pct, 13, 1, 2, 14, GC_WHITE), drawLine(pct, 14, 1, 3, 14, GC_WHITE);
    add("percent.cmp", pct);
    add("info.cmp", iconWith(38, 52, [](Canvas& c) {
            fillCircle(c, 19, 26, 14, GC_SKY);
            fillRect(c, 17, 14, 4, 4, GC_WHITE);
            fillRect(c, 17, 21, 4, 14, GC_WHITE);
            fillRect(c, 15, 33, 8, 2, GC_WHITE);
        }));
    Canvas hi = plate(25, 73, GC_PANEL, false);
    well(hi, 7, 8, 11, 57, GC_BLACK);
    // Green fills the upper part of the switch here; info_off.cmp further down fills the lower
    // part in dark red instead.
    fillRect(hi, 8, 9, 9, 22, GC_GREEN);
    drawLabel(hi, 9, 40, "I", FONT_SMALL);
    add("info_hi.cmp", hi);
    add("here.cmp", [] {
        Canvas c(11, 11);
        fillCircle(c, 5, 5, 5, GC_BLACK), fillCircle(c, 5, 5, 4, GC_RED);
        fillCircle(c, 5, 5, 2, GC_WHITE);
        return c;
    }());
    add("no_spin.cmp", [] {
        Canvas c(48, 48, GC_PANEL_DARK);
        ball(c, 24, 24, 16);
        for (int k = -1; k <= 1; k++) drawLine(c, 8 + k, 8, 40 + k, 40, GC_RED);
        return c;
    }());
    add("clouds.cmp", [] {
        Canvas c(24, 12);
        fillEllipse(c, 7, 7, 6, 4, GC_GREY_LIGHT), fillEllipse(c, 15, 6, 7, 5, GC_GREY_LIGHT);
        fillEllipse(c, 12, 5, 6, 4, GC_WHITE);
        return c;
    }());
    add("spin_lie.cmp", [] {
        Canvas c(48, 48, GC_PANEL_DARK);
        ball(c, 24, 24, 20);
        // Five lines each way, 8 pixels apart, form a grid from 8 to 40 across the ball.
        for (int k = -16; k <= 16; k += 8) {
            fillRect(c, 24 + k, 8, 1, 32, GC_BALL_MID);
            fillRect(c, 8, 24 + k, 32, 1, GC_BALL_MID);
        }
        return c;
    }());
    std::vector<Canvas> slope;
    // Eight directions clockwise from up, 45 degrees apart, so frame 2 points right.
    for (int k = 0; k < 8; k++) slope.push_back(arrowFrame(k * M_PI / 4, 16, GC_RED));
    add("putarrow.cmp", stackFrames(slope));
    Canvas off = plate(24, 72, GC_PANEL, false);
    well(off, 7, 8, 10, 56, GC_BLACK);
    fillRect(off, 8, 41, 8, 22, GC_RED_DARK);
    drawLabel(off, 8, 20, "O", FONT_SMALL);
    add("info_off.cmp", off);
    add("balls.cmp", ballsSheet());
    add("ballshad.cmp", shadowSheet());
    add("prf_icon.cmp", iconWith(36, 49, [](Canvas& c) {
            for (int k = 0; k < 3; k++) {
                fillRect(c, 7, 10 + 11 * k, 22, 3, GC_BLACK);
                fillRect(c, 9 + 7 * k, 7 + 11 * k, 5, 9, GC_GOLD);
            }
            drawLabel(c, 6, 40, gameText(PIC_OPT), FONT_SMALL);
        }));
    add("on_sel.cmp", onOff(true, true));
    add("on_gray.cmp", onOff(true, false));
    add("off_sel.cmp", onOff(false, true));
    add("off_gray.cmp", onOff(false, false));
    add("oob.cmp", [] {
        Canvas c(29, 8, GC_RED);
        drawLabel(c, 1, 0, gameText(PIC_OUT), FONT_SMALL);
        return c;
    }());
    add("map_ok.cmp", textPlate(32, 16, "OK", GC_GREEN));
    Canvas cup(15, 5);
    // Drawn with index 255, which lies outside the interface block 32..63.
    fillEllipse(cup, 7, 2, 7, 2, 255);
    add("hole.cmp", cup);

    // Pictures kept compressed in memory, decoded when their panel opens.
    Canvas notice = plate(300, 64, GC_RED_DARK);
    frameRect(notice, 4, 4, 292, 56, GC_GOLD);
    drawCentredLabel(notice, 0, 6, 300, 24, gameText(PIC_UNPLAYABLE));
    drawCentredLabel(notice, 0, 32, 300, 24, gameText(PIC_PENALTY));
    // From here on most pictures carry a limit in packed bytes. Detail added to one of these can
    // push it over, and buildUiFiles then fails the build.
    add("mul.cmp", notice, 3000);
    add("clubsel.cmp", clubPanel(), 8600);
    add("prf_expl.cmp", optionsPanel(), 5580);
    add("expl_map.cmp", zoomPanel(), 8000);
    Canvas lie = panel(100, 60, gameText(PIC_LIE));
    well(lie, 6, 22, 88, 32, GC_VALUE_BG);
    add("balllie.cmp", lie, 6800);
    Canvas power = panel(136, 64, gameText(PIC_POWER));
    well(power, 24, 24, 88, 14, GC_BLACK);
    // 22 marks, 4 pixels apart, from x 26 to 110; every fifth one is longer, starting with the
    // first.
    for (int k = 0; k <= 84; k += 4) fillRect(power, 26 + k, 40, 1, k % 20 == 0 ? 5 : 3, GC_WHITE);
    smallButton(power, 4, 24, 18, 14, "-"), smallButton(power, 114, 24, 18, 14, "+");
    add("power.cmp", power, 4000);
    Canvas exPower = panel(152, 100, gameText(PIC_POWER));
    well(exPower, 8, 24, 136, 20, GC_BLACK);
    smallButton(exPower, 8, 50, 40, 20, "-"), smallButton(exPower, 104, 50, 40, 20, "+");
    well(exPower, 52, 50, 48, 20, GC_VALUE_BG);
    smallButton(exPower, 8, 74, 136, 20, gameText(PIC_SWING_KIND), GC_AMBER);
    add("ex_power.cmp", exPower, 5000);
    Canvas exStance = panel(152, 100, gameText(PIC_STANCE));
    // 48 pixels wide, the same as the frames stanceFrame draws.
    well(exStance, 52, 22, 48, 52, GC_BLACK);
    smallButton(exStance, 8, 36, 40, 24, "-"), smallButton(exStance, 104, 36, 40, 24, "+");
    smallButton(exStance, 8, 76, 136, 20, gameText(PIC_SPIN), GC_AMBER);
    add("ex_stance.cmp", exStance, 5000);
    add("ex_info.cmp", infoPanel(false), 5000);
    add("stan_ani.cmp", stackFrames(frames(7, stanceFrame)), 5000);
    add("spin_ani.cmp", stackFrames(frames(4, spinFrame)), 5000);
    Canvas back(InfoBoxW, InfoBoxH, GC_VALUE_BG);
    frameRect(back, 0, 0, InfoBoxW, InfoBoxH, GC_BLACK);
    // This inner frame and the line below use fixed numbers, so they need adjusting by hand if
    // InfoBoxW or InfoBoxH changes.
    frameRect(back, 1, 1, 66, 63, GC_PANEL_DARK);
    fillRect(back, 4, 40, 60, 1, GC_PANEL_LIGHT);
    add("infoback.cmp", back, 5000);
    add("swing.cmp", swingMeter(), 5000);
    // Seven frames, because scaleFrame has room for seven bars.
    add("putscale.cmp", stackFrames(frames(7, scaleFrame)), 5000);
    add("putinfo.cmp", infoPanel(true), 5000);
    add("putarr2.cmp", compass(), 5000);
    Canvas exSpin = panel(152, 100, gameText(PIC_SPIN));
    ball(exSpin, 50, 58, 30);
    well(exSpin, 100, 22, 12, 62, GC_BLACK);
    smallButton(exSpin, 118, 22, 28, 20, "-"), smallButton(exSpin, 118, 64, 28, 20, "+");
    smallButton(exSpin, 8, 22, 24, 16, "ST", GC_AMBER);
    add("ex_spin.cmp", exSpin, 4300);
    // The last of these four frames is the same drawing as pow_icon.cmp.
    add("pow_ani.cmp", stackFrames(frames(4, powerFrame)), 3400);
    add("putting.cmp", puttingMeter(), 1400);
    // The fly-over window's border: a frame round the film.
    Canvas border = plate(FlybyBorderW, FlybyBorderH, GC_PANEL, false);
    // Clears the film area to colour 0, so only the border itself holds picture. The black frame
    // comes afterwards and has a fixed size, which must be kept in step with the border constants.
    fillRect(border, FlybyFilmInset, FlybyFilmInset, FlybyFrameW, FlybyFrameH, 0);
    frameRect(border, 2, 2, 230, 146, GC_BLACK);
    add("flybor.cmp", border);
}
