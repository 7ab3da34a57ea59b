// What a new game starts from.
#pragma once

// Everything a game's start puts back: every golfer's icons and panels where they are built
// in, and the turn view's last camera. What is kept for the run (the shot screen's KeptForRun,
// the options panel's preferences) is named in game/shot/panel_layout.h and stays.
void resetForNewGame();
