// Footers of the message box and the viewer, per edition.
#include "update/qwil/words.h"

int QwilEdition = QWIL_GERMAN;

static const char* const Words[QWIL_LANGUAGES][QWIL_WORDS] = {
    {"[Enter] Weiter", "[Esc] Ende", "[Esc] Ende, \x11\x1e\x1f\x10 [PgUp] [PgDn] [Home] [End]"},
    {"[Enter] Continue", "[Esc] Exit", "[Esc] Exit, \x11\x1e\x1f\x10 [PgUp] [PgDn] [Home] [End]"},
};

const char* qwilWord(QwilWord word) {
    return Words[QwilEdition == QWIL_ENGLISH ? QWIL_ENGLISH : QWIL_GERMAN][word];
}
