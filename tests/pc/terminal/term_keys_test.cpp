// Terminal key sequences to BIOS key codes.
#include "pc/terminal/term_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds the bytes in one call stamped now, then runs the idle step exactly TermEscTimeoutMicros
// later, so that an Esc held back as the possible start of a sequence still comes out as a key.
// Both batches go into one list in order. Each call has room for 64 events, so the test strings
// stay short.
std::vector<TermEvent> decodeAll(const std::string& bytes, uint64_t now = 1000) {
    TermDecoder d;
    termDecoderReset(d);
    TermEvent ev[64];
    std::vector<TermEvent> out;
    int n = termDecode(d, reinterpret_cast<const uint8_t*>(bytes.data()), int(bytes.size()), now,
                       ev, 64);
    out.insert(out.end(), ev, ev + n);
    n = termDecodeIdle(d, now + TermEscTimeoutMicros, ev, 64);
    out.insert(out.end(), ev, ev + n);
    return out;
}

// Leaves out mouse events and keeps the order, so the tests can compare plain key codes.
std::vector<uint16_t> keysOf(const std::vector<TermEvent>& evs) {
    std::vector<uint16_t> keys;
    for (auto& e : evs)
        if (e.kind == TERM_KEY) keys.push_back(e.key);
    return keys;
}

struct KeyCase {
    const char* what;
    std::string bytes;
    uint16_t key;
};

// The high byte of a code is the scan code and the low byte the character: 0x1E61 is scan code 1Eh
// with 'a' (61h). Keys without a character have 0 there, as F1 with 0x3B00, while the e acute has
// no scan code, only its CP437 code 82h. Two tests walk this table, so a row must stand for
// exactly one key. Literals such as Alt-A are split because a hex escape would otherwise take the
// following 'a' or '1' as another digit.
const KeyCase Cases[] = {
    {"letter", "a", 0x1E61},
    {"capital", "A", 0x1E41},
    {"digit", "7", 0x0837},
    {"backslash", "\\", 0x2B5C},
    {"colon", ":", 0x273A},
    {"space", " ", 0x3920},
    {"Enter", "\r", 0x1C0D},
    {"Tab", "\t", 0x0F09},
    {"Backspace DEL", "\x7f", 0x0E08},
    {"Backspace ^H", "\x08", 0x0E08},
    {"Ctrl-A", "\x01", 0x1E01},
    {"Ctrl-P", "\x10", 0x1910},
    {"Ctrl-Z", "\x1a", 0x2C1A},
    {"Esc after timeout", "\x1b", 0x011B},
    {"Alt-A",
     "\x1b"
     "a",
     0x1E00},
    {"Alt-Z", "\x1bZ", 0x2C00},
    {"Alt-1",
     "\x1b"
     "1",
     0x7800},
    {"xterm F1", "\x1bOP", 0x3B00},
    {"xterm F4", "\x1bOS", 0x3E00},
    {"xterm F5", "\x1b[15~", 0x3F00},
    {"xterm F10", "\x1b[21~", 0x4400},
    {"xterm Shift-F1", "\x1b[1;2P", 0x5400},
    {"xterm Ctrl-F1", "\x1b[1;5P", 0x5E00},
    {"xterm Alt-F1", "\x1b[1;3P", 0x6800},
    {"xterm Shift-F10", "\x1b[21;2~", 0x5D00},
    {"xterm Ctrl-F10", "\x1b[21;5~", 0x6700},
    {"xterm Alt-F10", "\x1b[21;3~", 0x7100},
    {"xterm Alt-F5 as Esc prefix", "\x1b\x1b[15~", 0x6C00},
    {"Linux F1", "\x1b[[A", 0x3B00},
    {"Linux F5", "\x1b[[E", 0x3F00},
    {"Linux Shift-F1", "\x1b[25~", 0x5400},
    {"Linux Shift-F8", "\x1b[34~", 0x5B00},
    {"Up", "\x1b[A", 0x4800},
    {"Down app mode", "\x1bOB", 0x5000},
    {"Right", "\x1b[C", 0x4D00},
    {"Left", "\x1b[D", 0x4B00},
    {"Home xterm", "\x1b[H", 0x4700},
    {"Home tmux", "\x1b[1~", 0x4700},
    {"End xterm", "\x1b[F", 0x4F00},
    {"End tmux", "\x1b[4~", 0x4F00},
    {"End app mode", "\x1bOF", 0x4F00},
    {"Insert", "\x1b[2~", 0x5200},
    {"Delete", "\x1b[3~", 0x5300},
    {"PgUp", "\x1b[5~", 0x4900},
    {"PgDn", "\x1b[6~", 0x5100},
    {"Ctrl-PgUp", "\x1b[5;5~", 0x8400},
    {"Ctrl-PgDn", "\x1b[6;5~", 0x7600},
    {"Ctrl-Left", "\x1b[1;5D", 0x7300},
    {"Alt-Up", "\x1b[1;3A", 0x9800},
    {"Shift-Tab", "\x1b[Z", 0x0F00},
    {"e acute as UTF-8", "\xc3\xa9", 0x0082},
};

