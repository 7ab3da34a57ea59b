/*
 * Translates the browser's physical key codes into entries of the PC key table. Codes listed under
 * another name are tried first, then single letters, digits and function keys are looked up by the
 * name inside the code. The final word is pcLookupKey's.
 */
#include "pc/web/web_keys.h"

#include <cstring>

namespace {

struct DomName {
    const char* dom;
    const char* pc; // a name of the scripts' key table
};

// Codes whose PC name differs; "KeyX", "DigitN" and "FN" are read directly.
constexpr DomName Renamed[] = {
    {"Escape", "Esc"},          {"Enter", "Enter"},         {"NumpadEnter", "Enter"},
    {"Space", "Space"},         {"Backspace", "Backspace"}, {"Tab", "Tab"},
    {"Minus", "Minus"},         {"Equal", "Equals"},        {"ControlLeft", "Ctrl"},
    {"ControlRight", "Ctrl"},   {"ShiftLeft", "LShift"},    {"ShiftRight", "RShift"},
    {"AltLeft", "Alt"},         {"ArrowUp", "Up"},          {"ArrowDown", "Down"},
    {"ArrowLeft", "Left"},      {"ArrowRight", "Right"},    {"PageUp", "PgUp"},
    {"PageDown", "PgDn"},       {"Home", "Home"},           {"End", "End"},
    {"Insert", "Insert"},       {"Delete", "Delete"},       {"Numpad4", "KeypadLeft"},
    {"Numpad6", "KeypadRight"}, {"Numpad8", "KeypadUp"},    {"Numpad2", "KeypadDown"},
};

} // namespace

bool webKeyOfCode(const char* domCode, PcKeyName* key) {
    for (const DomName& r : Renamed)
        if (!std::strcmp(r.dom, domCode)) return pcLookupKey(r.pc, key);
    // Zeroed, so the one character stored below is already a terminated string: "KeyA" looks up
    // "A".
    char name[4] = {};
    if (!std::strncmp(domCode, "Key", 3) && domCode[3] && !domCode[4]) {
        name[0] = domCode[3];
        return pcLookupKey(name, key);
    }
    if (!std::strncmp(domCode, "Digit", 5) && domCode[5] && !domCode[6]) {
        name[0] = domCode[5];
        return pcLookupKey(name, key);
    }
    // Checks only the shape, up to two characters after the F; pcLookupKey decides whether the key
    // exists.
    if (domCode[0] == 'F' && domCode[1] >= '1' && domCode[1] <= '9' && std::strlen(domCode) <= 3)
        return pcLookupKey(domCode, key);
    // The key is left untouched here.
    return false;
}
