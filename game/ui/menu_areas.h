// Hot areas and labels of the menu screens (data only: the screens test clicks against the
// areas, the disc builder draws the backdrops from the same tables).
#pragma once

#include "game/base/texts.h"
#include "game/graphics/menu_area.h"

#include <cstdint>

// How a backdrop shows an area.
enum AreaLook : uint8_t {
    LOOK_NONE = 0, // empty slot, or an area the screen never uses: nothing drawn
    LOOK_BUTTON,   // raised button, face 41 (pressed and toggled looks swap it)
    LOOK_TOGGLE,   // raised on/off button, face 63 (46 when toggled on)
    LOOK_FIELD,    // sunken field in `background`, where the screen writes text
    LOOK_ARROW_UP, // small raised buttons with an arrow
    LOOK_ARROW_DOWN,
    LOOK_ARROW_LEFT,
    LOOK_ARROW_RIGHT,
    LOOK_TRACK, // scroll track or slider, sunken, in `background`
    LOOK_FLAG,  // a place for a flag picture
    LOOK_LABEL, // framed text without an action
    LOOK_SLOT   // save-slot button, face 38 (recoloured by the slot screens)
};

enum CaptionPlace : uint8_t { CAPTION_LEFT = 0, CAPTION_ABOVE = 1 };

// The look of one area and the words on it (ids of the texts tables).
struct AreaLabel {
    uint8_t look;
    uint8_t background; // LOOK_FIELD / LOOK_TRACK: the colour the screen writes on
    uint8_t captionPlace;
    TextId text;    // inside the area (TEXT_NONE: none)
    TextId caption; // beside or above the area (TEXT_NONE: none)
};

// One backdrop: its files in \golf\data\menus, help title and tables.
struct MenuScreen {
    const char* backdrop;
    const char* palette;
    TextId helpTitle; // the topic of golf.hlp (TEXT_NONE: the screen has no help)
    TextId title;     // heading on the backdrop
    const MenuArea* areas;
    const AreaLabel* labels;
    int count;
};

constexpr int ColourMark = 33;       // markArea of a selected row
constexpr int ColourButtonFace = 41; // LOOK_BUTTON
constexpr int ColourToggleFace = 63; // LOOK_TOGGLE and large-font fields
constexpr int ColourSlot = 38;       // LOOK_SLOT

// The menu screens of this subsystem (main, quit, player screens, options, conditions,
// formats, practice, team, countries, greensome choice, help pages).
extern const MenuArea MainMenuAreas[7];
extern const MenuArea QuitAreas[2];
extern const MenuArea PlayerMenuAreas[6];
extern const MenuArea NewPlayerAreas[26];
extern const MenuArea EditPlayerAreas[32];
extern const MenuArea DeletePlayerAreas[13];
extern const MenuArea StatisticsAreas[23];
extern const MenuArea OptionsAreas[7]; // 5: the language button, 6: its field
extern const MenuArea ConditionsAreas[13];
extern const MenuArea FormatsAreas[19];
extern const MenuArea PracticeAreas[46];
extern const MenuArea TeamAreas[38];
extern const MenuArea CountryAreas[22];
extern const MenuArea GreensomeAreas[20];
extern const MenuArea HelpPageAreas[1]; // one-page topic (and the last page): exit
extern const MenuArea HelpMoreAreas[2]; // longer topic: exit, next page

extern const MenuScreen MainMenuScreen, QuitScreen, PlayerMenuScreen, NewPlayerScreen,
    EditPlayerScreen, DeletePlayerScreen, StatisticsScreen, OptionsScreen, ConditionsScreen,
    FormatsScreen, PracticeScreen, TeamScreen, CountryScreen, GreensomeScreen, HelpPageScreen,
    HelpMoreScreen;

// Every screen above, for the builder and the tests.
extern const MenuScreen* const MenuScreens[];
extern const int MenuScreenCount;
