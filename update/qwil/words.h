// The edition the text windows speak, and the words of their own footers.
#pragma once

enum QwilLanguage { QWIL_GERMAN = 0, QWIL_ENGLISH = 1, QWIL_LANGUAGES = 2 };
// Chosen by the program at start (the installer: from the locale).
extern int QwilEdition;

enum QwilWord { QWIL_ENTER_CONTINUE, QWIL_ESC_EXIT, QWIL_ESC_EXIT_KEYS, QWIL_WORDS };
const char* qwilWord(QwilWord word);
