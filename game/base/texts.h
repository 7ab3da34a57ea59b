// Every text the game draws or prints, by id, in each edition (code page 437). The
// drawn texts and the printed ones keep their place in the code; only the words live here.
#pragma once

#include "game/base/config.h"

enum TextId : int {
    TEXT_NONE,               // no text (an area without words)
    TEXT_END_MESSAGE,        // printed when the game ends
    TEXT_ERROR_LOADING_GAME, // printed when a saved game cannot be read back
    TEXT_DISC_FOUND,         // disc-change status lines
    TEXT_DISC_WRONG,
    TEXT_DISC_FOREIGN,
    TEXT_SLOT_DAMAGED,    // %d: the slot
    TEXT_SLOT_NOT_A_GAME, // %d: the slot
    TEXT_LAST_SHOT_HOLED, // the result line under the shot screen
    TEXT_LAST_SHOT_INCH,
    TEXT_LAST_SHOT_INCHES, // %d
    TEXT_LAST_SHOT_FEET,   // %d
    TEXT_LAST_SHOT_YARD,
    TEXT_LAST_SHOT_YARDS, // %d
    TEXT_LANGUAGE_NAME,   // the options screen's language field

    // Menu labels, captions and titles the disc builder draws on the backdrops.
    LABEL_BACK,
    LABEL_HELP,
    LABEL_END,
    LABEL_TEAM_CUP,
    LABEL_PRACTICE,
    LABEL_MORE_EVENTS,
    LABEL_QUICK_ROUND,
    LABEL_LOAD_A_SAVED_GAME,
    LABEL_MAIN_MENU,
    LABEL_GO_ON,
    LABEL_QUIT,
    LABEL_QUIT_THE_GAME,
    LABEL_EDIT_PLAYER,
    LABEL_DELETE_PLAYER,
    LABEL_STATISTICS,
    LABEL_NEW_PLAYER,
    LABEL_PLAYERS,
    LABEL_NAME,
    LABEL_HANDICAP,
    LABEL_MALE,
    LABEL_FEMALE,
    LABEL_RIGHT,
    LABEL_LEFT,
    LABEL_CLUBS,
    LABEL_OK,
    LABEL_SEX,
    LABEL_HAND,
    LABEL_SAVE,
    LABEL_DELETE,
    LABEL_AVG_ROUND,
    LABEL_BEST_ROUND,
    LABEL_LONGEST_DRIVE,
    LABEL_AVG_DRIVE,
    LABEL_FAIRWAYS,
    LABEL_FAIRWAY_RATE,
    LABEL_GREENS,
    LABEL_AVG_PAR_3,
    LABEL_AVG_PAR_4,
    LABEL_AVG_PAR_5,
    LABEL_COUNTRIES,
    LABEL_PLAYING_CONDITIONS,
    LABEL_LANGUAGE,
    LABEL_OPTIONS,
    LABEL_NORMAL,
    LABEL_NONE,
    LABEL_SOFT,
    LABEL_FIRM,
    LABEL_STRENGTH,
    LABEL_WIND,
    LABEL_GROUND,
    LABEL_MEDAL,
    LABEL_SINGLES,
    LABEL_STABLEFORD,
    LABEL_TOURNAMENT,
    LABEL_MATCH_PLAY,
    LABEL_SKINS,
    LABEL_4_BALL_MEDAL,
    LABEL_PAIRS,
    LABEL_4_BALL_MATCH,
    LABEL_4_BALL_STBL,
    LABEL_FOURS_MEDAL,
    LABEL_FOURS_MATCH,
    LABEL_FOURS_STBL,
    LABEL_GREENS_MEDAL,
    LABEL_GREENS_MATCH,
    LABEL_GREENS_STBL,
    LABEL_1_CLUB,
    LABEL_CONDITIONS,
    LABEL_MENU,
    LABEL_PLAY_A_HOLE,
    LABEL_APPROACH,
    LABEL_CHIPPING_IN_FEET,
    LABEL_RANDOM,
    LABEL_DRIVING_RANGE,
    LABEL_START,
    LABEL_COMPUTER,
    LABEL_TEAM_CHOICE,
    LABEL_COUNTRY_1,
    LABEL_COUNTRY_2,
    LABEL_DONE,
    LABEL_PLAYER_1,
    LABEL_PLAYER_2,
    LABEL_VIEW_BALL,
    LABEL_TEAM,
    LABEL_CHOOSE_THE_DRIVE,
    LABEL_ENTRANTS,
    LABEL_REMOVE,
    LABEL_HOLE,
    LABEL_CLUB,
    LABEL_PAIR,
    LABEL_ONE_CLUB,
    LABEL_GREENSOME_MEDAL,
    LABEL_GREENSOME_MATCH,
    LABEL_GREENSOME_STABLEFORD,
    LABEL_FOUR_BALL_MEDAL,
    LABEL_FOUR_BALL_MATCH,
    LABEL_FOUR_BALL_STABLEFORD,
    LABEL_FOURSOMES_MEDAL,
    LABEL_FOURSOMES_MATCH,
    LABEL_FOURSOMES_STABLEFORD,
    LABEL_POS,
    LABEL_RD,
    LABEL_STOP,
    LABEL_SC,
    LABEL_PTS,
    LABEL_COUNTRY,
    LABEL_NATIONS,
    LABEL_STANDINGS,
    LABEL_LEADERBOARD,
    LABEL_SAVED_GAME,
    LABEL_LOAD,
    LABEL_SAVE_GAME,
    LABEL_LOAD_GAME,
    LABEL_PLAY_ON,
    LABEL_SAVE_PLAY_ON,
    LABEL_SAVE_STOP,
    LABEL_GIVE_UP,
    LABEL_PAUSE,

