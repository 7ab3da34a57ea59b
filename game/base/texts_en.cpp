// The English edition's texts.
#include "game/base/texts.h"

// Holds the English wording, which textIn uses only when the language equals LANGUAGE_ENGLISH. A
// line with %d needs one int when formatted, and its German counterpart must take the same
// argument; the lines for 1 inch and 1 yard take none.
const TextEntry TextsEnglish[TEXT_COUNT] = {
    {TEXT_END_MESSAGE, "\nThank you for playing Orvalle.\n"},
    {TEXT_ERROR_LOADING_GAME, "\nError loading tournament data."},
    {TEXT_DISC_FOUND, "Found correct Orvalle CD-ROM."},
    {TEXT_DISC_WRONG, "Incorrect Orvalle CD-ROM placed in drive."},
    {TEXT_DISC_FOREIGN, "Not a Orvalle CD-ROM."},
    {TEXT_SLOT_DAMAGED, "Saved game %d is damaged"},
    {TEXT_SLOT_NOT_A_GAME, "Saved game %d is not a game"},
    {TEXT_LAST_SHOT_HOLED, "Last shot went in the hole."},
    {TEXT_LAST_SHOT_INCH, "Last shot went 1 inch."},
    {TEXT_LAST_SHOT_INCHES, "Last shot went %d inches."},
    {TEXT_LAST_SHOT_FEET, "Last shot went %d feet."},
    {TEXT_LAST_SHOT_YARD, "Last shot went 1 yard."},
    {TEXT_LAST_SHOT_YARDS, "Last shot went %d yards."},
    {TEXT_LANGUAGE_NAME, "English"},
};
