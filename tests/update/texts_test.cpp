// The installer's two tables: complete, in order, with the same conversions, each in its
// own words.
#include "update/qwil/words.h"
#include "update/readme.h"
#include "update/texts.h"

#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <strings.h>

namespace {

// Collects the character right after each percent sign, so "%s of %d" gives "sd". The search goes
// on two characters later, which makes "%%" count once and keeps its second half from starting
// another conversion.
std::string conversions(const char* text) {
    std::string out;
    for (const char* p = std::strchr(text, '%'); p; p = std::strchr(p + 2, '%')) out += p[1];
    return out;
}

// Finds whole words without regard to case: a letter just before or just after rules a match out,
// so "is" is not found in "this" or "island".
bool hasWord(const char* text, const char* word) {
    const size_t n = std::strlen(word);
    for (const char* p = text; *p; p++) {
        if (p != text && std::isalpha(uint8_t(p[-1]))) continue;
        if (strncasecmp(p, word, n) == 0 && !std::isalpha(uint8_t(p[n]))) return true;
    }
    return false;
}

// A hit counts even where the spelling belongs to both languages: "die" is an English word too, so
// the English texts have to do without it.
const char* const German[] = {"nicht",  "der", "die", "das", "von", "beim",
                              "Fehler", "und", "mit", "ist", "Sie"};
const char* const English[] = {"not", "the", "of", "error", "and", "with", "file", "is", "you"};

TEST(UpdateTexts, BothEditionsCompleteInOrderAndInTheirOwnWords) {
    for (int id = 0; id < UT_COUNT; id++) {
        const UpdateText& de = UpdateTextsGerman[id];
        const UpdateText& en = UpdateTextsEnglish[id];
        // An entry's id must equal its place, so a line left out or swapped in one table shows
        // here.
        EXPECT_EQ(de.id, id);
        EXPECT_EQ(en.id, id);
        // This has to stop the test, because the checks below read through both pointers.
        ASSERT_TRUE(de.text && en.text && de.text[0] && en.text[0]) << id;
        // The same conversions in the same order let one list of arguments serve both editions.
        EXPECT_EQ(conversions(de.text), conversions(en.text)) << de.text << " / " << en.text;
        for (const char* w : German) EXPECT_FALSE(hasWord(en.text, w)) << en.text;
        for (const char* w : English) EXPECT_FALSE(hasWord(de.text, w)) << de.text;
    }
    // QwilEdition switches the installer's texts and the library's words together.
    QwilEdition = QWIL_GERMAN;
    EXPECT_STREQ(updateText(UT_FATAL_ERROR), "Schwerer Fehler");
    EXPECT_STREQ(qwilWord(QWIL_ENTER_CONTINUE), "[Enter] Weiter");
    QwilEdition = QWIL_ENGLISH;
    EXPECT_STREQ(updateText(UT_FATAL_ERROR), "Fatal Error");
    EXPECT_STREQ(qwilWord(QWIL_ENTER_CONTINUE), "[Enter] Continue");
}

// UPDATE.TXT: each edition's in its own words, both naming the same files and version.
TEST(UpdateTexts, BothReadmesInTheirOwnWords) {
    const char* de = UpdateReadme[QWIL_GERMAN];
    const char* en = UpdateReadme[QWIL_ENGLISH];
    for (const char* w : German) EXPECT_FALSE(hasWord(en, w)) << w;
    for (const char* w : English) EXPECT_FALSE(hasWord(de, w)) << w;
    for (const char* fact : {"1.02", "TARNEK.EXE", "TARNEK.DAT", "UPDATE.TXT", "GUS0.BIN",
                             "ULTRAMID.EXE", "ULTRAMID.INI", "GOLF.BAT", "GOLF.CFG", " Y"}) {
        EXPECT_NE(std::strstr(de, fact), nullptr) << fact;
        EXPECT_NE(std::strstr(en, fact), nullptr) << fact;
    }
}

} // namespace
