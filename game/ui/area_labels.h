// The builders of the area label tables (constant-initialised: no code runs at start-up).
#pragma once

#include "game/ui/menu_areas.h"

// Works on real arrays only; for a pointer it would divide the pointer's size instead.
#define COUNT(a) int(sizeof(a) / sizeof(a[0]))

namespace area_labels {
constexpr AreaLabel button(TextId text) {
    return {LOOK_BUTTON, ColourButtonFace, CAPTION_LEFT, text, TEXT_NONE};
}
constexpr AreaLabel toggle(TextId text) {
    return {LOOK_TOGGLE, ColourToggleFace, CAPTION_LEFT, text, TEXT_NONE};
}
// The text slot stays empty: the given id goes into the last member, the caption, and place says
// where that caption stands.
constexpr AreaLabel field(uint8_t bg, TextId caption = TEXT_NONE, uint8_t place = CAPTION_LEFT) {
    return {LOOK_FIELD, bg, place, TEXT_NONE, caption};
}
constexpr AreaLabel look(uint8_t l, uint8_t bg = 35) {
    return {l, bg, CAPTION_LEFT, TEXT_NONE, TEXT_NONE};
}
constexpr AreaLabel label(TextId text) {
    return {LOOK_LABEL, 36, CAPTION_LEFT, text, TEXT_NONE};
}
// Shared entries for table slots without a look and for the two recurring buttons.
constexpr AreaLabel None = {LOOK_NONE, 0, CAPTION_LEFT, TEXT_NONE, TEXT_NONE};
constexpr AreaLabel Back = button(LABEL_BACK);
constexpr AreaLabel Help = button(LABEL_HELP);
} // namespace area_labels
