/*
 * Describes the menu screens as constant tables. For each screen an array of rectangles (x, y,
 * width, height) and an array of labels run side by side, and SCREEN binds them to a backdrop, a
 * palette, a help topic and a title. The index of an area is its identity: code that handles a
 * screen compares the pressed index with fixed numbers, as the help pages do with 0 and 1.
 * Reordering one array therefore means reordering the other and the code that acts on the index.
 * MenuScreens gathers the screens for code that goes through them in turn.
 */
#include "game/ui/menu_areas.h"

#include "game/ui/area_labels.h"

using namespace area_labels;

// A braced initializer, so it can stand only as an element of an area table. Screens that use it
// have this button at index 0, covering x 8-72 and y 352-391.
#define BACK_AREA                                                                                  \
    { 8, 352, 65, 40 }
// Shared so that the button sits in one place on the screens that have it. Its index differs from
// screen to screen: 6 on the main menu, 4 on the options, 24 for a new player.
#define HELP_AREA                                                                                  \
    { 560, 352, 72, 40 }
// Used by the new player screen. The save button of the edit player screen has the same rectangle
// written out, so a change here doesn't move that one.
#define CONFIRM_AREA                                                                               \
    { 288, 352, 65, 40 }

// The check compares array lengths only, not whether label and area belong together. The arrays
// have their sizes written out, so an entry left out of one becomes an empty element at its end
// and still passes. The areas and labels must be arrays, not pointers, for COUNT to work. A const
// at namespace scope is local to its file unless an extern declaration comes first, so a new
// screen needs one in the header before other files can use it.
#define SCREEN(name, backdrop, palette, help, title, areas, labels)                                \
    static_assert(COUNT(areas) == COUNT(labels), "labels for every area");                         \
    const MenuScreen name = {backdrop, palette, help, title, areas, labels, COUNT(areas)}

// Main menu (0).
const MenuArea MainMenuAreas[7] = {BACK_AREA,
                                   {208, 184, 224, 24},
                                   {208, 248, 224, 24},
                                   {208, 224, 224, 24},
                                   {208, 273, 224, 24},
                                   {168, 312, 304, 24},
                                   HELP_AREA};
// The index order is not the order on the screen. From top to bottom the buttons are 1 (y 184), 3
// (y 224), 2 (y 248), 4 (y 273) and 5 (y 312), so practice is index 2 although it stands below the
// more events button. Index 0 has the usual back rectangle but reads LABEL_END.
static const AreaLabel MainMenuLabels[7] = {button(LABEL_END),
                                            button(LABEL_TEAM_CUP),
                                            button(LABEL_PRACTICE),
                                            button(LABEL_MORE_EVENTS),
                                            button(LABEL_QUICK_ROUND),
                                            button(LABEL_LOAD_A_SAVED_GAME),
                                            Help};
SCREEN(MainMenuScreen, "menu01.cmp", "menu.pal", HELP_ORVALLE, LABEL_MAIN_MENU, MainMenuAreas,
       MainMenuLabels);

// Quit (entered from the main menu; a picture of its own).
const MenuArea QuitAreas[2] = {{536, 352, 96, 40}, {8, 352, 120, 40}};
// Index 0 is the button to go on, at the right, and index 1 the one that quits, at the left.
// Unlike the screens with BACK_AREA, the left-hand button is not index 0 here.
static const AreaLabel QuitLabels[2] = {button(LABEL_GO_ON), button(LABEL_QUIT)};
// TEXT_NONE as the topic goes with the lack of a help button: menuHelpKeys opens nothing for a
// screen without a topic.
SCREEN(QuitScreen, "quit.cmp", "menu.pal", TEXT_NONE, LABEL_QUIT_THE_GAME, QuitAreas, QuitLabels);

// Player menu (2).
const MenuArea PlayerMenuAreas[6] = {BACK_AREA,           {200, 168, 254, 24}, {200, 200, 254, 24},
                                     {200, 240, 254, 24}, {200, 144, 254, 24}, HELP_AREA};
