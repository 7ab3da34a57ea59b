// Menu backdrops drawn from the screens' own area tables, and the full-screen pictures.
#include "game/results/results_areas.h"
#include "game/ui/menu_areas.h"
#include "tools/discbuild/font_glyphs.h"
#include "tools/discbuild/ui_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Draws the menu backdrops and the full-screen pictures and appends them to the caller's list. For
// a menu, drawBackdrop measures the screen's area table, lays a panel around the areas, then draws
// the areas and at last their captions; addScreen stores the result with its palette. The full
// pictures instead start from the course scene of titlePicture and put a paper panel with text on
// it. Positions come from the same tables the screens use, so moving an area there moves its
// drawing too.
static const std::string Menus = "\\golf\\data\\menus\\";

// Areas this low are left out of the main panel's size and can get a plate of their own in
// drawBackdrop.
static bool isBottomBar(const MenuArea& a) {
    return a.y >= 340;
}
// Compares only the start of the name, so numbered variants of a leaderboard backdrop count too.
static bool isLeaderboard(const MenuScreen& s) {
    return !std::strncmp(s.backdrop, "leader", 6) || !std::strncmp(s.backdrop, "1lead", 5);
}

static void arrow(Canvas& c, const MenuArea& a, int look) {
    // The arrow fits the shorter side with a margin of 4: an area of 24 by 20 gives r = 20 / 2 - 4
    // = 6. In each case below, point 0 is the tip and points 1 and 2 form the base.
    int cx = a.x + a.width / 2, cy = a.y + a.height / 2, r = std::min(a.width, a.height) / 2 - 4;
    int x0, y0, x1, y1, x2, y2;
    switch (look) {
    case LOOK_ARROW_UP:
        x0 = cx, y0 = cy - r, x1 = cx - r, y1 = cy + r - 1, x2 = cx + r, y2 = y1;
        break;
    case LOOK_ARROW_DOWN:
        x0 = cx, y0 = cy + r, x1 = cx - r, y1 = cy - r + 1, x2 = cx + r, y2 = y1;
        break;
    case LOOK_ARROW_LEFT:
        x0 = cx - r, y0 = cy, x1 = cx + r - 1, y1 = cy - r, x2 = x1, y2 = cy + r;
        break;
    default:
        x0 = cx + r, y0 = cy, x1 = cx - r + 1, y1 = cy - r, x2 = x1, y2 = cy + r;
        break;
    }
    fillTriangle(c, x0, y0, x1, y1, x2, y2, FontOutline);
    // The body colour goes over the outline with the tip moved one pixel towards point 1. For the
    // up arrow (cx, cy - r) becomes (cx - 1, cy - r + 1), so the outermost tip keeps the outline
    // colour.
    fillTriangle(c,
                 x0 + (x0 < x1   ? 1
                       : x0 > x1 ? -1
                                 : 0),
                 y0 + (y0 < y1   ? 1
                       : y0 > y1 ? -1
                                 : 0),
                 x1, y1, x2, y2, FontBody);
}

static void drawArea(Canvas& c, const MenuArea& a, const AreaLabel& l) {
    switch (l.look) {
    case LOOK_NONE:
        return;
    case LOOK_BUTTON:
        bevelBox(c, a.x, a.y, a.width, a.height, ColourButtonFace, true);
        break;
    case LOOK_TOGGLE:
        bevelBox(c, a.x, a.y, a.width, a.height, ColourToggleFace, true);
        break;
    case LOOK_SLOT:
        bevelBox(c, a.x, a.y, a.width, a.height, ColourSlot, true);
        break;
    case LOOK_FIELD:
    case LOOK_TRACK:
        bevelBox(c, a.x, a.y, a.width, a.height, l.background, false);
        break;
    case LOOK_FLAG:
        bevelBox(c, a.x, a.y, a.width, a.height, FL_BLACK, false);
        break;
    case LOOK_LABEL:
        bevelBox(c, a.x, a.y, a.width, a.height, l.background, false);
        break;
    // Every look not listed above gets a button face with an arrow, and arrow draws those it
    // doesn't know pointing right. A new look therefore needs its own case here.
    default:
        bevelBox(c, a.x, a.y, a.width, a.height, ColourButtonFace, true);
        arrow(c, a, l.look);
        break;
    }
    if (l.text) drawCentredLabel(c, a.x, a.y, a.width, a.height, gameText(l.text));
}

