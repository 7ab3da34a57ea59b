// machine.cfg's mapping of a game controller's buttons.
#include "pc/internal.h"
#include "pc/keynames.h"

#include <cstdlib>
#include <strings.h>

namespace {

// SDL's names of the buttons, in PcPadButton order.
const char* const ButtonNames[PC_PAD_BUTTONS] = {"a",
                                                 "b",
                                                 "x",
                                                 "y",
                                                 "back",
                                                 "guide",
                                                 "start",
                                                 "leftstick",
                                                 "rightstick",
                                                 "leftshoulder",
                                                 "rightshoulder",
                                                 "dpup",
                                                 "dpdown",
                                                 "dpleft",
                                                 "dpright"};

// Tries the three fixed words before the key table, so they win over a key of the same name. Case
// is ignored for them. Unknown text returns false without assigning an action here.
bool parseAction(const std::string& value, PcPadAction* action) {
    PcKeyName key;
    if (!strcasecmp(value.c_str(), "left"))
        *action = PadMouse(1);
    else if (!strcasecmp(value.c_str(), "right"))
        *action = PadMouse(2);
    else if (!strcasecmp(value.c_str(), "none"))
        *action = PcPadAction{};
    else if (pcLookupKey(value.c_str(), &key))
        *action = PadKey(key.code, key.extended);
    else
        return false;
    return true;
}

} // namespace

bool pcSetPadKey(const std::string& name, const std::string& value) {
    if (name == "speed") {
        char* end = nullptr;
        long v = std::strtol(value.c_str(), &end, 10);
        // An unmoved end means no digits were found, and a character left at end means trailing
        // text, so "" and "12x" both fail. The setting is stored only after the range check, and a
        // refused value leaves the old speed in place.
        if (end == value.c_str() || *end || v < PcPadMinSpeed || v > PcPadMaxSpeed) return false;
        PcConfig.padSpeed = int(v);
        return true;
    }
    // The index found in ButtonNames also selects the entry in PcConfig.pad.buttons, so the two
    // orders must agree: "dpup" is index 11 in both.
    for (int b = 0; b < PC_PAD_BUTTONS; b++)
        if (!strcasecmp(name.c_str(), ButtonNames[b]))
            return parseAction(value, &PcConfig.pad.buttons[b]);
    return false;
}