// The new player button is index 4 but stands at the top, at y 144, directly above edit player
// (index 1, y 168). Delete player is index 2 and the statistics index 3.
static const AreaLabel PlayerMenuLabels[6] = {Back,
                                              button(LABEL_EDIT_PLAYER),
                                              button(LABEL_DELETE_PLAYER),
                                              button(LABEL_STATISTICS),
                                              button(LABEL_NEW_PLAYER),
                                              Help};
SCREEN(PlayerMenuScreen, "menu03.cmp", "menu.pal", HELP_CHOOSING_PLAYERS, LABEL_PLAYERS,
       PlayerMenuAreas, PlayerMenuLabels);

// The club buttons of a bag, clubs 0-15.
#define CLUB_LABELS                                                                                \
    toggle(SYMBOL_DR), toggle(SYMBOL_2W), toggle(SYMBOL_3W), toggle(SYMBOL_4W), toggle(SYMBOL_5W), \
        toggle(SYMBOL_1I), toggle(SYMBOL_2I), toggle(SYMBOL_3I), toggle(SYMBOL_4I),                \
        toggle(SYMBOL_5I), toggle(SYMBOL_6I), toggle(SYMBOL_7I), toggle(SYMBOL_8I),                \
        toggle(SYMBOL_9I), toggle(SYMBOL_PW), toggle(SYMBOL_SW)

// New player (7).
const MenuArea NewPlayerAreas[26] = {
    BACK_AREA,          {128, 184, 152, 24}, {176, 217, 40, 24}, {66, 250, 80, 24},
    {154, 250, 80, 24}, {170, 282, 96, 24},  {66, 282, 96, 24},  {378, 186, 32, 24},
    {442, 186, 32, 24}, {474, 186, 32, 24},  {506, 186, 32, 24}, {538, 186, 32, 24},
    {378, 218, 32, 24}, {410, 218, 32, 24},  {442, 218, 32, 24}, {474, 218, 32, 24},
    {506, 218, 32, 24}, {538, 218, 32, 24},  {378, 250, 32, 24}, {410, 250, 32, 24},
    {442, 250, 32, 24}, {506, 250, 32, 24},  {538, 250, 32, 24}, {488, 289, 41, 24},
    HELP_AREA,          CONFIRM_AREA};
// The clubs take the indexes 7-22, so the club number is the index less 7: index 18 is club 11,
// SYMBOL_7I. They stand in rows of five, six and five buttons, with gaps after SYMBOL_DR and
// SYMBOL_9I. Index 5 is the right hand and 6 the left, although 6 is the one further left on the
// screen. The club count is 23, help 24 and the confirming button 25.
static const AreaLabel NewPlayerLabels[26] = {Back,
                                              field(63, LABEL_NAME),
                                              field(63, LABEL_HANDICAP),
                                              toggle(LABEL_MALE),
                                              toggle(LABEL_FEMALE),
                                              toggle(LABEL_RIGHT),
                                              toggle(LABEL_LEFT),
                                              CLUB_LABELS,
                                              field(63, LABEL_CLUBS),
                                              Help,
                                              button(LABEL_OK)};
SCREEN(NewPlayerScreen, "menu04.cmp", "menu.pal", HELP_THE_NEW_PLAYER_MENU, LABEL_NEW_PLAYER,
       NewPlayerAreas, NewPlayerLabels);

// Edit player (10).
const MenuArea EditPlayerAreas[32] = {
    BACK_AREA,          {88, 168, 104, 17}, {88, 184, 104, 17}, {88, 200, 104, 17},
    {88, 216, 104, 17}, {88, 232, 104, 17}, {40, 152, 16, 16},  {40, 232, 16, 16},
    {44, 172, 8, 56},   {136, 272, 32, 24}, {176, 272, 32, 24}, {208, 272, 32, 24},
    {240, 272, 32, 24}, {272, 272, 32, 24}, {312, 272, 32, 24}, {344, 272, 32, 24},
    {376, 272, 32, 24}, {136, 304, 32, 24}, {168, 304, 32, 24}, {200, 304, 32, 24},
    {232, 304, 32, 24}, {264, 304, 32, 24}, {296, 304, 32, 24}, {344, 304, 32, 24},
    {376, 304, 32, 24}, {288, 192, 96, 16}, {288, 208, 64, 16}, {288, 224, 56, 16},
    {552, 217, 40, 24}, {440, 304, 40, 24}, {288, 352, 65, 40}, HELP_AREA};