static void drawCaption(Canvas& c, const MenuArea& a, const AreaLabel& l) {
    if (!l.caption || l.look == LOOK_NONE) return;
    const char* caption = gameText(l.caption);
    TextFont f = a.height >= 20 ? FONT_LARGE : FONT_SMALL;
    if (l.captionPlace == CAPTION_ABOVE) {
        // A caption may be wider than a narrow area: up to 120 pixels it keeps the large font.
        // Over an area 60 wide, a caption of 100 is centred and starts 20 pixels left of the area.
        f = textWidth(caption, FONT_LARGE) <= std::max<int>(a.width, 120) ? FONT_LARGE : FONT_SMALL;
        int w = textWidth(caption, f);
        int x = a.width >= w ? a.x : a.x + a.width / 2 - w / 2;
        drawLabel(c, std::max(2, x), a.y - (f == FONT_LARGE ? 16 : 11), caption, f);
    } else {
        int w = textWidth(caption, f);
        int y = f == FONT_LARGE ? a.y + (a.height - 16) / 2 + 1 : a.y + (a.height - 8) / 2;
        // The caption ends 6 pixels before the area. drawBackdrop reserves its width plus 8 and
        // repeats the font choice by height, so change both places together.
        drawLabel(c, a.x - 6 - w, y, caption, f);
    }
}

// A raised panel in the menu colours.
static void menuPanel(Canvas& c, int x, int y, int w, int h) {
    // The order matters: the light edges come first, the dark ones cover them where they meet, and
    // the frame goes last around the outside.
    fillRect(c, x, y, w, h, MC_PANEL);
    fillRect(c, x + 3, y + 3, w - 6, h - 6, MC_PANEL - 1);
    fillRect(c, x + 1, y + 1, w - 2, 2, MC_PANEL_EDGE);
    fillRect(c, x + 1, y + 1, 2, h - 2, MC_PANEL_EDGE);
    fillRect(c, x + 1, y + h - 3, w - 2, 2, MC_PANEL_DARK);
    fillRect(c, x + w - 3, y + 1, 2, h - 2, MC_PANEL_DARK);
    frameRect(c, x, y, w, h, 12);
}

static void headingPlate(Canvas& c, int cx, int y, const char* title) {
    int w = textWidth(title, FONT_LARGE) + 40, x = cx - w / 2;
    fillRect(c, x, y, w, 26, MC_GOLD);
    fillRect(c, x + 2, y + 2, w - 4, 2, MC_GOLD_LIGHT);
    fillRect(c, x + 2, y + 22, w - 4, 2, MC_GOLD_DARK);
    frameRect(c, x, y, w, 26, 12);
    drawLabel(c, x + 20, y + 6, title, FONT_LARGE);
}

