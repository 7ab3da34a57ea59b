// What playing one hole for a group came to.
#pragma once

#include "game/base/menu_ids.h"

// A golfer's quit comes back as MENU_TITLE.
enum HoleOutcome : int {
    HoleFinished = 1, // every member holed out
    HoleSettled = 2,  // every score was settled before any stroke
};
