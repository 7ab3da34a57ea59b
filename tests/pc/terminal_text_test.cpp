/*
 * Runs pcTerminalText over DOS strings and compares both the text and the returned byte count.
 * Control characters come out as visible hex escapes and CP437 letters as UTF-8, while the layout
 * flag lets CR, LF and tab through.
 */
#include "pc/machine.h"

#include <gtest/gtest.h>

#include <string>

TEST(TerminalText, ControlCharactersAreEscapedAndLettersBecomeUtf8) {
    const struct {
        const char* in;
        size_t most;
        bool layout;
        const char* out;
    } cases[] = {
        {"A. Golfer", 13, false, "A. Golfer"},
        {"\x1b[2J\x07"
         "Bo",
         13, false, "\\x1B[2J\\x07Bo"},
        {"M\x81ller\x7f", 13, false, "M\xc3\xbcller\\x7F"}, // CP437 81h is u-umlaut
        {"line\r\n\tend", 20, false, "line\\x0D\\x0A\\x09end"},
        {"line\r\n\tend\x1b", 20, true, "line\r\n\tend\\x1B"},
        {"Fourteen chars", 4, false, "Four"},
    };
    for (const auto& c : cases) {
        char out[64];
        const size_t n = pcTerminalText(out, sizeof out, c.in, c.most, c.layout);
        EXPECT_EQ(std::string(out), c.out) << c.in;
        EXPECT_EQ(n, std::string(c.out).size()) << c.in;
    }
    // A short buffer takes whole characters only.
    char small[6];
    // After "ab" and room for the terminator, 3 bytes are left. The escaped Esc needs 4, so the
    // output stops before it instead of cutting it.
    pcTerminalText(small, sizeof small,
                   "ab\x1b"
                   "cd",
                   5, false);
    EXPECT_EQ(std::string(small), "ab");
}
