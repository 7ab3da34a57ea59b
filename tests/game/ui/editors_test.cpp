#include "game/ui/editors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr uint8_t Enter = 0x1C, Backspace = 0x0E, Q = 0x10, One = 0x02, Zero = 0x0B, F1 = 0x3B;

TEST(Editors, NameCharactersAreLettersUmlautsSharpSAndTheBlank) {
    for (uint8_t c : std::initializer_list<uint8_t>{'a', 'z', 'Y', ' ', 0x81 /* ü */, 0x8E /* Ä */,
                                                    0x99 /* Ö */, 0xE1 /* ß */, 0xA4 /* ñ */})
        EXPECT_TRUE(nameChar(c)) << int(c);
    for (uint8_t c : std::initializer_list<uint8_t>{'1', '-', '.', 0x9B /* ¢ */, 0xB0, 0xE0 /* α */,
                                                    0x7F, 0x08})
        EXPECT_FALSE(nameChar(c)) << int(c);
    EXPECT_EQ(digitKeyChar(One), '1');
    EXPECT_EQ(digitKeyChar(0x0A), '9');
    EXPECT_EQ(digitKeyChar(Zero), '0');
    EXPECT_EQ(digitKeyChar(Q), 0);
}

// Types into a name of at most maxLen letters: characters as typed, '\r' Enter and '\b'
// Backspace by scan code, any other key below 8 a key without a character (F1). The text and
// the last result.
std::string typeName(const char* input, int maxLen, int* last) {
    char buf[16] = {};
    int len = 0;
    *last = EDIT_IGNORED;
    for (const char* p = input; *p; p++) {
        const uint8_t c = uint8_t(*p);
        *last = c == '\r'   ? nameEditKey(buf, len, maxLen, Enter)
                : c == '\b' ? nameEditKey(buf, len, maxLen, Backspace)
                : c < 8     ? nameEditKey(buf, len, maxLen, F1)
                            : nameEditChar(buf, len, maxLen, c);
        if (*last == EDIT_DONE) break;
    }
    EXPECT_EQ(int(std::string(buf).size()), len);
    return buf;
}

TEST(Editors, NameCharactersBackspaceEnterAndTheLengthLimit) {
    struct Case {
        const char* input;
        int maxLen;
        const char* text;
        int last;
    } cases[] = {
        {"\r", 10, "", EDIT_IGNORED},       // Enter on an empty name
        {"Zoey\r", 10, "Zoey", EDIT_DONE},  // as typed, Enter ends
        {"q\b\ba", 10, "a", EDIT_GOING},    // Backspace on empty is ignored
        {"q a", 10, "q a", EDIT_GOING},     // blanks are kept
        {"q1\001-a", 10, "qa", EDIT_GOING}, // no digits, keys without a letter
        {"J\x81rgen Stra\xE1", 15, "J\x81rgen Stra\xE1", EDIT_GOING}, // umlaut and sharp s
        {"qqqqqqqqqa", 9, "qqqqqqqqq", EDIT_DONE},                    // the ninth ends at once
        {"qqqqqqqqqqa", 10, "qqqqqqqqqq", EDIT_DONE},
    };
    for (const Case& c : cases) {
        int last;
        EXPECT_EQ(typeName(c.input, c.maxLen, &last), c.text);
        EXPECT_EQ(last, c.last) << c.text;
    }
}

TEST(Editors, NumbersTakeTwoDigits) {
    struct Case {
        std::initializer_list<uint8_t> keys;
        const char* text;
    } cases[] = {{{One, Zero, One, Enter}, "10"},
                 {{One, Backspace, 0x05, Enter}, "4"},
                 {{Q, Enter}, ""},
                 {{Backspace, Enter}, ""}};
    for (const Case& c : cases) {
        char buf[3] = {};
        int len = 0, r = EDIT_IGNORED;
        for (uint8_t k : c.keys)
            if ((r = numberEditKey(buf, len, k)) == EDIT_DONE) break;
        EXPECT_EQ(r, EDIT_DONE);
        EXPECT_STREQ(buf, c.text);
    }
}

} // namespace
