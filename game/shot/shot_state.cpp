/*
 * Keeps the single global copy of the stroke screen's state; the golfer helpers read
 * CurrentGolfer's record, which begins with the name.
 */
#include "game/shot/shot_state.h"

#include <cstring>

#include "game/course/golfer_link.h"

ShotScreenState ShotScreen;
GolferState Golfer;

void resetShotScreenState() {
    std::memset(&ShotScreen, 0, sizeof ShotScreen);
    std::memset(&Golfer, 0, sizeof Golfer);
}

const char* currentGolferName() {
    return reinterpret_cast<const char*>(CurrentGolfer);
}

bool golferLeftHanded() {
    return (CurrentGolfer[PR_FLAGS] & 1) != 0;
}