// Indexes 1-5 are the visible rows of the player list, 6 and 7 its arrows and 8 the track between
// them. The clubs follow at 9-24, so here the club number is the index less 9, not less 7 as on
// the new player screen: index 20 is club 11. They fill two rows of eight, the second beginning
// with club 8, SYMBOL_4I. The player's own fields are 25-29, save is 30 and help 31.
static const AreaLabel EditPlayerLabels[32] = {
    Back,
    field(41, LABEL_PLAYERS, CAPTION_ABOVE),
    field(41),
    field(41),
    field(41),
    field(41),
    look(LOOK_ARROW_UP),
    look(LOOK_ARROW_DOWN),
    look(LOOK_TRACK, 35),
    CLUB_LABELS,
    field(35, LABEL_NAME),
    field(35, LABEL_SEX),
    field(35, LABEL_HAND),
    field(63, LABEL_HANDICAP),
    {LOOK_FIELD, 63, CAPTION_ABOVE, TEXT_NONE, LABEL_CLUBS},
    button(LABEL_SAVE),
    Help};
SCREEN(EditPlayerScreen, "menu04a.cmp", "menu.pal", HELP_THE_EDIT_PLAYER_MENU, LABEL_EDIT_PLAYER,
       EditPlayerAreas, EditPlayerLabels);

// Delete player (11).
const MenuArea DeletePlayerAreas[13] = {BACK_AREA,
                                        {272, 169, 136, 24},
                                        {272, 193, 136, 24},
                                        {272, 217, 136, 24},
                                        {272, 241, 136, 24},
                                        {272, 265, 136, 24},
                                        {272, 289, 136, 24},
                                        {272, 313, 136, 24},
                                        {224, 152, 16, 24},
                                        {224, 320, 16, 24},
                                        {228, 172, 8, 144},
                                        {280, 352, 80, 40},
                                        HELP_AREA};
// Indexes 1-7 are the seven visible rows of the list, 24 pixels apart from y 169, so a row's place
// in the list window is the index less 1. Arrows and track come after the rows, as in the other
// player lists, but at 8, 9 and 10 because there are seven rows and not five. The delete button is
// 11.
static const AreaLabel DeletePlayerLabels[13] = {Back,
                                                 field(63),
                                                 field(63),
                                                 field(63),
                                                 field(63),
                                                 field(63),
                                                 field(63),
                                                 field(63),
                                                 look(LOOK_ARROW_UP),
                                                 look(LOOK_ARROW_DOWN),
                                                 look(LOOK_TRACK, 35),
                                                 button(LABEL_DELETE),
                                                 Help};
SCREEN(DeletePlayerScreen, "menu05a.cmp", "menu.pal", HELP_THE_DELETE_PLAYER_MENU,
       LABEL_DELETE_PLAYER, DeletePlayerAreas, DeletePlayerLabels);

// Player statistics (9).
const MenuArea StatisticsAreas[23] = {BACK_AREA,
                                      {144, 160, 104, 16},
                                      {144, 176, 104, 16},
                                      {144, 192, 104, 16},
                                      {144, 208, 104, 16},
                                      {144, 224, 104, 16},
                                      {128, 160, 16, 16},
                                      {128, 224, 16, 16},
                                      {132, 180, 8, 40},
                                      {168, 264, 102, 16},
                                      {168, 288, 64, 16},
                                      {168, 312, 64, 16},
                                      {496, 152, 40, 16},
                                      {496, 168, 40, 16},
                                      {496, 184, 40, 16},
                                      {496, 200, 40, 16},
                                      {496, 216, 40, 16},
                                      {496, 232, 40, 16},
                                      {496, 248, 40, 16},
                                      {496, 280, 40, 16},
                                      {496, 296, 40, 16},
                                      {496, 312, 40, 16},
                                      HELP_AREA};