Canvas drawBackdrop(const MenuScreen& s) {
    Canvas c(640, 400);
    // The box starts inside out, so the first area that counts sets all four sides. If none does,
    // any stays false and no main panel is drawn.
    int x0 = 640, y0 = 400, x1 = 0, y1 = 0;
    bool any = false;
    for (int i = 0; i < s.count; i++) {
        const MenuArea& a = s.areas[i];
        // A width of 0 marks an entry that is not drawn.
        if (!a.width || s.labels[i].look == LOOK_NONE || isBottomBar(a)) continue;
        int top = a.y - (s.labels[i].caption && s.labels[i].captionPlace == CAPTION_ABOVE ? 18 : 0);
        int left = a.x;
        if (s.labels[i].caption && s.labels[i].captionPlace == CAPTION_LEFT) {
            TextFont f = a.height >= 20 ? FONT_LARGE : FONT_SMALL;
            left -= textWidth(gameText(s.labels[i].caption), f) + 8;
        }
        x0 = std::min(x0, left), y0 = std::min(y0, top);
        x1 = std::max(x1, a.x + a.width), y1 = std::max(y1, a.y + a.height);
        // The table holds just the first row of the list. The nine rows added below reach down to
        // 88 + 180 + 16 = 284.
        if (isLeaderboard(s) && a.y == 88) y1 = std::max(y1, 88 + 20 * 9 + 16);
        any = true;
    }
    bool help = !std::strncmp(s.backdrop, "help", 4);
    // Help pages use a fixed box instead of the measured one, and get a panel even without areas.
    if (help) x0 = 40, y0 = 52, x1 = 600, y1 = 340, any = true;
    if (!std::strcmp(s.backdrop, "menu06.cmp")) y1 = std::max(y1, 300);
    if (any) {
        // At least 44 pixels stay free at the top: the heading plate then starts at 44 - 32 = 12,
        // is 26 high and ends above the panel.
        x0 = std::max(8, x0 - 18), y0 = std::max(44, y0 - 16);
        x1 = std::min(632, x1 + 18), y1 = std::min(help ? 392 : 396, y1 + 14);
        menuPanel(c, x0, y0, x1 - x0, y1 - y0);
        if (s.title) headingPlate(c, (x0 + x1) / 2, std::max(6, y0 - 32), gameText(s.title));
    }
    if (help) {
        fillRect(c, 46, 58, 548, 2, MC_GOLD);
        fillRect(c, 46, 82, 548, 1, MC_GOLD_DARK);
    }
    if (!std::strcmp(s.backdrop, "menu06.cmp")) {
        bevelBox(c, 268, 280, 166, 15, MC_SLIDER, false);
        const char* firm = gameText(PIC_SCALE_FIRM);
        const char* strong = gameText(PIC_SCALE_STRONG);
        drawLabel(c, 268, 264, gameText(PIC_SCALE_SOFT), FONT_SMALL);
        drawLabel(c, 434 - textWidth(firm, FONT_SMALL), 264, firm, FONT_SMALL);
        drawLabel(c, 268, 144, gameText(PIC_SCALE_NONE), FONT_SMALL);
        drawLabel(c, 434 - textWidth(strong, FONT_SMALL), 144, strong, FONT_SMALL);
    }
    // Bottom-bar buttons stand on plates of their own.
    for (int i = 0; i < s.count; i++) {
        const MenuArea& a = s.areas[i];
        // Without a main panel y1 is still 0, so every such button gets a plate. The plate's
        // height is cut at the bottom of the picture: a button at y 376 with height 24 gets 28
        // instead of 32.
        if (a.width && isBottomBar(a) && s.labels[i].look != LOOK_NONE && a.y + a.height > y1)
            menuPanel(c, a.x - 4, a.y - 4, a.width + 8, std::min(400 - (a.y - 4), a.height + 8));
    }
    for (int i = 0; i < s.count; i++) {
        const MenuArea& a = s.areas[i];
        if (!a.width) continue;
        drawArea(c, a, s.labels[i]);
        if (isLeaderboard(s) && a.y == 88 && s.labels[i].look == LOOK_FIELD)
            for (int r = 1; r < 10; r++) {
                MenuArea row = {a.x, int16_t(a.y + 20 * r), a.width, a.height};
                bool touches = false; // rows stop short of the list's arrows
                for (int k = 0; k < s.count; k++) {
                    const MenuArea& o = s.areas[k];
                    // Shared edges count as touching. The loop also meets the row's own source
                    // area, so a field 20 or more high would suppress the first added row.
                    touches |= o.width && o.x <= row.x + row.width && row.x <= o.x + o.width &&
                               o.y <= row.y + row.height && row.y <= o.y + o.height;
                }
                if (!touches)
                    bevelBox(c, row.x, row.y, row.width, row.height, s.labels[i].background, false);
            }
    }
    // Captions lie outside their areas, so they wait until all boxes are drawn and cannot be
    // covered by a neighbour.
    for (int i = 0; i < s.count; i++)
        if (s.areas[i].width) drawCaption(c, s.areas[i], s.labels[i]);
    return c;
}

