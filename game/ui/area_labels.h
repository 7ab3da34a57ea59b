// The builders of the area label tables (constant-initialised: no code runs at start-up).
#pragma once

#include "game/ui/menu_areas.h"

#define COUNT(a) int(sizeof(a) / sizeof(a[0]))

namespace area_labels {
constexpr AreaLabel button(const char* text) {
    return {LOOK_BUTTON, ColourButtonFace, CAPTION_LEFT, text, nullptr};
}
constexpr AreaLabel toggle(const char* text) {
    return {LOOK_TOGGLE, ColourToggleFace, CAPTION_LEFT, text, nullptr};
}
constexpr AreaLabel field(uint8_t bg, const char* caption = nullptr, uint8_t place = CAPTION_LEFT) {
    return {LOOK_FIELD, bg, place, nullptr, caption};
}
constexpr AreaLabel look(uint8_t l, uint8_t bg = 35) {
    return {l, bg, CAPTION_LEFT, nullptr, nullptr};
}
constexpr AreaLabel label(const char* text) {
    return {LOOK_LABEL, 36, CAPTION_LEFT, text, nullptr};
}
constexpr AreaLabel None = {LOOK_NONE, 0, CAPTION_LEFT, nullptr, nullptr};
constexpr AreaLabel Back = button("Zur\x81"
                                  "ck");
constexpr AreaLabel Help = button("Hilfe");
} // namespace area_labels
