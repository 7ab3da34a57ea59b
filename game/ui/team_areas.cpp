/*
 * Supplies the tables of three menu backdrops: the team event, the choice of countries and the
 * greensome drive choice. Each screen has a list of rectangles (x, y, width, height) and a list of
 * labels, tied together only by position: entry i of one describes entry i of the other. A click
 * scan reports that same index, so moving or inserting an entry changes the number a screen gets
 * for a click. Scans run from the low index up, which makes the order matter wherever rectangles
 * overlap.
 */
#include "game/ui/menu_areas.h"

#include "game/ui/area_labels.h"

using namespace area_labels;

// The assertion stops the build when a rectangle is added without its label, but two labels in the
// wrong order pass unnoticed. The MenuScreen stores pointers to the tables, not copies, and takes
// its count from the areas. The extern declarations in menu_areas.h make these const objects
// visible to other files; without them a const at this level would stay local.
#define SCREEN(name, backdrop, palette, help, title, areas, labels)                                \
    static_assert(COUNT(areas) == COUNT(labels), "labels for every area");                         \
    const MenuScreen name = {backdrop, palette, help, title, areas, labels, COUNT(areas)}

// Team event (1 and 4).
const MenuArea TeamAreas[38] = {
    {8, 352, 65, 40},    {360, 368, 176, 24}, {288, 368, 64, 24},  {104, 368, 176, 24},
    {120, 145, 168, 24}, {120, 169, 168, 24}, {120, 193, 168, 24}, {120, 217, 168, 24},
    {120, 241, 168, 24}, {104, 128, 16, 24},  {104, 248, 16, 24},  {108, 148, 8, 96},
    {368, 145, 168, 24}, {368, 169, 168, 24}, {368, 193, 168, 24}, {368, 217, 168, 24},
    {368, 241, 168, 24}, {352, 128, 16, 24},  {352, 248, 16, 24},  {356, 148, 8, 96},
    {240, 304, 48, 48},  {504, 304, 48, 48},  {280, 304, 16, 24},  {280, 328, 16, 24},
    {536, 304, 16, 24},  {536, 328, 16, 24},  {88, 304, 128, 24},  {88, 328, 128, 24},
    {352, 304, 128, 24}, {352, 328, 128, 24}, {272, 276, 96, 24},  {256, 280, 16, 16},
    {368, 280, 16, 16},  {215, 304, 26, 24},  {215, 328, 26, 24},  {479, 304, 26, 24},
    {479, 328, 26, 24},  {560, 352, 72, 40}};
// Entries 4-11 form the left list (five rows, two arrows, track) and 12-19 repeat it 248 pixels to
// the right; only the top row of each carries the caption. The up arrow covers rows 128-151 and
// the track starts at 148, so a click on the shared rows goes to the arrow, index 9 before 11.
// Entries 22-25 draw nothing but must stay, or the labels after them would slip onto the wrong
// rectangles.
static const AreaLabel TeamLabels[38] = {Back,
                                         button(LABEL_PLAYERS),
                                         button(LABEL_START),
                                         button(LABEL_OPTIONS),
                                         field(63, LABEL_PLAYERS, CAPTION_ABOVE),
                                         field(63),
                                         field(63),
                                         field(63),
                                         field(63),
                                         look(LOOK_ARROW_UP),
                                         look(LOOK_ARROW_DOWN),
                                         look(LOOK_TRACK),
                                         field(63, LABEL_COMPUTER, CAPTION_ABOVE),
                                         field(63),
                                         field(63),
                                         field(63),
                                         field(63),
                                         look(LOOK_ARROW_UP),
                                         look(LOOK_ARROW_DOWN),
                                         look(LOOK_TRACK),
                                         look(LOOK_FLAG),
                                         look(LOOK_FLAG),
                                         look(LOOK_NONE),
                                         look(LOOK_NONE),
                                         look(LOOK_NONE),
                                         look(LOOK_NONE),
                                         field(36),
                                         field(36),
                                         field(36),
                                         field(36),
                                         field(36),
                                         look(LOOK_ARROW_LEFT),
                                         look(LOOK_ARROW_RIGHT),
                                         field(63),
                                         field(63),
                                         field(63),
                                         field(63),
                                         Help};
// Only bare file names are given, because openMenuScreen puts the \golf\data\menus path in front
// of both.
SCREEN(TeamScreen, "menu05.cmp", "menu.pal", HELP_THE_TEAM_CHOICE_MENU, LABEL_TEAM_CHOICE,
       TeamAreas, TeamLabels);

