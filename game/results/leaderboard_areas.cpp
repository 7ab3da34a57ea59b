/*
 * Constant tables that lay out the leaderboards and the save, load and pause screens. Each
 * MenuScreen ties a picture, a palette, a help text and a title to an array of rectangles and an
 * array of labels, followed by their common length. The two arrays are matched by index, so an
 * area and its label have to be added, moved or removed together. Screens with the same
 * arrangement share an array, as saving and loading share their rectangles.
 */
#include "game/results/results_areas.h"

static constexpr AreaLabel button(TextId text) {
    return {LOOK_BUTTON, ColourButtonFace, CAPTION_LEFT, text, TEXT_NONE};
}
// A column has no text of its own, only a caption above it; the background colour is what sets the
// columns apart.
static constexpr AreaLabel column(uint8_t bg, TextId caption) {
    return {LOOK_FIELD, bg, CAPTION_ABOVE, TEXT_NONE, caption};
}
// For areas without any words, such as the scroll arrows: only the look differs.
static constexpr AreaLabel look(uint8_t l) {
    return {l, 35, CAPTION_LEFT, TEXT_NONE, TEXT_NONE};
}

// Columns: position, name, round, hole, score (their top rows; ten rows of 20 lines below).
#define COLUMNS(a, b, d)                                                                           \
    {a, 88, 24, 16}, {b, 88, 94, 16}, {352, 88, 28, 16}, {404, 88, 28, 16}, {                      \
        d, 88, 32, 16                                                                              \
    }
// COLUMNS expands to five rectangles, so the order is stop, five columns, go on, help: 1 + 5 + 2 =
// 8 areas.
const MenuArea BoardManAreas[8] = {
    {8, 352, 65, 40}, COLUMNS(168, 224, 456), {275, 308, 94, 21}, {560, 352, 72, 40}};
// Same order as BoardManAreas, with the position and name columns 10 pixels further left and the
// score 6.
const MenuArea BoardMedAreas[8] = {
    {8, 352, 65, 40}, COLUMNS(158, 214, 450), {275, 308, 94, 21}, {560, 352, 72, 40}};
// Skins: room for five digits of money, the hole's column a little to the left.
const MenuArea BoardSkinsAreas[8] = {{8, 352, 65, 40},   {158, 88, 24, 16}, {214, 88, 94, 16},
                                     {352, 88, 28, 16},  {396, 88, 28, 16}, {440, 88, 48, 16},
                                     {275, 308, 94, 21}, {560, 352, 72, 40}};
// Points: room for "18.0".
const MenuArea BoardMatAreas[8] = {{8, 352, 65, 40},   {158, 88, 24, 16}, {214, 88, 94, 16},
                                   {352, 88, 28, 16},  {404, 88, 28, 16}, {446, 88, 42, 16},
                                   {275, 308, 94, 21}, {560, 352, 72, 40}};
#define TEAM_COLUMNS                                                                               \
    {168, 88, 28, 16}, {224, 88, 98, 16}, {352, 88, 28, 16}, {400, 88, 28, 16}, {                  \
        456, 88, 32, 16                                                                            \
    }
// The order differs from the eight-area boards: here area 0 is go on and area 6 is stop. Area 7 is
// the button for the other team board, 8 and 9 are the arrows and 10 is help.
const MenuArea BoardGolferAreas[11] = {{395, 306, 96, 24}, TEAM_COLUMNS,      {8, 352, 65, 40},
                                       {149, 306, 97, 25}, {152, 88, 16, 16}, {152, 272, 16, 16},
                                       {560, 352, 72, 40}};
// Keeps the index order of BoardGolferAreas, so a number means the same button on both team
// boards.
const MenuArea BoardCountryAreas[11] = {{395, 306, 97, 25}, TEAM_COLUMNS,      {8, 352, 65, 40},
                                        {149, 306, 97, 25}, {152, 88, 16, 16}, {152, 272, 16, 16},
                                        {560, 352, 72, 40}};

// The captions follow the order of the rectangles in COLUMNS and TEAM_COLUMNS; only the heading of
// the last column varies.
#define COLUMN_LABELS(score)                                                                       \
    column(56, LABEL_POS), column(58, LABEL_NAME), column(35, LABEL_RD), column(35, LABEL_HOLE),   \
        column(38, score)
static const AreaLabel BoardLabels[8] = {button(LABEL_STOP), COLUMN_LABELS(LABEL_SC),
                                         button(LABEL_GO_ON), button(LABEL_HELP)};
static const AreaLabel BoardPointsLabels[8] = {button(LABEL_STOP), COLUMN_LABELS(LABEL_PTS),
                                               button(LABEL_GO_ON), button(LABEL_HELP)};
// Area 7 is worded for the board it leads to: countries here, players on the country board.
static const AreaLabel BoardGolferLabels[11] = {
    button(LABEL_GO_ON), COLUMN_LABELS(LABEL_SC), button(LABEL_STOP), button(LABEL_COUNTRIES),
    look(LOOK_ARROW_UP), look(LOOK_ARROW_DOWN),   button(LABEL_HELP)};
