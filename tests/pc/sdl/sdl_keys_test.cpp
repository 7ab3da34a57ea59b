// Host keys to set-1 bytes.
#include "pc/backend.h"
#include "pc/clock.h"
#include "pc/ports.h"
#include "pc/regs.h"
#include "pc/sdl/sdl_keys.h"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

struct KeyCase {
    const char* sdlName;
    uint8_t code;
    bool extended;
};

// The extended flag stands for a 0xE0 byte sent before the code. It is all that separates pairs
// such as Up and Keypad 8, both 0x48, or Return and Keypad Enter, both 0x1C.
const KeyCase KeyCases[] = {
    {"Escape", 0x01, false},    {"1", 0x02, false},          {"0", 0x0B, false},
    {"A", 0x1E, false},         {"Q", 0x10, false},          {"Z", 0x2C, false},
    {"M", 0x32, false},         {"Return", 0x1C, false},     {"Space", 0x39, false},
    {"Backspace", 0x0E, false}, {"Tab", 0x0F, false},        {"`", 0x29, false},
    {"\\", 0x2B, false},        {"/", 0x35, false},          {"F1", 0x3B, false},
    {"F10", 0x44, false},       {"F11", 0x57, false},        {"F12", 0x58, false},
    {"Left Ctrl", 0x1D, false}, {"Right Ctrl", 0x1D, true},  {"Left Alt", 0x38, false},
    {"Right Alt", 0x38, true},  {"Left Shift", 0x2A, false}, {"Right Shift", 0x36, false},
    {"Up", 0x48, true},         {"Keypad 8", 0x48, false},   {"Left", 0x4B, true},
    {"Delete", 0x53, true},     {"Keypad .", 0x53, false},   {"Keypad Enter", 0x1C, true},
    {"Keypad /", 0x35, true},   {"Keypad *", 0x37, false},   {"Keypad -", 0x4A, false},
    {"Keypad +", 0x4E, false},  {"PageDown", 0x51, true},    {"Numlock", 0x45, false},
};

TEST(SdlKeys, TableGivesTheSetOneCodes) {
    for (const KeyCase& k : KeyCases) {
        // 0 is SDL's unknown scancode, so a misspelt name in the table stops here and not in the
        // lookup after it.
        int sc = pcSdlScancodeByName(k.sdlName);
        ASSERT_NE(sc, 0) << k.sdlName;
        uint8_t code = 0;
        bool extended = false;
        ASSERT_TRUE(pcSdlKeyToSetOne(sc, &code, &extended)) << k.sdlName;
        EXPECT_EQ(code, k.code) << k.sdlName;
        EXPECT_EQ(extended, k.extended) << k.sdlName;
    }
}

// Two host keys sending the same bytes would make one of them unreachable; the only
// intended pair is the backslash key of US and international layouts.
TEST(SdlKeys, NoTwoKeysShareBytesExceptTheBackslashPair) {
    std::map<int, std::vector<int>> byBytes;
    // SDL's scancodes lie below 512, and 0 is no key.
    for (int sc = 1; sc < 512; sc++) {
        uint8_t code;
        bool extended;
        if (!pcSdlKeyToSetOne(sc, &code, &extended)) continue;
        // Bit 7 marks a release, so a make code that had it set could not be told from one.
        EXPECT_LT(code, 0x80) << sc;
        // The flag goes in above the byte: left Ctrl is 0x1D and right Ctrl 0x11D, which count as
        // different keys.
        byBytes[code | (extended ? 0x100 : 0)].push_back(sc);
    }
    // Without this a table that knew no keys would pass the loop below.
    EXPECT_GE(byBytes.size(), 100u);
    for (auto& [bytes, keys] : byBytes) {
        if (bytes == 0x2B) {
            EXPECT_EQ(keys.size(), 2u);
            continue;
        }
        EXPECT_EQ(keys.size(), 1u) << "bytes " << bytes;
    }
    uint8_t code;
    bool extended;
    EXPECT_FALSE(pcSdlKeyToSetOne(pcSdlScancodeByName("Mute"), &code, &extended));
}

// Kept outside the handler because an interrupt handler is given only the registers.
std::vector<uint8_t> Received;
void recordByte(PcRegs&) {
    Received.push_back(pcIn(0x60));
}

// Gives the bytes that the keyboard handler reads for the events. The vector is set before the
// first key is sent and cleared after the wait, so that delayed releases are still recorded.
std::vector<uint8_t> bytesOf(std::initializer_list<std::pair<const char*, bool>> events) {
    Received.clear();
    pcSetVector(0x09, recordByte);
    for (auto& [name, down] : events) pcSdlSendKey(pcSdlScancodeByName(name), down);
    pcDelayMs(100); // a tap's release waits until the key has been down long enough
    pcSetVector(0x09, nullptr);
    return Received;
}

TEST(SdlKeys, EventsReachTheKeyboardHandlerAsARealKeyboardSendsThem) {
    using Bytes = std::vector<uint8_t>;
    // A held key repeats its make code; the release sets bit 7.
    EXPECT_EQ(bytesOf({{"A", true}, {"A", true}, {"A", false}}), (Bytes{0x1E, 0x1E, 0x9E}));
    // The 0xE0 prefix comes before the release code as well: 0x4D becomes 0xCD with bit 7 set.
    EXPECT_EQ(bytesOf({{"Right", true}, {"Right", false}}), (Bytes{0xE0, 0x4D, 0xE0, 0xCD}));
    EXPECT_EQ(bytesOf({{"Right Ctrl", true}, {"Left Ctrl", true}}), (Bytes{0xE0, 0x1D, 0x1D}));
    // Pause has no release of its own: 0x9D and 0xC5 are already the releases of 0x1D and 0x45, so
    // down and up together give these six bytes once.
    EXPECT_EQ(bytesOf({{"Pause", true}, {"Pause", false}}),
              (Bytes{0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5}));
    EXPECT_EQ(bytesOf({{"Mute", true}}), Bytes{});
}

} // namespace
