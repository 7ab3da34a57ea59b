// The interface files on a built disc, checked against the game's own tables.
#include "game/base/edition.h"
#include "game/graphics/cmp.h"
#include "game/graphics/font_tables.h"
#include "game/results/results_areas.h"
#include "game/startup/resource_table.h"
#include "game/ui/menu_areas.h"
#include "tools/discbuild/font_glyphs.h"
#include "tools/discbuild/gamefolder_step.h"
#include "tools/discbuild/steps.h"
#include "tools/discbuild/ui_canvas.h"
#include "tools/discbuild/ui_output.h"
#include "update/readme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

// One build for the whole program, made on first use.
static const BuildContext& builtDiscs() {
    // The lambda runs on the first call, and later calls return the same context, so one interface
    // build serves the whole program. It returns a value, so it can use EXPECT but not ASSERT, and
    // a failed build is reported in whichever test happens to ask first.
    static BuildContext ctx = [] {
        BuildContext c;
        // The process id in the folder name keeps two runs at the same time from writing into each
        // other's discs.
        c.out =
            (fs::temp_directory_path() / ("discbuild_ui_" + std::to_string(::getpid()))).string();
        fs::create_directories(c.disc1());
        fs::create_directories(c.disc2());
        EXPECT_EQ(buildInterfaceData(c), 0);
        return c;
    }();
    return ctx;
}