static void addScreen(UiFiles& out, const MenuScreen& s) {
    if (!std::strcmp(s.backdrop, "quit.cmp")) return; // a picture of its own
    for (const UiFile& f : out)
        if (f.path == Menus + s.backdrop) return; // backdrops shared by several tables
    UiFile f = picture(Menus + s.backdrop, drawBackdrop(s), 20000);
    f.menu = true;
    // Palette names not tested below, such as menu.pal and menu11.pal, keep tint 0.
    int tint = 0;
    if (!std::strcmp(s.palette, "menu06.pal") || !std::strcmp(s.palette, "leader.pal")) tint = 1;
    if (!std::strcmp(s.palette, "menu10.pal")) tint = 2;
    if (!std::strcmp(s.palette, "choosepc.pal")) tint = 3;
    f.palette = menuPalette(tint);
    out.push_back(std::move(f));
}

void addMenuBackdrops(UiFiles& out) {
    // The menu tables go first, so a backdrop shared with a results screen is drawn from the
    // menu's table.
    for (int i = 0; i < MenuScreenCount; i++) addScreen(out, *MenuScreens[i]);
    for (int i = 0; i < ResultsMenuScreenCount; i++) addScreen(out, *ResultsMenuScreens[i]);
}

static void bigCentred(Canvas& c, int y, const char* text, int scale, int ramp, int rim) {
    drawBigText(c, 320 - bigTextWidth(text, scale) / 2, y, text, scale, ramp, rim);
}

// The course scene behind every menu (colours 64..255 of palette1.pal).
Canvas titlePicture() {
    Canvas c(640, 400);
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 640; x++) {
            uint8_t v;
            // Both ridges are sums of waves: hill stays within 190 ± 27 and far within 170 ± 20.
            // Where far lies lower than hill the nearer ridge has no band, as the sky test comes
            // first.
            double hill = 190 + 18 * std::sin(x * 0.011) + 9 * std::sin(x * 0.031 + 1);
            double far = 170 + 14 * std::sin(x * 0.007 + 2) + 6 * std::sin(x * 0.05);
            if (y < far) {
                // The sky runs down from colour 64: row 95 gives 95 * 31 / 190 = 15, so colour 79.
                v = uint8_t(64 + std::min(31, y * 31 / 190));
                double cl = std::sin(x * 0.02 + y * 0.05) + std::sin(x * 0.013 - y * 0.09);
                if (y > 30 && y < 120 && cl > 1.3)
                    v = uint8_t(224 + std::min(15, int((cl - 1.3) * 20)));
            } else if (y < hill) {
                v = uint8_t(96 + std::min(15, int((y - far) / 2)));
            } else {
                double d = (y - hill) / (400 - hill); // 0 far .. 1 near
                int shade = int(d * 24);
                // The mowing stripes widen from 20 to nearly 100 pixels towards the viewer. Adding
                // 100 keeps the quotient positive; otherwise rounding towards zero would make the
                // middle stripe twice as wide.
                bool stripe = int((x - 320) / (20 + d * 80) + 100) % 2 == 0;
                v = uint8_t(112 + std::min(31, shade + (stripe ? 6 : 0)));
            }
            c.set(x, y, v);
        }
    // Trees along the hills, a lake and a bunker, the green with its flag.
    for (int t = 0; t < 14; t++) {
        int tx = 20 + t * 47 + (t * 37) % 23, ty = int(190 + 18 * std::sin(tx * 0.011)) + 6;
        // Leaves a gap in the trees for the green and the flag.
        if (tx > 250 && tx < 390) continue;
        int h = 30 + (t * 13) % 20;
        fillRect(c, tx - 1, ty - 6, 3, 10, 210);
        for (int k = 0; k < h; k++) {
            // The crown narrows upwards: with h = 30, half is 12 at the bottom and 2 at the top.
            int half = (h - k) / 3 + 2;
            fillRect(c, tx - half, ty - 6 - k, 2 * half + 1, 1, uint8_t(144 + (k * 12) / h));
        }
    }
    fillEllipse(c, 120, 330, 110, 26, 182);
    fillEllipse(c, 120, 326, 100, 20, 186);
    fillEllipse(c, 500, 300, 60, 14, 170);
    fillEllipse(c, 330, 240, 90, 16, 140);
    fillRect(c, 340, 170, 2, 70, 239);
    fillTriangle(c, 342, 170, 342, 184, 364, 177, 246);
    fillEllipse(c, 341, 240, 4, 2, 255);
    bigCentred(c, 14, "ORVALLE", 4, 192, 208);
    return c;
}

