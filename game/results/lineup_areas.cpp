/*
 * Holds the tables that describe the line-up screens: where each area lies, how it looks, and
 * which backdrop, palette, help page and title belong to each format. An area table and a label
 * table run in parallel, and the position in both is the area number that lineup_screen.cpp tests
 * for clicks and draws into. Four layouts share the numbers 0 to 30, and the areas after them
 * differ. A MenuScreen joins one pair of tables to its files and texts, and LineUpScreens ties it
 * to a screen number. Nothing here runs; it is all constant data.
 */
#include "game/results/results_areas.h"

#include "game/ui/area_labels.h"

using namespace area_labels;

// An area without position or size. It keeps a number occupied where a layout has no such part, so
// that the areas after it have the same numbers in all four layouts.
#define E                                                                                          \
    { 0, 0, 0, 0 }
// Areas are given as x, y, width and height. The four line-up rows are 24 high and 24 apart, from
// 177 to 273, so they touch without a gap. There is no comma after the last one; the place of use
// supplies it.
#define ROWS(x, w, n)                                                                              \
    {x, 177, w, 24}, {x, 201, w, 24}, {x, 225, w, 24}, {                                           \
        x, 249, w, 24                                                                              \
    }
#define CANDIDATES                                                                                 \
    {400, 177, 136, 24}, {400, 201, 136, 24}, {400, 225, 136, 24}, {400, 249, 136, 24}, {          \
        400, 273, 136, 24                                                                          \
    }
// Toggle boxes left of the line-up rows, on the same y values. Each x passed is 32 less than that
// of its rows (120 for 152, 112 for 144), which leaves 8 free between box and row. Move both
// together.
#define MARKS(x)                                                                                   \
    {x, 177, 24, 16}, {x, 201, 24, 16}, {x, 225, 24, 16}, {                                        \
        x, 249, 24, 16                                                                             \
    }
// Boxes for the HM or CM text beside the five candidates, at 368, again 32 left of their rows at
// 400.
#define HMCM                                                                                       \
    {368, 177, 24, 16}, {368, 201, 24, 16}, {368, 225, 24, 16}, {368, 249, 24, 16}, {              \
        368, 273, 24, 16                                                                           \
    }

// The numbers run: 0 back, 1 to 4 rows, 5 to 9 candidates, 11 start, 13 to 15 candidate scrolling,
// 16 remove, 17 to 20 toggles, 21 to 25 HM or CM, 26 to 28 line-up scrolling, 29 players, 30
// options, 31 help. The A_ constants in lineup_screen.cpp repeat them. The array bound is written
// out: one entry too many does not compile, while one left out shifts all that follow and leaves a
// zero area at the end.
const MenuArea LineUpSinglesAreas[32] = {{8, 352, 65, 40},    ROWS(152, 136, 4),
                                         CANDIDATES,          E,
                                         {288, 328, 64, 24},  E,
                                         {352, 160, 16, 16},  {356, 180, 8, 96},
                                         {352, 280, 16, 16},  {128, 280, 136, 24},
                                         MARKS(120),          HMCM,
                                         {104, 160, 16, 16},  {104, 256, 16, 16},
                                         {108, 180, 8, 72},   {360, 328, 176, 24},
                                         {104, 328, 176, 24}, {560, 352, 72, 40}};
// Three rows, so numbers 4 and 20 are empty areas. The freed line lets the remove button move up
// to 248 and makes room for the length: field 31, plus 32, minus 33 and the caption 34. The
// line-up track is 48 high, and trackHeight in lineup_screen.cpp has to give the same figure.
const MenuArea LineUpTournamentAreas[36] = {{8, 352, 65, 40},
                                            {152, 177, 136, 24},
                                            {152, 201, 136, 24},
                                            {152, 225, 136, 24},
                                            E,
                                            CANDIDATES,
                                            E,
                                            {288, 328, 64, 24},
                                            E,
                                            {352, 160, 16, 16},
                                            {356, 180, 8, 96},
                                            {352, 280, 16, 16},
                                            {128, 248, 135, 24},
                                            {120, 177, 24, 16},
                                            {120, 201, 24, 16},
                                            {120, 225, 24, 16},
                                            E,
                                            HMCM,
                                            {104, 160, 16, 16},
                                            {104, 232, 16, 16},
                                            {108, 180, 8, 48},
                                            {360, 328, 176, 24},
                                            {104, 328, 176, 24},
                                            {152, 272, 80, 24},
                                            {240, 272, 24, 24},
                                            {264, 272, 24, 24},
                                            {104, 272, 41, 24},
                                            {560, 352, 72, 40}};
