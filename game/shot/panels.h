// What the shot screen lays over the view, by topic.
#pragma once

#include "game/shot/aim_marker.h"    // the aim marker and aiming
#include "game/shot/flag_pointer.h"  // the frame round the flag
#include "game/shot/icons.h"         // the icons, restoring the view under them
#include "game/shot/info_panel.h"    // the readout and the information panel
#include "game/shot/options_panel.h" // the options panel
#include "game/shot/panel_layout.h"  // where icons and panels stand, per golfer
#include "game/shot/panel_loop.h"    // the loop every panel runs
#include "game/shot/shot_pointer.h"  // the pointer over the shot screen
#include "game/shot/shot_texts.h"    // the hole and golfer text boxes
#include "game/shot/zoom_effects.h"  // zoom effect, outlines, dragging