TEST(TermKeys, SequencesGiveBiosCodes) {
    for (const auto& c : Cases) {
        auto keys = keysOf(decodeAll(c.bytes));
        // Stops here on a wrong count, because keys[0] does not exist in an empty list.
        ASSERT_EQ(keys.size(), 1u) << c.what;
        EXPECT_EQ(keys[0], c.key) << c.what;
    }
}

TEST(TermKeys, SequencesSplitAcrossReadsGiveTheSameKey) {
    for (const auto& c : Cases) {
        // Tries each place between two bytes. Rows of a single byte have no such place and skip
        // the loop.
        for (size_t cut = 1; cut < c.bytes.size(); cut++) {
            TermDecoder d;
            termDecoderReset(d);
            TermEvent ev[8];
            auto* b = reinterpret_cast<const uint8_t*>(c.bytes.data());
            int n = termDecode(d, b, int(cut), 1000, ev, 8);
            // The rest arrives 5000 µs later, appended behind the events of the first part. A cut
            // right after Esc gives the same key only if the decoder still holds the Esc by then.
            // The total of 1 checked below also rules out a stray Esc key from the first part.
            n += termDecode(d, b + cut, int(c.bytes.size() - cut), 1000 + 5000, ev + n, 8 - n);
            n += termDecodeIdle(d, 1000 + 5000 + TermEscTimeoutMicros, ev + n, 8 - n);
            ASSERT_EQ(n, 1) << c.what << " cut at " << cut;
            EXPECT_EQ(ev[0].key, c.key) << c.what << " cut at " << cut;
        }
    }
}

TEST(TermKeys, LoneEscWaitsForItsTimeout) {
    TermDecoder d;
    termDecoderReset(d);
    TermEvent ev[4];
    const uint8_t esc = 0x1B;
    EXPECT_EQ(termDecode(d, &esc, 1, 1000, ev, 4), 0);
    // One microsecond early gives nothing, and the exact deadline gives the key. The deadline is
    // an absolute time, that of the Esc plus the timeout, and 0 once nothing is pending.
    EXPECT_EQ(termDecodeIdle(d, 1000 + TermEscTimeoutMicros - 1, ev, 4), 0);
    EXPECT_EQ(termDecoderDeadline(d), 1000 + TermEscTimeoutMicros);
    ASSERT_EQ(termDecodeIdle(d, 1000 + TermEscTimeoutMicros, ev, 4), 1);
    EXPECT_EQ(ev[0].key, 0x011B);
    EXPECT_EQ(termDecoderDeadline(d), 0u);
}

TEST(TermKeys, EscTwiceIsTwoEscKeys) {
    // The second Esc could also begin an Alt key, as in the Alt-F5 row of the table. With nothing
    // after it, both must come out as keys.
    EXPECT_EQ(keysOf(decodeAll("\x1b\x1b")), (std::vector<uint16_t>{0x011B, 0x011B}));
}

TEST(TermKeys, TypedTextKeepsItsOrder) {
    EXPECT_EQ(keysOf(decodeAll("C:\\\x1b[D\r")),
              (std::vector<uint16_t>{0x2E43, 0x273A, 0x2B5C, 0x4B00, 0x1C0D}));
}

TEST(TermKeys, SgrMouseReportsGiveCellsAndButtons) {
    // Reports count cells from 1 and events from 0, so 11;5 becomes column 10, row 4. Button 0
    // gives mask 1, adding 32 marks motion, and a final m instead of M is the release. The 64 is a
    // wheel step.
    auto evs = decodeAll("\x1b[<0;11;5M\x1b[<32;12;6M\x1b[<0;12;6m\x1b[<2;1;1M\x1b[<64;3;3M");
    ASSERT_EQ(evs.size(), 4u); // the wheel is left out
    EXPECT_EQ(evs[0].kind, TERM_MOUSE);
    EXPECT_EQ(evs[0].column, 10);
    EXPECT_EQ(evs[0].row, 4);
    EXPECT_EQ(evs[0].buttons, 1);
    EXPECT_EQ(evs[1].column, 11); // motion with the button held
    EXPECT_EQ(evs[1].buttons, 1);
    EXPECT_EQ(evs[2].buttons, 0);
    EXPECT_EQ(evs[3].buttons, 2);
}

TEST(TermKeys, UnknownSequencesAreDropped) {
    EXPECT_TRUE(keysOf(decodeAll("\x1b[99~\x1b[?1;2c\x1b[I")).empty());
    // Dropping ends with the sequence's final '~', so the x typed right after it still arrives.
    EXPECT_EQ(keysOf(decodeAll("\x1b[99~x")), (std::vector<uint16_t>{0x2D78}));
}

} // namespace
