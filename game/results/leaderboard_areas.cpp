#include "game/results/results_areas.h"

static constexpr AreaLabel button(const char* text) {
    return {LOOK_BUTTON, ColourButtonFace, CAPTION_LEFT, text, nullptr};
}
static constexpr AreaLabel column(uint8_t bg, const char* caption) {
    return {LOOK_FIELD, bg, CAPTION_ABOVE, nullptr, caption};
}
static constexpr AreaLabel look(uint8_t l) {
    return {l, 35, CAPTION_LEFT, nullptr, nullptr};
}

// Columns: position, name, round, hole, score (their top rows; ten rows of 20 lines below).
#define COLUMNS(a, b, d)                                                                           \
    {a, 88, 24, 16}, {b, 88, 94, 16}, {352, 88, 28, 16}, {404, 88, 28, 16}, {                      \
        d, 88, 32, 16                                                                              \
    }
const MenuArea BoardManAreas[8] = {
    {8, 352, 65, 40}, COLUMNS(168, 224, 456), {275, 308, 94, 21}, {560, 352, 72, 40}};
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
const MenuArea BoardGolferAreas[11] = {{395, 306, 96, 24}, TEAM_COLUMNS,      {8, 352, 65, 40},
                                       {149, 306, 97, 25}, {152, 88, 16, 16}, {152, 272, 16, 16},
                                       {560, 352, 72, 40}};
const MenuArea BoardCountryAreas[11] = {{395, 306, 97, 25}, TEAM_COLUMNS,      {8, 352, 65, 40},
                                        {149, 306, 97, 25}, {152, 88, 16, 16}, {152, 272, 16, 16},
                                        {560, 352, 72, 40}};

#define COLUMN_LABELS(score)                                                                       \
    column(56, "Pl"), column(58, "Name"), column(35, "Rd"), column(35, "Loch"), column(38, score)
static const AreaLabel BoardLabels[8] = {button("Stopp"), COLUMN_LABELS("Erg"), button("Weiter"),
                                         button("Hilfe")};
static const AreaLabel BoardPointsLabels[8] = {button("Stopp"), COLUMN_LABELS("Pkt"),
                                               button("Weiter"), button("Hilfe")};
static const AreaLabel BoardGolferLabels[11] = {button("Weiter"),
                                                COLUMN_LABELS("Erg"),
                                                button("Stopp"),
                                                button("L\x84"
                                                       "nder"),
                                                look(LOOK_ARROW_UP),
                                                look(LOOK_ARROW_DOWN),
                                                button("Hilfe")};
static const AreaLabel BoardCountryLabels[11] = {
    button("Weiter"),    column(56, "Pl"),      column(58, "Land"), column(35, "Rd"),
    column(35, "Loch"),  column(38, "Erg"),     button("Stopp"),    button("Spieler"),
    look(LOOK_ARROW_UP), look(LOOK_ARROW_DOWN), button("Hilfe")};

const MenuScreen BoardGolferScreen = {"leader1.cmp",
                                      "leader.pal",
                                      "TOURNIER - PERSON",
                                      "Team-Wettbewerb",
                                      BoardGolferAreas,
                                      BoardGolferLabels,
                                      11};
const MenuScreen BoardCountryScreen = {"leader2.cmp",
                                       "leader.pal",
                                       "TOURNIER - PERSON",
                                       "L\x84"
                                       "nderwertung",
                                       BoardCountryAreas,
                                       BoardCountryLabels,
                                       11};
const MenuScreen BoardManScreen = {"1leadman.cmp",
                                   "leader.pal",
                                   "TOURNIER - PERSON",
                                   "Zwischenstand",
                                   BoardManAreas,
                                   BoardLabels,
                                   8};
const MenuScreen BoardMedScreen = {"1leadmed.cmp",
                                   "leader.pal",
                                   "TOURNIER - PERSON",
                                   "Turnierstand",
                                   BoardMedAreas,
                                   BoardLabels,
                                   8};
const MenuScreen BoardMatScreen = {"1leadmat.cmp",
                                   "leader.pal",
                                   "TOURNIER - TEAM",
                                   "Zwischenstand",
                                   BoardMatAreas,
                                   BoardPointsLabels,
                                   8};
const MenuScreen BoardSkinsScreen = {"1leadski.cmp",
                                     "leader.pal",
                                     "TOURNIER - PERSON",
                                     "Skins",
                                     BoardSkinsAreas,
                                     BoardPointsLabels,
                                     8};

// Save, load and pause.
#define SLOT(k)                                                                                    \
    { 120 + 40 * k, 192, 32, 24 }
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
static constexpr AreaLabel slot(const char* text, const char* caption = nullptr) {
    return {LOOK_SLOT, ColourSlot, CAPTION_ABOVE, text, caption};
}
#define SLOT_LABELS                                                                                \
    slot("1", "Spielstand"), slot("2"), slot("3"), slot("4"), slot("5"), slot("6"), slot("7"),     \
        slot("8"), slot("9"), slot("10")
static const AreaLabel SaveLabels[13] = {button("Zur\x81"
                                                "ck"),
                                         button("Sichern"), button("Hilfe"), SLOT_LABELS};
static const AreaLabel LoadLabels[13] = {button("Zur\x81"
                                                "ck"),
                                         button("Laden"), button("Hilfe"), SLOT_LABELS};
const MenuScreen SaveSlotScreen = {"menu13.cmp",
                                   "menu.pal",
                                   "ZUR FORTSETZUNG EINES GESPEICHERTEN SPIELE",
                                   "Spiel speichern",
                                   SaveSlotAreas,
                                   SaveLabels,
                                   13};
const MenuScreen LoadSlotScreen = {"menu14.cmp",
                                   "menu.pal",
                                   "ZUR FORTSETZUNG EINES GESPEICHERTEN SPIELE",
                                   "Spiel laden",
                                   SaveSlotAreas,
                                   LoadLabels,
                                   13};
const MenuArea PauseAreas[4] = {
    {200, 136, 232, 24}, {232, 168, 168, 24}, {232, 192, 168, 24}, {256, 224, 128, 24}};
static const AreaLabel PauseLabels[4] = {button("Weiterspielen"), button("Sichern, weiter"),
                                         button("Sichern, Ende"),
                                         button("Aufh\x94"
                                                "ren")};
const MenuScreen PauseMenuScreen = {"menu12.cmp", "menu.pal",  nullptr, "Pause",
                                    PauseAreas,   PauseLabels, 4};