// The list takes 1-8 as on the edit player screen: five rows, two arrows, the track. Only the
// first row carries the caption, which so stands once above the whole list. The name, sex and hand
// are 9-11. The figures at the right run from 12 to 21 in screen order, 16 pixels apart, with a
// wider step between 18 (y 248) and 19 (y 280), where the three averages by par begin.
static const AreaLabel StatisticsLabels[23] = {Back,
                                               field(41, LABEL_PLAYERS, CAPTION_ABOVE),
                                               field(41),
                                               field(41),
                                               field(41),
                                               field(41),
                                               look(LOOK_ARROW_UP),
                                               look(LOOK_ARROW_DOWN),
                                               look(LOOK_TRACK, 35),
                                               field(35, LABEL_NAME),
                                               field(35, LABEL_SEX),
                                               field(35, LABEL_HAND),
                                               field(35, LABEL_AVG_ROUND),
                                               field(34, LABEL_BEST_ROUND),
                                               field(35, LABEL_LONGEST_DRIVE),
                                               field(34, LABEL_AVG_DRIVE),
                                               field(35, LABEL_FAIRWAYS),
                                               field(34, LABEL_FAIRWAY_RATE),
                                               field(35, LABEL_GREENS),
                                               field(35, LABEL_AVG_PAR_3),
                                               field(34, LABEL_AVG_PAR_4),
                                               field(35, LABEL_AVG_PAR_5),
                                               Help};
SCREEN(StatisticsScreen, "menu08.cmp", "menu.pal", HELP_THE_PLAYER_STATISTICS_MENU,
       LABEL_STATISTICS, StatisticsAreas, StatisticsLabels);

// Options (12).
const MenuArea OptionsAreas[7] = {BACK_AREA,           {200, 176, 233, 24}, {200, 208, 233, 24},
                                  {224, 264, 185, 24}, HELP_AREA,           {200, 304, 120, 24},
                                  {328, 304, 105, 24}};
// Help is index 4, in the middle, with the language button and the colour toggle after it at 5 and
// 6. Code can't take the last area of a screen for its help button.
static const AreaLabel OptionsLabels[7] = {
    Back, button(LABEL_COUNTRIES), button(LABEL_PLAYING_CONDITIONS), button(LABEL_PLAYERS),
    Help, button(LABEL_LANGUAGE),  field(ColourToggleFace)};
SCREEN(OptionsScreen, "menu09.cmp", "menu.pal", HELP_CHANGING_THE_OPTIONS, LABEL_OPTIONS,
       OptionsAreas, OptionsLabels);

// Playing conditions (3).
const MenuArea ConditionsAreas[13] = {BACK_AREA,          {296, 184, 48, 16},  {344, 184, 48, 16},
                                      {392, 184, 24, 24}, {416, 184, 24, 24},  {296, 304, 48, 16},
                                      {344, 304, 48, 16}, {392, 304, 24, 24},  {416, 304, 24, 24},
                                      {448, 152, 48, 24}, {256, 160, 160, 16}, {256, 320, 160, 16},
                                      HELP_AREA};
// Two groups of four buttons have the same layout: 1-4 for the wind at y 184, and 5-8 for the
// ground 120 pixels lower. Adding 4 to a wind button's index gives the ground button in the same
// column, so plus is 3 and 7, minus 4 and 8. The strength field, the wind track and the ground
// caption are 9, 10 and 11.
static const AreaLabel ConditionsLabels[13] = {
    Back,
    button(LABEL_NORMAL),
    button(LABEL_NONE),
    button(SYMBOL_PLUS),
    button(SYMBOL_MINUS),
    button(LABEL_SOFT),
    button(LABEL_FIRM),
    button(SYMBOL_PLUS),
    button(SYMBOL_MINUS),
    {LOOK_FIELD, 63, CAPTION_ABOVE, TEXT_NONE, LABEL_STRENGTH},
    {LOOK_TRACK, 30, CAPTION_LEFT, TEXT_NONE, LABEL_WIND},
    label(LABEL_GROUND),
    Help};
