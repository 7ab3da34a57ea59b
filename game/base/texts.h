// Every text the game draws or prints, by id, in each edition (code page 437). The
// drawn texts and the printed ones keep their place in the code; only the words live here.
#pragma once

#include "game/base/config.h"

enum TextId : int {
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
    TEXT_COUNT
};

struct TextEntry {
    TextId id;
    const char* text;
};

// In the order of TextId, one entry per id.
extern const TextEntry TextsGerman[TEXT_COUNT];
extern const TextEntry TextsEnglish[TEXT_COUNT];

// The text of an edition, and of the edition golf.cfg chose.
const char* textIn(int language, TextId id);
inline const char* gameText(TextId id) {
    return textIn(Language, id);
}
