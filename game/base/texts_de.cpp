// The German edition's texts.
#include "game/base/texts.h"

// Holds the German wording, which textIn uses for any language value other than LANGUAGE_ENGLISH.
// A hex escape swallows every hex digit after it, so \xe1, the code page 437 sharp s, relies on
// the full stop that follows to end it.
const TextEntry TextsGerman[TEXT_COUNT] = {
    {TEXT_END_MESSAGE, "\nVielen Dank, dass Sie Orvalle gespielt haben.\n"},
    {TEXT_ERROR_LOADING_GAME, "\nFehler beim Laden der Turnierdaten."},
    {TEXT_DISC_FOUND, "Richtige Orvalle CD-ROM gefunden."},
    {TEXT_DISC_WRONG, "Falsche Orvalle CD-ROM im Laufwerk."},
    {TEXT_DISC_FOREIGN, "Keine Orvalle CD-ROM."},
    {TEXT_SLOT_DAMAGED, "Spielstand %d ist defekt"},
    {TEXT_SLOT_NOT_A_GAME, "Spielstand %d ist kein Spiel"},
    {TEXT_LAST_SHOT_HOLED, "Letzter Schlag: eingelocht."},
    {TEXT_LAST_SHOT_INCH, "Letzter Schlag: 1 Zoll."},
    {TEXT_LAST_SHOT_INCHES, "Letzter Schlag: %d Zoll."},
    {TEXT_LAST_SHOT_FEET, "Letzter Schlag: %d Fu\xe1."},
    {TEXT_LAST_SHOT_YARD, "Letzter Schlag: 1 Yard."},
    {TEXT_LAST_SHOT_YARDS, "Letzter Schlag: %d Yards."},
    {TEXT_LANGUAGE_NAME, "Deutsch"},
};