SCREEN(ConditionsScreen, "menu06.cmp", "menu06.pal", HELP_SETTING_THE_PLAYING_CONDITIONS,
       LABEL_PLAYING_CONDITIONS, ConditionsAreas, ConditionsLabels);

// Other game formats (6).
const MenuArea FormatsAreas[19] = {BACK_AREA,
                                   {72, 160, 152, 24},
                                   {72, 184, 152, 24},
                                   {72, 208, 152, 24},
                                   {72, 232, 152, 24},
                                   {72, 256, 152, 24},
                                   {256, 160, 152, 24},
                                   {256, 184, 152, 24},
                                   {256, 208, 152, 24},
                                   {256, 232, 152, 24},
                                   {256, 256, 152, 24},
                                   {440, 160, 152, 24},
                                   {440, 184, 152, 24},
                                   {440, 208, 152, 24},
                                   {440, 232, 152, 24},
                                   {440, 256, 152, 24},
                                   {128, 312, 168, 24},
                                   {328, 312, 184, 24},
                                   HELP_AREA};
// The formats stand in three columns of five, filled column by column, so the index is 1 + 5 *
// column + row, both counted from 0. Column 1, row 3 is index 9, LABEL_FOURS_MEDAL, at (256, 232).
// The first button of a column carries the heading above it; the pairs formats run on from the
// second column into the third, so both have LABEL_PAIRS. Conditions and players are 16 and 17.
static const AreaLabel FormatsLabels[19] = {
    Back,
    {LOOK_BUTTON, 41, CAPTION_ABOVE, LABEL_MEDAL, LABEL_SINGLES},
    button(LABEL_STABLEFORD),
    button(LABEL_TOURNAMENT),
    button(LABEL_MATCH_PLAY),
    button(LABEL_SKINS),
    {LOOK_BUTTON, 41, CAPTION_ABOVE, LABEL_4_BALL_MEDAL, LABEL_PAIRS},
    button(LABEL_4_BALL_MATCH),
    button(LABEL_4_BALL_STBL),
    button(LABEL_FOURS_MEDAL),
    button(LABEL_FOURS_MATCH),
    {LOOK_BUTTON, 41, CAPTION_ABOVE, LABEL_FOURS_STBL, LABEL_PAIRS},
    button(LABEL_GREENS_MEDAL),
    button(LABEL_GREENS_MATCH),
    button(LABEL_GREENS_STBL),
    button(LABEL_1_CLUB),
    button(LABEL_CONDITIONS),
    button(LABEL_PLAYERS),
    Help};
SCREEN(FormatsScreen, "menu10.cmp", "menu10.pal", HELP_THE_MORE_EVENTS_MENU, LABEL_MORE_EVENTS,
       FormatsAreas, FormatsLabels);

// Practice menu (14).
#define HOLE_ROW(y)                                                                                \
    {504, y, 16, 16}, {520, y, 16, 16}, {536, y, 16, 16}, {552, y, 16, 16}, {568, y, 16, 16}, {    \
        584, y, 16, 16                                                                             \
    }
const MenuArea PracticeAreas[46] = {
    BACK_AREA,         HOLE_ROW(160),      HOLE_ROW(179),      HOLE_ROW(198),
    HOLE_ROW(257),     HOLE_ROW(276),      HOLE_ROW(295),      {47, 305, 30, 15},
    {78, 305, 30, 15}, {110, 305, 30, 15}, {142, 305, 30, 15}, {47, 321, 30, 15},
    {78, 321, 30, 15}, {110, 321, 62, 15}, {32, 232, 153, 25}, HELP_AREA};
