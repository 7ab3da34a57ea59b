// A question over a menu screen with two buttons, "Ja" and "Nein".
#pragma once

#include "game/graphics/menu_area.h"

// The box and its buttons (the buttons are hot areas 0 "Ja" and 1 "Nein").
extern const MenuArea ConfirmBox;
extern const MenuArea ConfirmAreas[2];

// Shows the question until a new press on a button (the right button or Esc: "Nein"); the
// screen comes back as it was. True for "Ja".
bool confirmQuestion(const char* question);
