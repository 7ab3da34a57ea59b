#include "game/ui/editors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr uint8_t Enter = 0x1C, Backspace = 0x0E, Space = 0x39, Q = 0x10, M = 0x32, A = 0x1E,
                  One = 0x02, Zero = 0x0B, F1 = 0x3B;

TEST(Editors, KeysAreReadByTheirPlaceOnTheUsLayout) {
    struct Case {
        uint8_t code;
        bool shift;
        char want;
    } cases[] = {{Q, false, 'q'}, {Q, true, 'Q'},  {0x15, false, 'y'}, {0x2C, false, 'z'},
                 {M, true, 'M'},  {A, false, 'a'}, {0x26, false, 'l'}, {Space, true, ' '},
                 {One, false, 0}, {F1, false, 0},  {0x1A, false, 0},   {0x27, false, 0}};
    for (const Case& c : cases) EXPECT_EQ(nameKeyChar(c.code, c.shift), c.want) << int(c.code);
    EXPECT_EQ(digitKeyChar(One), '1');
    EXPECT_EQ(digitKeyChar(0x0A), '9');
    EXPECT_EQ(digitKeyChar(Zero), '0');
    EXPECT_EQ(digitKeyChar(Q), 0);
}

// Types the keys into a name of at most maxLen letters; the text and the last result.
std::string typeName(std::initializer_list<uint8_t> keys, int maxLen, int* last) {
    char buf[16] = {};
    int len = 0;
    *last = EDIT_IGNORED;
    for (uint8_t k : keys) {
        *last = nameEditKey(buf, len, maxLen, k, false);
        if (*last == EDIT_DONE) break;
    }
    EXPECT_EQ(int(std::string(buf).size()), len);
    return buf;
}

TEST(Editors, NameLettersBackspaceEnterAndTheLengthLimit) {
    struct Case {
        std::initializer_list<uint8_t> keys;
        int maxLen;
        const char* text;
        int last;
    } cases[] = {
        {{Enter}, 10, "", EDIT_IGNORED},                     // Enter on an empty name
        {{Q, A, Enter}, 10, "qa", EDIT_DONE},                // Enter ends
        {{Q, Backspace, Backspace, A}, 10, "a", EDIT_GOING}, // Backspace on empty is ignored
        {{Q, Space, A}, 10, "q a", EDIT_GOING},              // blanks are kept
        {{Q, One, F1, A}, 10, "qa", EDIT_GOING},             // keys without a letter
        {{Q, Q, Q, Q, Q, Q, Q, Q, Q, A}, 9, "qqqqqqqqq", EDIT_DONE}, // the ninth ends at once
        {{Q, Q, Q, Q, Q, Q, Q, Q, Q, Q, A}, 10, "qqqqqqqqqq", EDIT_DONE},
    };
    for (const Case& c : cases) {
        int last;
        EXPECT_EQ(typeName(c.keys, c.maxLen, &last), c.text);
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