static std::vector<uint8_t> paletteTail(const Palette& p) {
    // A colour takes three bytes, so 192 bytes skip the first 64 colours.
    return std::vector<uint8_t>(p.begin() + 192, p.end());
}

static UiFile fullPicture(const std::string& path, Canvas image, const Palette& pal) {
    UiFile f = picture(path, std::move(image));
    f.palette = pal;
    f.menu = true;
    return f;
}

static void paperPanel(Canvas& c, int x, int y, int w, int h) {
    fillRect(c, x, y, w, h, 212);
    fillRect(c, x + 4, y + 4, w - 8, h - 8, 209);
    frameRect(c, x, y, w, h, 255);
}

// A large heading, then lines of text (TEXT_NONE: an empty line).
static void creditLines(Canvas& c, int y, const char* heading, const std::vector<TextId>& lines) {
    bigCentred(c, y, heading, 2, 192, 208);
    // The first line stands 40 below the heading, the next ones 20 apart. Seven lines from y 112
    // run from 152 to 272; check this against the paper panel's height when adding lines.
    y += 40;
    for (TextId id : lines) {
        const char* l = gameText(id);
        int w = textWidth(l, FONT_LARGE);
        drawLabel(c, 320 - w / 2, y, l, FONT_LARGE);
        y += 20;
    }
}

