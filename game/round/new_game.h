// What a new game starts from.
#pragma once

// Everything a game's start puts back: every golfer's icons and panels where they are built
// in. What is kept for the run (the shot screen's KeptForRun, the options panel's preferences)
// is named in game/shot/panel_layout.h; the format start has always put KeptForRun back too.
void resetForNewGame();
