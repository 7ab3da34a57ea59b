// What playing one hole for a group came to.
#pragma once

enum HoleOutcome : int {
    HoleFinished = 1,  // every member holed out
    HoleSettled = 2,   // every score was settled before any stroke
    HoleAbandoned = 17 // a golfer quit
};