// The rows are narrower here, 120 from x 144, so they end at 264, where the club fields 31 to 34
// begin. Field 31 + r stands beside row r, which is how drawClubField and the click on a club find
// each other's row.
const MenuArea LineUpOneClubAreas[36] = {{8, 352, 65, 40},    ROWS(144, 120, 4),
                                         CANDIDATES,          E,
                                         {288, 328, 64, 24},  E,
                                         {352, 160, 16, 16},  {356, 180, 8, 96},
                                         {352, 280, 16, 16},  {128, 280, 136, 24},
                                         MARKS(112),          HMCM,
                                         {96, 160, 16, 16},   {96, 256, 16, 16},
                                         {100, 180, 8, 72},   {360, 328, 176, 24},
                                         {104, 328, 176, 24}, {264, 177, 32, 24},
                                         {264, 201, 32, 24},  {264, 225, 32, 24},
                                         {264, 249, 32, 24},  {560, 352, 72, 40}};
// Two rows for the one pair on show, with 3, 4, 19 and 20 left empty. Area 31 takes the text that
// counts the pairs, and the line-up track is only 24 high, as in trackHeight. Help is number 32;
// in each layout it must stay last, because helpArea takes the last area of the screen.
const MenuArea LineUpPairsAreas[33] = {{8, 352, 65, 40},
                                       {152, 177, 136, 24},
                                       {152, 201, 136, 24},
                                       E,
                                       E,
                                       CANDIDATES,
                                       E,
                                       {288, 328, 64, 24},
                                       E,
                                       {352, 160, 16, 16},
                                       {356, 180, 8, 96},
                                       {352, 280, 16, 16},
                                       {128, 232, 136, 24},
                                       {120, 177, 24, 16},
                                       {120, 201, 24, 16},
                                       E,
                                       E,
                                       HMCM,
                                       {104, 160, 16, 16},
                                       {104, 208, 16, 16},
                                       {108, 180, 8, 24},
                                       {360, 328, 176, 24},
                                       {104, 328, 176, 24},
                                       {176, 264, 80, 24},
                                       {560, 352, 72, 40}};

// Only the first of the five fields has the caption, so it stands once above the whole column. The
// 63 is the number that drawCandidates passes to fieldText for these rows; change both together.
#define CANDIDATE_LABELS                                                                           \
    field(63, LABEL_PLAYERS, CAPTION_ABOVE), field(63), field(63), field(63), field(63)
// The 36 is also what drawCandidates passes to menuText when it writes HM or CM into these boxes.
#define HMCM_LABELS field(36), field(36), field(36), field(36), field(36)

// One label for each entry of LineUpSinglesAreas, in the same order. Where the area table has an
// empty area this one has None, so a change in one table needs the same change at the same place
// in the other.
static const AreaLabel LineUpSinglesLabels[32] = {Back,
                                                  field(63, LABEL_ENTRANTS, CAPTION_ABOVE),
                                                  field(63),
                                                  field(63),
                                                  field(63),
                                                  CANDIDATE_LABELS,
                                                  None,
                                                  button(LABEL_START),
                                                  None,
                                                  look(LOOK_ARROW_UP),
                                                  look(LOOK_TRACK),
                                                  look(LOOK_ARROW_DOWN),
                                                  button(LABEL_REMOVE),
                                                  field(36),
                                                  field(36),
                                                  field(36),
                                                  field(36),
                                                  HMCM_LABELS,
                                                  look(LOOK_ARROW_UP),
                                                  look(LOOK_ARROW_DOWN),
                                                  look(LOOK_TRACK),
                                                  button(LABEL_PLAYERS),
                                                  button(LABEL_OPTIONS),
                                                  Help};
// None stands at 4 and 20, matching the three rows. Entry 34 is written out in full because it is
// a caption to the left with a look of its own, and no click on it is handled. The length in 31
// starts as a plain field; drawLength writes its number.
static const AreaLabel LineUpTournamentLabels[36] = {
    Back,
    field(63, LABEL_ENTRANTS, CAPTION_ABOVE),
    field(63),
    field(63),
    None,
    CANDIDATE_LABELS,
    None,
    button(LABEL_START),
    None,
    look(LOOK_ARROW_UP),
    look(LOOK_TRACK),
    look(LOOK_ARROW_DOWN),
    button(LABEL_REMOVE),
    field(36),
    field(36),
    field(36),
    None,
    HMCM_LABELS,
    look(LOOK_ARROW_UP),
    look(LOOK_ARROW_DOWN),
    look(LOOK_TRACK),
    button(LABEL_PLAYERS),
    button(LABEL_OPTIONS),
    field(63),
    button(SYMBOL_PLUS),
    button(SYMBOL_MINUS),
    {LOOK_LABEL, 36, CAPTION_LEFT, LABEL_HOLE, TEXT_NONE},
    Help};