// Written out instead of using COLUMN_LABELS, because the second column is headed by the country
// and not the name.
static const AreaLabel BoardCountryLabels[11] = {
    button(LABEL_GO_ON),    column(56, LABEL_POS), column(58, LABEL_COUNTRY), column(35, LABEL_RD),
    column(35, LABEL_HOLE), column(38, LABEL_SC),  button(LABEL_STOP),        button(LABEL_PLAYERS),
    look(LOOK_ARROW_UP),    look(LOOK_ARROW_DOWN), button(LABEL_HELP)};

// The closing 11 is the length of both arrays and has to change with them.
const MenuScreen BoardGolferScreen = {"leader1.cmp",
                                      "leader.pal",
                                      HELP_STANDINGS_GOLFERS,
                                      LABEL_TEAM_CUP,
                                      BoardGolferAreas,
                                      BoardGolferLabels,
                                      11};
const MenuScreen BoardCountryScreen = {"leader2.cmp",
                                       "leader.pal",
                                       HELP_STANDINGS_GOLFERS,
                                       LABEL_NATIONS,
                                       BoardCountryAreas,
                                       BoardCountryLabels,
                                       11};
const MenuScreen BoardManScreen = {"1leadman.cmp",
                                   "leader.pal",
                                   HELP_STANDINGS_GOLFERS,
                                   LABEL_STANDINGS,
                                   BoardManAreas,
                                   BoardLabels,
                                   8};
// Shares its labels with BoardManScreen, which works because both area arrays keep the same order;
// the picture, the title and the column positions differ.
const MenuScreen BoardMedScreen = {"1leadmed.cmp",
                                   "leader.pal",
                                   HELP_STANDINGS_GOLFERS,
                                   LABEL_LEADERBOARD,
                                   BoardMedAreas,
                                   BoardLabels,
                                   8};
const MenuScreen BoardMatScreen = {"1leadmat.cmp",
                                   "leader.pal",
                                   HELP_STANDINGS_PAIRS,
                                   LABEL_STANDINGS,
                                   BoardMatAreas,
                                   BoardPointsLabels,
                                   8};
// Uses the labels of the points board, so the wider money column carries the LABEL_PTS heading.
const MenuScreen BoardSkinsScreen = {"1leadski.cmp",
                                     "leader.pal",
                                     HELP_STANDINGS_GOLFERS,
                                     LABEL_SKINS,
                                     BoardSkinsAreas,
                                     BoardPointsLabels,
                                     8};

// Save, load and pause.
#define SLOT(k)                                                                                    \
    { 120 + 40 * k, 192, 32, 24 }
// The ten slots follow the three buttons, so slot k is area 3 + k. They stand 40 pixels apart and
// are 32 wide, leaving gaps of 8: slot 9 starts at 120 + 360 = 480.
const MenuArea SaveSlotAreas[13] = {{8, 352, 72, 40},
                                    {280, 352, 80, 40},
                                    {560, 352, 72, 40},
                                    SLOT(0),
                                    SLOT(1),
                                    SLOT(2),
                                    SLOT(3),
                                    SLOT(4),
                                    SLOT(5),
                                    SLOT(6),
                                    SLOT(7),
                                    SLOT(8),
                                    SLOT(9)};
// The caption is left out by default, so that in SLOT_LABELS the first slot alone carries the
// heading for the row.
static constexpr AreaLabel slot(TextId text, TextId caption = TEXT_NONE) {
    return {LOOK_SLOT, ColourSlot, CAPTION_ABOVE, text, caption};
}
#define SLOT_LABELS                                                                                \
    slot(SYMBOL_1, LABEL_SAVED_GAME), slot(SYMBOL_2), slot(SYMBOL_3), slot(SYMBOL_4),              \
        slot(SYMBOL_5), slot(SYMBOL_6), slot(SYMBOL_7), slot(SYMBOL_8), slot(SYMBOL_9),            \
        slot(SYMBOL_10)
static const AreaLabel SaveLabels[13] = {button(LABEL_BACK), button(LABEL_SAVE), button(LABEL_HELP),
                                         SLOT_LABELS};
// Differs from SaveLabels only in the word on area 1, so the same index means the same place on
// both screens.
static const AreaLabel LoadLabels[13] = {button(LABEL_BACK), button(LABEL_LOAD), button(LABEL_HELP),
                                         SLOT_LABELS};
const MenuScreen SaveSlotScreen = {
    "menu13.cmp", "menu.pal", HELP_SAVED_GAMES, LABEL_SAVE_GAME, SaveSlotAreas, SaveLabels, 13};
const MenuScreen LoadSlotScreen = {
    "menu14.cmp", "menu.pal", HELP_SAVED_GAMES, LABEL_LOAD_GAME, SaveSlotAreas, LoadLabels, 13};
// The order matches the answers answerPause takes: 0 play on, 1 save and play on, 2 save and stop,
// 3 give up. Moving an entry means changing that switch too.
const MenuArea PauseAreas[4] = {
    {200, 136, 232, 24}, {232, 168, 168, 24}, {232, 192, 168, 24}, {256, 224, 128, 24}};
static const AreaLabel PauseLabels[4] = {button(LABEL_PLAY_ON), button(LABEL_SAVE_PLAY_ON),
                                         button(LABEL_SAVE_STOP), button(LABEL_GIVE_UP)};
// There is no help text, as none of the four areas is a help button.
const MenuScreen PauseMenuScreen = {"menu12.cmp", "menu.pal",  TEXT_NONE, LABEL_PAUSE,
                                    PauseAreas,   PauseLabels, 4};
