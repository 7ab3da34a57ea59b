/*
 * Turns the key names of scripts into set-1 make codes with a flag for the E0h prefix. A name is
 * looked up in a fixed table first, without regard to case; what is not there may still be a raw
 * code in hex. The caller's key is written only when the lookup succeeds.
 */
#include "pc/keynames.h"

#include <cstdlib>
#include <strings.h>

// Code and flag identify a key together: 0x4B with the flag is Left, without it KeypadLeft.
static const PcKeyName Keys[] = {
    {"Esc", 0x01, false},        {"1", 0x02, false},           {"2", 0x03, false},
    {"3", 0x04, false},          {"4", 0x05, false},           {"5", 0x06, false},
    {"6", 0x07, false},          {"7", 0x08, false},           {"8", 0x09, false},
    {"9", 0x0A, false},          {"0", 0x0B, false},           {"Minus", 0x0C, false},
    {"Equals", 0x0D, false},     {"Backspace", 0x0E, false},   {"Tab", 0x0F, false},
    {"Q", 0x10, false},          {"W", 0x11, false},           {"E", 0x12, false},
    {"R", 0x13, false},          {"T", 0x14, false},           {"Y", 0x15, false},
    {"U", 0x16, false},          {"I", 0x17, false},           {"O", 0x18, false},
    {"P", 0x19, false},          {"Enter", 0x1C, false},       {"Ctrl", 0x1D, false},
    {"A", 0x1E, false},          {"S", 0x1F, false},           {"D", 0x20, false},
    {"F", 0x21, false},          {"G", 0x22, false},           {"H", 0x23, false},
    {"J", 0x24, false},          {"K", 0x25, false},           {"L", 0x26, false},
    {"LShift", 0x2A, false},     {"Z", 0x2C, false},           {"X", 0x2D, false},
    {"C", 0x2E, false},          {"V", 0x2F, false},           {"B", 0x30, false},
    {"N", 0x31, false},          {"M", 0x32, false},           {"RShift", 0x36, false},
    {"Alt", 0x38, false},        {"Space", 0x39, false},       {"F1", 0x3B, false},
    {"F2", 0x3C, false},         {"F3", 0x3D, false},          {"F4", 0x3E, false},
    {"F5", 0x3F, false},         {"F6", 0x40, false},          {"F7", 0x41, false},
    {"F8", 0x42, false},         {"F9", 0x43, false},          {"F10", 0x44, false},
    {"F11", 0x57, false},        {"F12", 0x58, false},         {"Home", 0x47, true},
    {"Up", 0x48, true},          {"PgUp", 0x49, true},         {"Left", 0x4B, true},
    {"Right", 0x4D, true},       {"End", 0x4F, true},          {"Down", 0x50, true},
    {"PgDn", 0x51, true},        {"Insert", 0x52, true},       {"Delete", 0x53, true},
    {"KeypadLeft", 0x4B, false}, {"KeypadRight", 0x4D, false}, {"KeypadUp", 0x48, false},
    {"KeypadDown", 0x50, false},
};

bool pcLookupKey(const char* name, PcKeyName* key) {
    for (const auto& k : Keys)
        if (!strcasecmp(k.name, name)) {
            *key = k;
            return true;
        }
    // The digit key "0" was already matched in the table, so only longer names get this far.
    if (name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        char* end;
        long v = std::strtol(name + 2, &end, 16);
        // Trailing characters refuse the whole name, and codes stop at 0x7F because bit 7 marks a
        // release in the byte sent: "0x1C" gives Enter's code, "0x80" fails.
        if (*end || v < 0 || v > 0x7F) return false;
        *key = {name, uint8_t(v), false};
        return true;
    }
    return false;
}