// Countries (13).
const MenuArea CountryAreas[22] = {
    {8, 352, 65, 40},   {80, 136, 48, 48},  {128, 136, 48, 48}, {176, 136, 48, 48},
    {224, 136, 48, 48}, {272, 136, 48, 48}, {320, 136, 48, 48}, {368, 136, 48, 48},
    {416, 136, 48, 48}, {464, 136, 48, 48}, {512, 136, 48, 48}, {274, 252, 92, 24},
    {176, 280, 48, 32}, {416, 280, 48, 32}, {136, 184, 24, 16}, {480, 184, 24, 16},
    {164, 188, 312, 8}, {488, 264, 88, 24}, {448, 296, 88, 24}, {247, 260, 24, 24},
    {368, 260, 24, 24}, {560, 352, 72, 40}};
// Entries 1-10 are one row of flags, 48 pixels apart without gaps: flag i starts at x = 32 + 48 *
// i, so the first is at 80 and the tenth at 512. The track, entry 16, lies on its side (312 wide,
// 8 high) between arrows 14 and 15, so drawScrollThumb, which works down a track's height, does
// not fit it. The two LOOK_LABEL entries are written out in full to put their text inside the
// frame with no caption.
static const AreaLabel CountryLabels[22] = {
    Back,
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    field(36),
    look(LOOK_FLAG),
    look(LOOK_FLAG),
    look(LOOK_ARROW_LEFT),
    look(LOOK_ARROW_RIGHT),
    look(LOOK_TRACK),
    {LOOK_LABEL, 36, CAPTION_LEFT, LABEL_COUNTRY_1, TEXT_NONE},
    {LOOK_LABEL, 36, CAPTION_LEFT, LABEL_COUNTRY_2, TEXT_NONE},
    look(LOOK_ARROW_LEFT),
    look(LOOK_ARROW_RIGHT),
    Help};
SCREEN(CountryScreen, "menu07.cmp", "menu.pal", HELP_CHOOSING_THE_COUNTRIES, LABEL_COUNTRIES,
       CountryAreas, CountryLabels);

// Greensome drive choice (a backdrop over the hole's picture).
const MenuArea GreensomeAreas[20] = {
    {272, 328, 88, 16},  {112, 144, 129, 24}, {280, 144, 112, 24}, {400, 144, 112, 24},
    {280, 168, 112, 24}, {400, 168, 112, 24}, {280, 192, 112, 24}, {400, 192, 112, 24},
    {280, 216, 112, 24}, {400, 216, 112, 24}, {280, 240, 112, 24}, {400, 240, 112, 24},
    {8, 352, 65, 40},    {128, 280, 297, 40}, {432, 280, 106, 74}, {128, 144, 119, 24},
    {128, 168, 119, 24}, {128, 192, 119, 24}, {128, 216, 119, 24}, {128, 240, 119, 24}};
// Five rows, 24 pixels apart from y = 144, hold the two player columns and the team column. Row r,
// counted from 0, uses entries 2 + 2r and 3 + 2r for the players and 15 + r for the team: row 2 is
// 6, 7 and 17, at y = 192. Entry 1 is not drawn but still has a rectangle, which overlaps entry
// 15, so a scan from area 0 reports 1 for a click on the part they share.
static const AreaLabel GreensomeLabels[20] = {button(LABEL_DONE),
                                              look(LOOK_NONE),
                                              field(58, LABEL_PLAYER_1, CAPTION_ABOVE),
                                              field(58, LABEL_PLAYER_2, CAPTION_ABOVE),
                                              field(58),
                                              field(58),
                                              field(58),
                                              field(58),
                                              field(58),
                                              field(58),
                                              field(58),
                                              field(58),
                                              button(LABEL_END),
                                              field(58),
                                              button(LABEL_VIEW_BALL),
                                              field(58, LABEL_TEAM, CAPTION_ABOVE),
                                              field(58),
                                              field(58),
                                              field(58),
                                              field(58)};
// TEXT_NONE as the help title goes with a label table that has no Help entry; openMenuScreen
// passes it on to the help keys. Unlike the two screens above, this one brings its own palette
// file.
SCREEN(GreensomeScreen, "choosepc.cmp", "choosepc.pal", TEXT_NONE, LABEL_CHOOSE_THE_DRIVE,
       GreensomeAreas, GreensomeLabels);
