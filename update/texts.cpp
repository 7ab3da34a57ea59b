// The installer's edition and its table.
#include "update/texts.h"

#include "pc/locale.h"
#include "update/qwil/words.h"

// Looks texts up by position in the current edition's table; an id out of range gives an empty
// string.
const char* updateText(UpdateTextId id) {
    const UpdateText* table = QwilEdition == QWIL_ENGLISH ? UpdateTextsEnglish : UpdateTextsGerman;
    return id >= 0 && id < UT_COUNT ? table[id].text : "";
}

void chooseUpdateEdition() {
    QwilEdition = pcLocaleStartsWith("de") ? QWIL_GERMAN : QWIL_ENGLISH;
}