    TEXT_WORDS_END, // the ids above have a text per edition; the symbols below are shared

    // Numbers and club marks on buttons, the same in every edition.
    SYMBOL_FIRST = TEXT_WORDS_END,
    SYMBOL_DR = SYMBOL_FIRST,
    SYMBOL_2W,
    SYMBOL_3W,
    SYMBOL_4W,
    SYMBOL_5W,
    SYMBOL_1I,
    SYMBOL_2I,
    SYMBOL_3I,
    SYMBOL_4I,
    SYMBOL_5I,
    SYMBOL_6I,
    SYMBOL_7I,
    SYMBOL_8I,
    SYMBOL_9I,
    SYMBOL_PW,
    SYMBOL_SW,
    SYMBOL_PLUS,
    SYMBOL_MINUS,
    SYMBOL_1,
    SYMBOL_2,
    SYMBOL_3,
    SYMBOL_4,
    SYMBOL_5,
    SYMBOL_6,
    SYMBOL_7,
    SYMBOL_8,
    SYMBOL_9,
    SYMBOL_10,
    SYMBOL_11,
    SYMBOL_12,
    SYMBOL_13,
    SYMBOL_14,
    SYMBOL_15,
    SYMBOL_16,
    SYMBOL_17,
    SYMBOL_18,
    SYMBOL_50,
    SYMBOL_75,
    SYMBOL_100,
    SYMBOL_125,
    SYMBOL_150,
    SYMBOL_175,
    TEXT_COUNT
};

struct TextEntry {
    TextId id;
    const char* text;
};

constexpr int EditionTextCount = TEXT_WORDS_END;
constexpr int SymbolCount = TEXT_COUNT - SYMBOL_FIRST;

// In the order of TextId, one entry per id.
extern const TextEntry TextsGerman[EditionTextCount];
extern const TextEntry TextsEnglish[EditionTextCount];
extern const TextEntry Symbols[SymbolCount];

// The text of an edition, and of the edition golf.cfg chose.
const char* textIn(int language, TextId id);
inline const char* gameText(TextId id) {
    return textIn(Language, id);
}
