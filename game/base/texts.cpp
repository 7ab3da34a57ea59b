// The edition's table of texts.
#include "game/base/texts.h"

// Symbol ids index the shared table: SYMBOL_2W gives Symbols[1], "2W". Languages other than
// English use German; out-of-range ids give "".
const char* textIn(int language, TextId id) {
    if (id >= SYMBOL_FIRST && id < TEXT_COUNT) return Symbols[id - SYMBOL_FIRST].text;
    const TextEntry* table = language == LANGUAGE_ENGLISH ? TextsEnglish : TextsGerman;
    return id >= 0 && id < EditionTextCount ? table[id].text : "";
}