// The path is taken by value because its backslashes are turned round in place. DOS paths here
// start with a backslash, so no separator is added: "\golf\data\menus\golf.hlp" becomes root +
// "/golf/data/menus/golf.hlp". A missing file gives an empty vector, not an error, so callers
// check for that first.
static std::vector<uint8_t> readHost(const std::string& root, std::string dosPath) {
    std::replace(dosPath.begin(), dosPath.end(), '\\', '/');
    std::ifstream in(root + dosPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Decodes a stream as the game's loaders do; returns the decoded bytes (empty on failure).
static std::vector<uint8_t> decode(const std::vector<uint8_t>& file, size_t room = 400000) {
    // The default room of 400,000 lies well above the largest picture expected here, 256,576
    // bytes, so a picture that decodes too large shows up as a wrong size. The buffer is cut to
    // the bytes written, and a failed decode therefore counts as size 0 in the comparisons.
    std::vector<uint8_t> out(room);
    CmpResult r = cmpDecode(out.data(), out.size(), file.data(), file.size(), out.size());
    if (r.status != CMP_OK) return {};
    out.resize(r.written);
    return out;
}

// Reads the first disc only; the start-up test below compares the second disc with it for the
// files in the resource table.
static std::vector<uint8_t> discFile(const std::string& dosPath) {
    return readHost(builtDiscs().disc1(), dosPath);
}

TEST(DiscbuildUi, EveryStartUpFileIsOnBothDiscsAtItsReadersSize) {
    for (int i = 0; i < ResourceCount; i++) {
        const ResourceEntry& e = ResourceTable[i];
        std::string path = e.path;
        if (path.find("\\sounds\\") != std::string::npos) continue; // the sound step's
        SCOPED_TRACE(path);
        std::vector<uint8_t> f1 = readHost(builtDiscs().disc1(), path);
        // Must come before the comparison: two missing files would both read as empty and compare
        // equal.
        ASSERT_FALSE(f1.empty());
        EXPECT_EQ(f1, readHost(builtDiscs().disc2(), path));
        switch (e.kind) {
        case RES_CMP:
            // The table holds the decoded size for this kind, and it has to match exactly, not
            // just fit.
            EXPECT_EQ(decode(f1).size(), e.size);
            break;
        case RES_RAW:
            EXPECT_LE(f1.size(), e.size); // read whole into its fixed buffer
            // The length test guards the subtraction, which would wrap round for a shorter path
            // and make substr throw. Such a picture stays packed in its buffer, so the table's
            // size bounds the packed file, and all that is asked of the decode is that it
            // succeeds.
            if (path.size() > 4 && path.substr(path.size() - 4) == ".cmp") {
                EXPECT_FALSE(decode(f1, 100000).empty());
            }
            break;
        case RES_PALETTE:
            // 256 colours of three bytes each.
            EXPECT_EQ(f1.size(), 768u);
            break;
        }
    }
}

TEST(DiscbuildUi, PicturesReadElsewhereDecodeToTheirSizes) {
    struct Case {
        const char* path;
        // The size after decoding for a .cmp path, and the plain file size for the others. A full
        // 640 x 400 screen is 256,000 bytes.
        size_t bytes;
    } cases[] = {
        {"\\golf\\data\\graphics\\smfont.cmp", size_t(SmallFontImageWidth) * 8},
        {"\\golf\\data\\graphics\\flybor.cmp", 234 * 150},
        {"\\golf\\data\\graphics\\mul.cmp", 300 * 64},
        {"\\golf\\data\\graphics\\mapvrough.cmp", 36 * 120},
        {"\\golf\\data\\graphics\\mapbunk3.cmp", 36 * 120},
        {"\\golf\\data\\graphics\\maplside.cmp", 36 * 120},
        {"\\golf\\data\\menus\\title.cmp", 256000},
        {"\\golf\\data\\graphics\\splash.cmp", 256000},
        {"\\golf\\data\\graphics\\msc_crdt.cmp", 256000},
        {"\\golf\\data\\graphics\\chcd02.cmp", 256000},
        {"\\golf\\data\\menus\\quit.cmp", 256576},
        {"\\golf\\data\\menus\\pccup.cmp", 256576},
        {"\\golf\\data\\menus\\hole19.cmp", 256000},
        {"\\golf\\data\\graphics\\accents.bin", 6656},
        {"\\golf\\data\\menus\\flags.bpp", 69 * 2304},
        {"\\golf\\data\\palettes\\chcd.pal", 768},
        {"\\golf\\data\\menus\\menu11.pal", 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<uint8_t> f = discFile(c.path);
        ASSERT_FALSE(f.empty());
        std::string p = c.path;
        // Each path in the table ends in a dot and three letters, so the last four characters are
        // the whole extension.
        bool cmp = p.substr(p.size() - 4) == ".cmp";
        EXPECT_EQ(cmp ? decode(f).size() : f.size(), c.bytes);
        // Of the cases above this matches hole19.cmp alone. The limit is on the packed file, not
        // on the picture it decodes to.
        if (p.find("\\menus\\hole") != std::string::npos) {
            EXPECT_LE(f.size(), 20000u);
        }
    }
}

// Joins the two screen tables into one list of pointers to their own entries, so nothing is copied
// and an index into a screen's areas and labels stays the same.
static std::vector<const MenuScreen*> allScreens() {
    std::vector<const MenuScreen*> v(MenuScreens, MenuScreens + MenuScreenCount);
    v.insert(v.end(), ResultsMenuScreens, ResultsMenuScreens + ResultsMenuScreenCount);
    return v;
}

// The right and bottom edges are exclusive: an area at x = 10 with width 5 holds x = 10 to 14. An
// area of zero width holds no point at all.
static bool inside(const MenuArea& a, int x, int y) {
    return a.width && x >= a.x && y >= a.y && x < a.x + a.width && y < a.y + a.height;
}

// Every hot area has a button outline (the rim colour 12) exactly on its edge, and none just
// outside it, on the backdrop the screen shows.
TEST(DiscbuildUi, ButtonsLieExactlyOverTheHotAreas) {
    for (const MenuScreen* s : allScreens()) {
        SCOPED_TRACE(s->backdrop);
        std::vector<uint8_t> file = discFile(std::string("\\golf\\data\\menus\\") + s->backdrop);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(discFile(std::string("\\golf\\data\\menus\\") + s->palette).size(), 768u);
        std::vector<uint8_t> pic = decode(file);
        // The quit picture decodes to 576 bytes more than a full screen. The pixel checks below
        // stay within the first 640 x 400 either way.
        bool quit = !std::strcmp(s->backdrop, "quit.cmp");
        // An ASSERT, because the loops below index the picture directly and a short or failed
        // decode would be read past its end.
        ASSERT_EQ(pic.size(), quit ? 256576u : 256000u);
        if (!quit) {
            EXPECT_LE(file.size(), 20000u); // drawCmpToScreen reads 20,000 bytes
        }
        for (int i = 0; i < s->count; i++) {
            const MenuArea& a = s->areas[i];
            // Areas without width and labels without a look are left out, as no outline is
            // expected for them.
            if (!a.width || s->labels[i].look == LOOK_NONE) continue;
            SCOPED_TRACE(i);
            // Tells whether a pixel belongs to another drawn area of the same screen. Neighbouring
            // buttons may touch, and their rims are colour 12 too, so without this a neighbour's
            // rim would be counted as a stray one outside this area.
            auto other = [&](int x, int y) {
                for (int k = 0; k < s->count; k++)
                    if (k != i && s->labels[k].look != LOOK_NONE && inside(s->areas[k], x, y))
                        return true;
                return false;
            };
            // The scan covers the area and a band one pixel wide around it. For an area of 20 x 10
            // in open space that is 22 x 12 = 264 pixels: 56 on the edge are checked, 60 lie just
            // outside, and the 4 corners and 144 inner pixels are skipped.
            int checked = 0, rim = 0, outside = 0, outsideRim = 0;
            for (int x = a.x - 1; x <= a.x + a.width; x++)
                for (int y = a.y - 1; y <= a.y + a.height; y++) {
                    bool edge =
                        x == a.x || y == a.y || x == a.x + a.width - 1 || y == a.y + a.height - 1;
                    bool out = x < a.x || y < a.y || x >= a.x + a.width || y >= a.y + a.height;
                    bool corner =
                        (x < a.x || x >= a.x + a.width) && (y < a.y || y >= a.y + a.height);
                    // Skips the inside, the diagonal corners, pixels of other areas and anything
                    // off the screen. The bounds have to be settled before the picture is indexed,
                    // since an area at the screen's border makes the scan start at -1.
                    if ((!edge && !out) || corner || other(x, y) || x < 0 || y < 0 || x >= 640 ||
                        y >= 400)
                        continue;
                    uint8_t p = pic[size_t(y) * 640 + x];
                    if (out)
                        outside++, outsideRim += p == 12;
                    else
                        checked++, rim += p == 12;
                }
            // Without this an area wholly covered by others would pass the next check with 0 equal
            // to 0.
            EXPECT_GT(checked, 0);
            EXPECT_EQ(rim, checked);
            EXPECT_EQ(outsideRim, 0) << "of " << outside;
            // Pressed and toggled looks have colours to swap inside the area.
            uint8_t face = pic[size_t(a.y + 3) * 640 + a.x + 3];
            // The colour is sampled three pixels in from the top left corner, past the rim. Other
            // looks are not held to these colours.
            if (s->labels[i].look == LOOK_BUTTON) {
                EXPECT_TRUE(face == 41 || (face >= 8 && face <= 12));
            }
        }
    }
}

// Finds the rightmost column with ink in a cell and returns it plus one, so ink up to column 6
// gives 7 and a blank cell gives 0. Gaps within the glyph and blank columns on its left do not
// change the result. The pitch is the width of the whole image, not of the cell.
static int measuredWidth(const std::vector<uint8_t>& img, int pitch, int x0, int y0, int w, int h) {
    int width = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (img[size_t(y0 + y) * pitch + x0 + x]) width = std::max(width, x + 1);
    return width;
}

TEST(DiscbuildUi, GlyphWidthsMeasuredFromTheFontsEqualTheTables) {
    std::vector<uint8_t> large = decode(discFile("\\golf\\data\\graphics\\font.cmp"));
    ASSERT_EQ(large.size(), 640u * 32);
    for (int cell = 0; cell < 70; cell++) {
        // The large font lies in two rows of forty cells, 16 pixels each way. Cell 39 is at x =
        // 624, y = 0, and cell 45 is at x = 80, y = 16.
        int x = cell < 40 ? 16 * cell : 16 * (cell - 40), y = cell < 40 ? 0 : 16;
        EXPECT_EQ(measuredWidth(large, 640, x, y, 16, 16), LargeFontWidths[cell])
            << "cell " << cell;
    }
    EXPECT_EQ(measuredWidth(large, 640, 16 * 30, 16, 16, 16), 0); // the space, cell 70
    std::vector<uint8_t> small = decode(discFile("\\golf\\data\\graphics\\smfont.cmp"));
    ASSERT_EQ(small.size(), size_t(SmallFontImageWidth) * 8);
    // The small font is a single row of cells 8 pixels wide, so the cell number alone gives the
    // position.
    for (int cell = 0; cell < SmallFontCells; cell++) {
        if (cell == 26) continue; // the space
        EXPECT_EQ(measuredWidth(small, SmallFontImageWidth, 8 * cell, 0, 8, 8),
                  SmallFontWidths[cell])
            << "cell " << cell;
    }
    std::vector<uint8_t> acc = discFile("\\golf\\data\\graphics\\accents.bin");
    // This file is stored unpacked, as glyphs of 16 x 16 bytes one below the other: 6,656 / 256
    // gives 26 of them. That is why the pitch is 16 and only y moves.
    ASSERT_EQ(acc.size(), 6656u);
    for (int k = 0; k < AccentGlyphs; k++)
        EXPECT_EQ(measuredWidth(acc, 16, 0, 16 * k, 16, 16), AccentWidths[k]) << "accent " << k;
    // The small font's digits are at least two pixels wide, so that they read on the boards.
    for (char digit = '0'; digit <= '9'; digit++)
        EXPECT_GE(SmallFontWidths[smallFontCell(uint8_t(digit))], 4) << digit;
    // Only the font's three colours, so text reads the same in every palette.
    for (const auto* img : {&large, &small, &acc})
        for (uint8_t p : *img) ASSERT_TRUE(p == 0 || (p >= 48 && p <= 50));
}

// Headings use the same glyphs as labels: punctuation and umlauts are drawn, not dropped.
TEST(DiscbuildUi, HeadingsDrawEveryCharacterOfTheirText) {
    // The umlauts are given as DOS code page bytes: 94 hex is ö, 81 is ü, 8e is Ä. The string is
    // broken after \x81 because the c that follows is itself a hex digit and would be taken into
    // the escape.
    for (const char* text : {"Aufh\x94ren?", "Gewonnen!",
                             "Gl\x81"
                             "ck",
                             "\x8e"
                             "nderung",
                             "3-2"})
        for (const char* p = text; *p; p++) {
            // Each character is measured as a string of its own, so one that is dropped cannot
            // hide behind the width of its neighbours.
            const char one[2] = {*p, 0};
            EXPECT_GT(bigTextWidth(one, 2), 0) << text << ": " << int(uint8_t(*p));
        }
    EXPECT_GT(bigTextWidth("Aufh\x94ren?", 2), bigTextWidth("Aufhren", 2));
    // The small font writes an umlaut as one glyph of its own.
    EXPECT_EQ(textWidth("L\x84nder", FONT_SMALL), textWidth("LANDER", FONT_SMALL));
    // Writing the umlaut out as two letters would take the room of one more glyph, which this
    // rules out.
    EXPECT_LT(textWidth("L\x84nder", FONT_SMALL), textWidth("LAENDER", FONT_SMALL));
    // Every character of every label, caption and title of both editions has a glyph in the
    // large font.
    for (int language = 0; language < LANGUAGE_COUNT; language++)
        for (const MenuScreen* s : allScreens())
            for (int i = -1; i < s->count; i++)
                for (TextId id : {i < 0 ? s->title : s->labels[i].text,
                                  i < 0 ? TEXT_NONE : s->labels[i].caption})
                    for (const char* p = textIn(language, id); *p; p++) {
                        // The pass with i = -1 takes the screen's title, and the later ones take a
                        // label's text and its caption. The blank is passed over because it has no
                        // glyph to look for.
                        if (*p == ' ') continue;
                        EXPECT_GT(textWidth(std::string(1, *p), FONT_LARGE), 0)
                            << s->backdrop << " \"" << textIn(language, id) << "\"";
                    }
}

// The builder refuses a label wider than its box; every label of both editions fits.
TEST(DiscbuildUi, EveryLabelOfBothEditionsFitsItsBox) {
    for (int language = 0; language < LANGUAGE_COUNT; language++) {
        // The build takes no edition as an argument, so the global has to be set before it runs.
        Language = language;
        UiFiles files;
        EXPECT_EQ(buildUiFiles(files), 0) << "edition " << language;
        EXPECT_EQ(LabelsTooWide, 0) << "edition " << language;
        // A box of 40 pixels is too narrow for this label on purpose: it shows that the counter
        // really counts. The next edition expects 0 again after this 1, so each build has to start
        // the count afresh.
        Canvas c(64, 24);
        drawCentredLabel(c, 0, 0, 40, 24, textIn(language, LABEL_LOAD_A_SAVED_GAME));
        EXPECT_EQ(LabelsTooWide, 1);
    }
    // The setting is shared by the whole program, so it is put back to German for whatever test
    // runs next.
    Language = LANGUAGE_GERMAN;
}

// Shot pictures are drawn over the hole view: 0 transparent, the rest in 32..63 where the
// ball, golfer and probe rules keep them apart from the view (the cup is the view's black).
TEST(DiscbuildUi, ShotPicturesKeepToTheInterfaceColours) {
    // Works on the pictures in memory, before packing, and needs no disc build.
    UiFiles files;
    addShotPictures(files);
    for (const UiFile& f : files) {
        if (f.path.find("display.cmp") != std::string::npos) continue; // a menu picture
        SCOPED_TRACE(f.path);
        // Only the cup may use colour 255 as well. The ASSERT below stops at the first wrong pixel
        // instead of reporting thousands.
        bool cup = f.path.find("hole.cmp") != std::string::npos;
        for (uint8_t p : f.image.pixels)
            ASSERT_TRUE(p == 0 || (p >= 32 && p <= 63) || (cup && p == 255));
    }
}

// Splits at line feeds and drops carriage returns, so both kinds of line end give the same result.
// Empty lines are kept, and a last line without an end still counts: "a\r\n\r\nb" gives "a", ""
// and "b".
static std::vector<std::string> lines(const std::vector<uint8_t>& bytes) {
    std::vector<std::string> out;
    std::string cur;
    for (uint8_t b : bytes) {
        if (b == '\n')
            out.push_back(cur), cur.clear();
        else if (b != '\r')
            cur += char(b);
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// A character passes if either font lookup knows it, where a negative index means no glyph. The
// blank is let through by itself.
static bool drawable(uint8_t c) {
    return c == ' ' || largeFontCell(c) >= 0 || accentIndex(c) >= 0;
}

TEST(DiscbuildUi, EveryHelpTitleHasAUsefulTopic) {
    // Titles are compared over a fixed 58 characters, padded with blanks, so trailing blanks make
    // no difference and longer titles are told apart only by their first 58. The unsigned cast
    // matters: as signed chars the umlauts would be below 32 and turn into blanks.
    auto key = [](const std::string& s) {
        std::string k(58, ' ');
        for (size_t i = 0; i < 58 && i < s.size(); i++) k[i] = uint8_t(s[i]) < 32 ? ' ' : s[i];
        return k;
    };
    // Each edition's file under its own titles: the English one below \en.
    for (int language = 0; language < LANGUAGE_COUNT; language++) {
        SCOPED_TRACE(language == LANGUAGE_ENGLISH ? "English" : "German");
        // Must be set before helpTitles and gameText, which take no edition and have to give the
        // titles in the language of the file just chosen.
        Language = language;
        std::vector<std::string> hlp =
            lines(discFile(std::string(language == LANGUAGE_ENGLISH ? EnglishFolder : "") +
                           "\\golf\\data\\menus\\golf.hlp"));
        int multiPage = 0;
        std::vector<std::string> titles = helpTitles();
        for (TextId extra : {HELP_WARNING_NO_PLAYER, HELP_WARNING_ROSTER_FULL, HELP_NO_SAVED_GAMES,
                             HELP_ORVALLE, HELP_THE_NEW_PLAYER_MENU})
            EXPECT_NE(std::find(titles.begin(), titles.end(), gameText(extra)), titles.end())
                << gameText(extra);
        for (const std::string& title : titles) {
            SCOPED_TRACE(title);
            // A topic starts at a line with @ and its title; if a title occurs twice, the first
            // one is checked.
            auto at = std::find_if(hlp.begin(), hlp.end(), [&](const std::string& l) {
                return !l.empty() && l[0] == '@' && key(l.substr(1)) == key(title);
            });
            // Has to stop here when the title is missing, since the loop below starts one line
            // after the match.
            ASSERT_NE(at, hlp.end());
            int text = 0;
            // The topic's text runs until a line starting with ! or @, or the end of the file.
            // Blank lines count as text; reading character 0 of an empty std::string is allowed
            // and gives a null.
            for (auto l = at + 1;
                 l != hlp.end() && (l->empty() || (*l)[0] != '!') && (*l)[0] != '@'; ++l) {
                text++;
                EXPECT_LE(l->size(), 45u) << *l;
                for (char ch : *l) EXPECT_TRUE(drawable(uint8_t(ch))) << *l;
            }
            EXPECT_GE(text, 3);
            EXPECT_LE(text, 69);
            // A page is taken as 18 lines with the title among them: 17 lines of text still fit on
            // one, and 18 make a second page.
            if (1 + text > 18) multiPage++;
        }
        // At least two topics have to run over a page, so that paging has something to show in
        // each edition.
        EXPECT_GE(multiPage, 2);
    }
    Language = LANGUAGE_GERMAN;
}

TEST(DiscbuildUi, SameInputGivesTheSameBytes) {
    UiFiles a, b;
    ASSERT_EQ(buildUiFiles(a), 0);
    ASSERT_EQ(buildUiFiles(b), 0);
    // Checked before the loop indexes both lists. Files are compared by position, so the order in
    // which they are built has to repeat too.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) EXPECT_EQ(a[i].bytes, b[i].bytes) << a[i].path;
}

TEST(DiscbuildUi, GameFolderAndUpdateDisc) {
    BuildContext c;
    // A folder inside the shared build's output, with a context of its own, so this test leaves
    // the discs used by the others alone.
    c.out = builtDiscs().out + "/folder";
    fs::path bin = c.out + "/bin";
    fs::create_directories(bin);
    fs::create_directories(c.gameFolder());
    for (const char* name : {"tarnek", "update"}) std::ofstream(bin / name) << name;
    // These two are put in the game folder beforehand; the update disc is later expected to hold
    // files of the same names, there as GUS0.BIN and TARNEK.DAT.
    std::ofstream(fs::path(c.gameFolder()) / "gus0.bin") << "driver";
    std::ofstream(fs::path(c.gameFolder()) / "TARNEK.DAT") << "cameras";
    ASSERT_EQ(writeGameFolder(c, bin.string()), 0);
    auto text = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    std::string cfg = text(fs::path(c.gameFolder()) / "golf.cfg");
    // The leading line feed makes each word match only at the start of a line, not in the middle
    // of another entry or a remark.
    for (const char* key : {"\nsound", "\nflyby", "\ndrive D:", "\nend"})
        EXPECT_NE(cfg.find(key), std::string::npos) << key;
    std::string machine = text(fs::path(c.gameFolder()) / "machine.cfg");
    EXPECT_NE(machine.find("drive C = ."), std::string::npos);
    EXPECT_NE(machine.find("cdrom D = ../discs/disc1 ../discs/disc2"), std::string::npos);
    for (const char* key :
         {"\naspect = 4:3", "\nscaling = fit", "\ntitle = Orvalle", "\nicon = ORVALLE.BMP"})
        EXPECT_NE(machine.find(key), std::string::npos) << key;
    // The icon: a 32 x 32 24-bit BMP, not one colour.
    std::string icon = text(fs::path(c.gameFolder()) / "ORVALLE.BMP");
    // A BMP has 14 + 40 bytes of headers. A row of 32 pixels takes 96 bytes, already a multiple of
    // four, so no padding is added and the file has 54 + 3,072 = 3,126 bytes.
    ASSERT_EQ(icon.size(), 54u + 32 * 32 * 3);
    EXPECT_EQ(icon.substr(0, 2), "BM");
    // Bytes 18, 22 and 28 are the low bytes of the width, the height and the bits per pixel.
    EXPECT_EQ(uint8_t(icon[18]), 32);
    EXPECT_EQ(uint8_t(icon[22]), 32);
    EXPECT_EQ(uint8_t(icon[28]), 24);
    // Compares the first pixel stored with the one in column 16 of stored row 20, at 54 + 48 +
    // 1,920 = 2,022.
    EXPECT_NE(icon.substr(54, 3), icon.substr(54 + 16 * 3 + 20 * 96, 3));
    EXPECT_EQ(text(fs::path(c.gameFolder()) / "TARNEK.EXE"), "tarnek");
    EXPECT_NE(text(fs::path(c.gameFolder()) / "GOLF.BAT").find("\nTARNEK"), std::string::npos);
    // The test has not made this folder itself, so it has to come from the step.
    EXPECT_TRUE(fs::is_directory(fs::path(c.gameFolder()) / "golf" / "program"));
    for (const char* name : {"TARNEK.EXE", "TARNEK.DAT", "UPDATE.TXT", "GUS0.BIN", "ULTRAMID.EXE",
                             "ULTRAMID.INI", "UPDATE.EXE"})
        EXPECT_TRUE(fs::exists(fs::path(c.updateDisc()) / name)) << name;
    // The readme in both editions: the German in its place, the English below its folder.
    const fs::path disc = c.updateDisc();
    // The whole text is compared, so a readme cut short or put under the wrong edition fails.
    EXPECT_EQ(text(disc / ReadmeName), UpdateReadme[QWIL_GERMAN]);
    EXPECT_EQ(text(disc / EnglishReadmeFolder / ReadmeName), UpdateReadme[QWIL_ENGLISH]);
    for (const char* readme : UpdateReadme)
        EXPECT_NE(std::string(readme).find("1.02"), std::string::npos);
}