// The club caption is given to field 31 alone and so heads the column of four. The club names
// themselves are not labels: drawClubField writes them.
static const AreaLabel LineUpOneClubLabels[36] = {Back,
                                                  field(63, LABEL_ENTRANTS, CAPTION_ABOVE),
                                                  field(63),
                                                  field(63),
                                                  field(63),
                                                  CANDIDATE_LABELS,
                                                  None,
                                                  button(LABEL_START),
                                                  None,
                                                  look(LOOK_ARROW_UP),
                                                  look(LOOK_TRACK),
                                                  look(LOOK_ARROW_DOWN),
                                                  button(LABEL_REMOVE),
                                                  field(36),
                                                  field(36),
                                                  field(36),
                                                  field(36),
                                                  HMCM_LABELS,
                                                  look(LOOK_ARROW_UP),
                                                  look(LOOK_ARROW_DOWN),
                                                  look(LOOK_TRACK),
                                                  button(LABEL_PLAYERS),
                                                  button(LABEL_OPTIONS),
                                                  field(63, LABEL_CLUB, CAPTION_ABOVE),
                                                  field(63),
                                                  field(63),
                                                  field(63),
                                                  Help};
// The two entries after the rows and the two after the toggles are None, for the pair that fills
// only two rows. Field 31 has 62 where the others have 63, the same number that drawPairLabel
// uses.
static const AreaLabel LineUpPairsLabels[33] = {Back,
                                                field(63, LABEL_PAIR, CAPTION_ABOVE),
                                                field(63),
                                                None,
                                                None,
                                                CANDIDATE_LABELS,
                                                None,
                                                button(LABEL_START),
                                                None,
                                                look(LOOK_ARROW_UP),
                                                look(LOOK_TRACK),
                                                look(LOOK_ARROW_DOWN),
                                                button(LABEL_REMOVE),
                                                field(36),
                                                field(36),
                                                None,
                                                None,
                                                HMCM_LABELS,
                                                look(LOOK_ARROW_UP),
                                                look(LOOK_ARROW_DOWN),
                                                look(LOOK_TRACK),
                                                button(LABEL_PLAYERS),
                                                button(LABEL_OPTIONS),
                                                field(62),
                                                Help};
// The two tables of a layout must have the same length, since one number indexes both. These
// checks compare lengths only; whether a label describes the right area depends on the order.
static_assert(COUNT(LineUpSinglesAreas) == COUNT(LineUpSinglesLabels));
static_assert(COUNT(LineUpTournamentAreas) == COUNT(LineUpTournamentLabels));
static_assert(COUNT(LineUpOneClubAreas) == COUNT(LineUpOneClubLabels));
static_assert(COUNT(LineUpPairsAreas) == COUNT(LineUpPairsLabels));

// Makes a screen from the singles tables, for formats that differ only in backdrop, help page and
// title. The 32 is the number of areas; helpArea derives the number of the help button from it, so
// it must change with the tables.
#define SINGLES(name, file, help, title)                                                           \
    static const MenuScreen name = {                                                               \
        file, "menu11.pal", help, title, LineUpSinglesAreas, LineUpSinglesLabels, 32}
// The same for the pairs tables, which have 33 areas, so help is found at 32.
#define PAIRS(name, file, help, title)                                                             \
    static const MenuScreen name = {                                                               \
        file, "menu11.pal", help, title, LineUpPairsAreas, LineUpPairsLabels, 33}
// These four formats share one layout, and lineup_screen.cpp lists each of them as SINGLES in its
// Rules. A format moved to other tables needs its layout changed there too, or clicks and drawing
// would use the wrong areas.
SINGLES(MedalLineUp, "1Medal.cmp", HELP_THE_MEDAL_EVENT, LABEL_MEDAL);
SINGLES(MatchLineUp, "1match.cmp", HELP_MATCH_PLAY, LABEL_MATCH_PLAY);
SINGLES(StablefordLineUp, "1stable.cmp", HELP_THE_STABLEFORD_EVENT, LABEL_STABLEFORD);
SINGLES(SkinsLineUp, "1skins.cmp", HELP_SKINS, LABEL_SKINS);
// Written out instead of made by a macro, as this format alone uses the tournament tables. Its 36
// areas put help at 35.
static const MenuScreen TournamentLineUp = {"1torn.cmp",
                                            "menu11.pal",
                                            HELP_TOURNAMENT,
                                            LABEL_TOURNAMENT,
                                            LineUpTournamentAreas,
                                            LineUpTournamentLabels,
                                            36};