// The argument is the caption to the left of the first button, not a hole number. The eighteen
// labels match three uses of HOLE_ROW, which lays out six buttons each.
#define HOLE_LABELS(first)                                                                         \
    {LOOK_BUTTON, 41, CAPTION_LEFT, SYMBOL_1, first}, button(SYMBOL_2), button(SYMBOL_3),          \
        button(SYMBOL_4), button(SYMBOL_5), button(SYMBOL_6), button(SYMBOL_7), button(SYMBOL_8),  \
        button(SYMBOL_9), button(SYMBOL_10), button(SYMBOL_11), button(SYMBOL_12),                 \
        button(SYMBOL_13), button(SYMBOL_14), button(SYMBOL_15), button(SYMBOL_16),                \
        button(SYMBOL_17), button(SYMBOL_18)
// Hole h is index h for playing a hole (1-18) and 18 + h for the approach (19-36): approach to
// hole 5 is index 23, at (568, 257). The six chipping distances are 37-42 and the random one 43.
// The driving range is 44 and help 45. The hole numbers are only labels, so the order of the rows
// in PracticeAreas decides which hole a button stands for.
static const AreaLabel PracticeLabels[46] = {
    {LOOK_BUTTON, 41, CAPTION_LEFT, LABEL_MENU, TEXT_NONE},
    HOLE_LABELS(LABEL_PLAY_A_HOLE),
    HOLE_LABELS(LABEL_APPROACH),
    {LOOK_BUTTON, 41, CAPTION_ABOVE, SYMBOL_50, LABEL_CHIPPING_IN_FEET},
    button(SYMBOL_75),
    button(SYMBOL_100),
    button(SYMBOL_125),
    button(SYMBOL_150),
    button(SYMBOL_175),
    button(LABEL_RANDOM),
    button(LABEL_DRIVING_RANGE),
    Help};
SCREEN(PracticeScreen, "menu11.cmp", "menu11.pal", HELP_THE_PRACTICE_MENU, LABEL_PRACTICE,
       PracticeAreas, PracticeLabels);

// Help pages: one page (or the last), and a page with more to follow.
const MenuArea HelpPageAreas[1] = {{284, 344, 72, 40}};
static const AreaLabel HelpPageLabels[1] = {button(LABEL_END)};
// Neither a topic nor a title is given: the heading of a help page is the topic's own title line,
// which showPage draws from slot 0.
SCREEN(HelpPageScreen, "helpback.cmp", "menu.pal", TEXT_NONE, TEXT_NONE, HelpPageAreas,
       HelpPageLabels);
const MenuArea HelpMoreAreas[2] = {{112, 343, 72, 40}, {456, 343, 72, 40}};
// showPage depends on this order: 0 leaves the help and 1 turns to the next page. Index 0 means
// the same on the last page, so one test for leaving serves both screens.
static const AreaLabel HelpMoreLabels[2] = {button(LABEL_END), button(LABEL_GO_ON)};
SCREEN(HelpMoreScreen, "helpmore.cmp", "menu.pal", TEXT_NONE, TEXT_NONE, HelpMoreAreas,
       HelpMoreLabels);

// The position here is not the number given in the comments above the tables: the new player
// screen is numbered 7 there but stands at index 3.
const MenuScreen* const MenuScreens[] = {
    &MainMenuScreen,   &QuitScreen,         &PlayerMenuScreen, &NewPlayerScreen,
    &EditPlayerScreen, &DeletePlayerScreen, &StatisticsScreen, &OptionsScreen,
    &ConditionsScreen, &FormatsScreen,      &PracticeScreen,   &TeamScreen,
    &CountryScreen,    &GreensomeScreen,    &HelpPageScreen,   &HelpMoreScreen};
// Taken from the array itself, so a screen added to the list is counted without a change here.
const int MenuScreenCount = COUNT(MenuScreens);