void addFullPictures(UiFiles& out) {
    const std::string gfx = "\\golf\\data\\graphics\\";
    Palette tp = titlePalette();
    out.push_back(fullPicture(Menus + "title.cmp", titlePicture(), tp));

    Canvas splash = titlePicture();
    paperPanel(splash, 150, 120, 340, 120);
    creditLines(splash, 136, gameText(PIC_SPLASH_TITLE), {PIC_SPLASH_HOLES, PIC_SPLASH_DISCS});
    out.push_back(fullPicture(gfx + "splash.cmp", splash, tp));

    struct Credit {
        const char* file;
        TextId heading;
        std::vector<TextId> lines;
    } credits[] = {
        {"vex_crdt.cmp",
         PIC_CREDIT_DEVELOPMENT,
         {PIC_CREDIT_TEAM, PIC_CREDIT_LANGUAGE, TEXT_NONE, PIC_CREDIT_TOOLS, PIC_CREDIT_COMPILERS,
          PIC_CREDIT_TEST_TOOLS, PIC_CREDIT_LIBRARIES}},
        {"kor_crdt.cmp",
         PIC_CREDIT_PUBLISHER,
         {PIC_CREDIT_PUBLISHER_NAME, TEXT_NONE, PIC_CREDIT_ART_1, PIC_CREDIT_ART_2,
          PIC_CREDIT_ART_3}},
        {"msc_crdt.cmp",
         PIC_CREDIT_MUSIC,
         {PIC_CREDIT_SOUNDS, PIC_CREDIT_SOUNDS_BY, TEXT_NONE, PIC_CREDIT_THANKS}},
    };
    for (auto& cr : credits) {
        Canvas pic = titlePicture();
        paperPanel(pic, 110, 96, 420, 250);
        creditLines(pic, 112, gameText(cr.heading), cr.lines);
        out.push_back(fullPicture(gfx + cr.file, pic, tp));
    }
    for (int disc = 1; disc <= 2; disc++) {
        Canvas pic = titlePicture();
        paperPanel(pic, 130, 130, 380, 150);
        char line[40];
        // The game text itself is the format string, so in each language it must hold exactly one
        // conversion for an int. Longer results are cut at 39 characters.
        std::snprintf(line, sizeof line, gameText(PIC_DISC_PLEASE), disc);
        creditLines(pic, 146, line, {PIC_DISC_INTO_DRIVE, PIC_DISC_CLOSE});
        fillRect(pic, 0, 380, 640, 20, 0);
        char name[32];
        std::snprintf(name, sizeof name, "chcd%02d.cmp", disc);
        out.push_back(fullPicture(gfx + name, pic, tp));
    }
    // Quit and the cup winner: a picture followed by its colours 64..255.
    Canvas quit = titlePicture();
    // addScreen passes over quit.cmp, so its buttons are drawn here and laid over the course scene
    // before the paper panel.
    Canvas qb = drawBackdrop(QuitScreen);
    blit(quit, qb, 0, 0);
    paperPanel(quit, 170, 150, 300, 90);
    creditLines(quit, 166, gameText(PIC_QUIT_TITLE), {PIC_QUIT_QUESTION});
    UiFile qf = fullPicture(Menus + "quit.cmp", quit, tp);
    qf.tail = paletteTail(tp);
    out.push_back(qf);
    Canvas cup = titlePicture();
    paperPanel(cup, 120, 110, 400, 200);
    creditLines(cup, 126, gameText(PIC_CUP_TITLE), {PIC_CUP_WINNER, PIC_CUP_CONGRATULATIONS});
    UiFile cf = fullPicture(Menus + "pccup.cmp", cup, tp);
    cf.tail = paletteTail(tp);
    out.push_back(cf);

    // Hole titles, drawn over a course backdrop with menu11.pal.
    static const int Par[18] = {4, 5, 3, 4, 5, 4, 4, 3, 4, 5, 3, 4, 5, 3, 4, 4, 4, 4};
    // Number 19 is the driving range. It takes the branch without a par, which keeps the index
    // into Par within 0 to 17.
    for (int hole = 1; hole <= 19; hole++) {
        Canvas pic(640, 400);
        char a[32], b[32];
        if (hole == 19)
            std::snprintf(a, sizeof a, "%s", gameText(PIC_HOLE_RANGE)),
                std::snprintf(b, sizeof b, "%s", gameText(PIC_HOLE_RANGE_TEE));
        else
            std::snprintf(a, sizeof a, gameText(PIC_HOLE_TITLE), hole),
                std::snprintf(b, sizeof b, gameText(PIC_HOLE_PAR), Par[hole - 1]);
        // The title is shown at double size, hence twice its width. A title 80 wide gives max(160,
        // 200) + 60 = 260.
        int w = std::max(textWidth(a, FONT_LARGE) * 2, 200) + 60;
        fillRect(pic, 320 - w / 2, 24, w, 96, MC_GOLD);
        fillRect(pic, 320 - w / 2 + 3, 27, w - 6, 3, MC_GOLD_LIGHT);
        fillRect(pic, 320 - w / 2 + 3, 114, w - 6, 3, MC_GOLD_DARK);
        frameRect(pic, 320 - w / 2, 24, w, 96, 12);
        // The title is first drawn at normal size on a spare canvas, then every pixel that is not
        // 0 becomes a 2 by 2 block. Pixels of colour 0 are skipped, so the gold plate shows
        // between the letters.
        Canvas line(640, 32);
        int lw = textWidth(a, FONT_LARGE);
        drawLabel(line, 0, 0, a, FONT_LARGE);
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < lw + 2; x++)
                if (uint8_t v = line.at(x, y)) fillRect(pic, 320 - lw + 2 * x, 34 + 2 * y, 2, 2, v);
        int bw = textWidth(b, FONT_LARGE);
        drawLabel(pic, 320 - bw / 2, 90, b, FONT_LARGE);
        char name[32];
        std::snprintf(name, sizeof name, "hole%02d.cmp", hole);
        UiFile f = picture(Menus + name, pic, 20000);
        f.palette = menuPalette(0);
        f.menu = true;
        out.push_back(f);
    }
}
