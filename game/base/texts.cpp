// The edition's table of texts.
#include "game/base/texts.h"

const char* textIn(int language, TextId id) {
    const TextEntry* table = language == LANGUAGE_ENGLISH ? TextsEnglish : TextsGerman;
    return id >= 0 && id < TEXT_COUNT ? table[id].text : "";
}