// Also 36 areas, but 31 to 34 are club fields here and length controls in the tournament. The same
// number therefore means different things, and lineup_screen.cpp checks the layout before it acts
// on one.
static const MenuScreen OneClubLineUp = {"1ocap.cmp",
                                         "menu11.pal",
                                         HELP_ONE_CLUB_PLUS_PUTTER,
                                         LABEL_ONE_CLUB,
                                         LineUpOneClubAreas,
                                         LineUpOneClubLabels,
                                         36};
// Nine formats are played in pairs: greensome, four-ball and foursomes, each as medal, match and
// stableford.
PAIRS(GreensomeMedalLineUp, "14gmedal.cmp", HELP_GREENSOME_MEDAL, LABEL_GREENSOME_MEDAL);
PAIRS(GreensomeMatchLineUp, "14gmatch.cmp", HELP_GREENSOME_MATCH_PLAY, LABEL_GREENSOME_MATCH);
PAIRS(GreensomeStablefordLineUp, "14gstabl.cmp", HELP_GREENSOME_STABLEFORD,
      LABEL_GREENSOME_STABLEFORD);
PAIRS(FourBallMedalLineUp, "14pmedal.cmp", HELP_FOUR_BALL_MEDAL, LABEL_FOUR_BALL_MEDAL);
PAIRS(FourBallMatchLineUp, "14pmatch.cmp", HELP_FOUR_BALL_MATCH_PLAY, LABEL_FOUR_BALL_MATCH);
PAIRS(FourBallStablefordLineUp, "14pstabl.cmp", HELP_FOUR_BALL_STABLEFORD,
      LABEL_FOUR_BALL_STABLEFORD);
PAIRS(FoursomesMedalLineUp, "14smedal.cmp", HELP_FOURSOMES_STABLEFORD, LABEL_FOURSOMES_MEDAL);
PAIRS(FoursomesMatchLineUp, "14smatch.cmp", HELP_FOUR_BALL_MATCH_PLAY, LABEL_FOURSOMES_MATCH);
PAIRS(FoursomesStablefordLineUp, "14sstabl.cmp", HELP_FOURSOMES_STABLEFORD,
      LABEL_FOURSOMES_STABLEFORD);

// Ties screen numbers to looks. lookOf searches by number, so the order is free, but each number
// must also be the lineUpScreen of a format in the Rules of lineup_screen.cpp: runLineUp gives up
// with 0 if either search fails. A const array is local to its file unless it was declared extern
// before, so the include of results_areas.h is needed for the other files to see it.
const LineUpScreen LineUpScreens[15] = {
    {19, &MedalLineUp},          {35, &MatchLineUp},          {29, &StablefordLineUp},
    {56, &SkinsLineUp},          {22, &TournamentLineUp},     {24, &OneClubLineUp},
    {41, &GreensomeMedalLineUp}, {45, &GreensomeMatchLineUp}, {43, &GreensomeStablefordLineUp},
    {25, &FourBallMedalLineUp},  {37, &FourBallMatchLineUp},  {31, &FourBallStablefordLineUp},
    {27, &FoursomesMedalLineUp}, {39, &FoursomesMatchLineUp}, {33, &FoursomesStablefordLineUp}};

// A flat list of the screens: the 15 line-ups above, six boards, the two slot screens and the
// pause menu. Unlike LineUpScreens it carries no screen numbers. A new line-up has to be entered
// in both.
const MenuScreen* const ResultsMenuScreens[] = {
    &MedalLineUp,          &MatchLineUp,          &StablefordLineUp,
    &SkinsLineUp,          &TournamentLineUp,     &OneClubLineUp,
    &GreensomeMedalLineUp, &GreensomeMatchLineUp, &GreensomeStablefordLineUp,
    &FourBallMedalLineUp,  &FourBallMatchLineUp,  &FourBallStablefordLineUp,
    &FoursomesMedalLineUp, &FoursomesMatchLineUp, &FoursomesStablefordLineUp,
    &BoardGolferScreen,    &BoardCountryScreen,   &BoardManScreen,
    &BoardMedScreen,       &BoardMatScreen,       &BoardSkinsScreen,
    &SaveSlotScreen,       &LoadSlotScreen,       &PauseMenuScreen};
// Taken from the array itself, so it follows when a screen is added or removed.
const int ResultsMenuScreenCount = int(sizeof(ResultsMenuScreens) / sizeof(ResultsMenuScreens[0]));
