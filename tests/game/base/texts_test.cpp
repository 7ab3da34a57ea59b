// The two editions' tables: complete, in order, with the same conversions, each in its words.
#include "game/base/texts.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The index into this array is also the language number handed to textIn below, so the order must
// match the language constants.
const TextEntry* const Tables[LANGUAGE_COUNT] = {TextsGerman, TextsEnglish};

// The printf conversions of a text, in order ("%d%s").
std::string conversions(const char* text) {
    // Flags, width and precision are skipped up to the first letter or second percent sign: "%-5d
    // of %s" gives "%d%s", and "%%" is kept as "%%". A lone percent sign at the end adds nothing.
    std::string out;
    for (const char* p = text; *p; p++) {
        if (*p != '%') continue;
        p++;
        while (*p && !std::isalpha(uint8_t(*p)) && *p != '%') p++;
        if (!*p) break;
        out += '%';
        out += *p;
    }
    return out;
}

// The words of a text, lower case (code page 437 letters count as letters).
std::vector<std::string> words(const char* text) {
    // The loop also runs on the closing zero byte, so a word that ends the text is stored before
    // the return: "Hole 7, Par" gives "hole" and "par". The cast to uint8_t matters because
    // isalpha and tolower are undefined for negative values, which code page 437 letters would be
    // where char is signed.
    std::vector<std::string> out;
    std::string w;
    for (const char* p = text;; p++) {
        uint8_t c = uint8_t(*p);
        if (c && (std::isalpha(c) || c >= 0x80)) {
            w += char(std::tolower(c));
            continue;
        }
        if (!w.empty()) out.push_back(w);
        w.clear();
        if (!c) return out;
    }
}

TEST(Texts, EveryIdInBothEditionsInOrderWithTheSameConversions) {
    for (int id = 0; id < EditionTextCount; id++) {
        for (int l = 0; l < LANGUAGE_COUNT; l++) {
            EXPECT_EQ(Tables[l][id].id, id) << "edition " << l << " entry " << id;
            // An assertion, not an expectation, because the next check reads the first character
            // and must not run on a null pointer.
            ASSERT_TRUE(Tables[l][id].text) << "edition " << l << " id " << id;
            EXPECT_EQ(Tables[l][id].text[0] == 0, id == TEXT_NONE)
                << "edition " << l << " id " << id;
        }
        // One argument list can serve both editions only if the conversions agree in kind and
        // order. The words around them and the field widths may differ.
        EXPECT_EQ(conversions(TextsGerman[id].text), conversions(TextsEnglish[id].text))
            << TextsGerman[id].text << " / " << TextsEnglish[id].text;
    }
    // Symbols are stored once, numbered without gaps from SYMBOL_FIRST, and textIn must give the
    // same one for each language.
    for (int k = 0; k < SymbolCount; k++) {
        EXPECT_EQ(Symbols[k].id, SYMBOL_FIRST + k) << "symbol entry " << k;
        ASSERT_TRUE(Symbols[k].text && Symbols[k].text[0]) << "symbol entry " << k;
        for (int l = 0; l < LANGUAGE_COUNT; l++)
            EXPECT_STREQ(textIn(l, TextId(SYMBOL_FIRST + k)), Symbols[k].text);
    }
}

TEST(Texts, NoEditionSpeaksTheOthersCommonWords) {
    // The literals split after \x81 and so on are one entry: C++ joins neighbouring strings, and
    // without the split the c of "ck" would be read as another hex digit of the escape. A comma
    // between the halves would make two wrong words.
    static const char* const German[] = {"der",
                                         "die",
                                         "das",
                                         "und",
                                         "ist",
                                         "nicht",
                                         "ein",
                                         "eine",
                                         "kein",
                                         "keine",
                                         "mit",
                                         "von",
                                         "zur\x81"
                                         "ck",
                                         "bitte",
                                         "spieler",
                                         "schlag",
                                         "loch",
                                         "letzter",
                                         "spiel",
                                         "fehler",
                                         "richtige",
                                         "falsche",
                                         "laufwerk",
                                         "spielstand",
                                         "danke",
                                         "sie",
                                         "haben",
                                         "zoll",
                                         "fu\xe1",
                                         "eingelocht",
                                         "deutsch"};
    // Entries must be lower case, since words() lowers its letters and the comparison is exact.
    // Whole words are compared, so "is" does not match inside "list".
    static const char* const English[] = {
        "the",   "and",   "is",    "not",  "a",    "of",     "with",  "please",  "player",
        "shot",  "hole",  "last",  "went", "game", "error",  "found", "correct", "incorrect",
        "saved", "thank", "you",  "inch", "inches", "feet",  "damaged", "english"};
    // Each table is paired with the other language's list.
    struct Check {
        const TextEntry* table;
        const char* const* foreign;
        size_t count;
    } checks[] = {{TextsEnglish, German, std::size(German)},
                  {TextsGerman, English, std::size(English)}};
    for (const Check& c : checks) {
        for (int id = 0; id < EditionTextCount; id++) {
            for (const std::string& w : words(c.table[id].text)) {
                for (size_t f = 0; f < c.count; f++)
                    EXPECT_NE(w, c.foreign[f]) << "in \"" << c.table[id].text << "\"";
            }
        }
    }
}

TEST(Texts, TheChosenEditionAnswers) {
    // gameText goes by the global Language at the time of the call, so switching it takes effect
    // at once. The test leaves it on German.
    Language = LANGUAGE_ENGLISH;
    EXPECT_STREQ(gameText(TEXT_LANGUAGE_NAME), "English");
    Language = LANGUAGE_GERMAN;
    EXPECT_STREQ(gameText(TEXT_LANGUAGE_NAME), "Deutsch");
    EXPECT_STREQ(textIn(LANGUAGE_ENGLISH, TEXT_COUNT), "");
}

} // namespace
