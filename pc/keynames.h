// Key names of scripts and their set-1 scan codes.
#pragma once

#include <cstdint>

struct PcKeyName {
    const char* name;
    uint8_t code;
    bool extended; // sent with the E0h prefix
};

// The key of a name ("Esc", "Enter", "A", "F1", "Left", ...) or of a hex code ("0x1C");
// false when unknown.
bool pcLookupKey(const char* name, PcKeyName* key);
