// loadHole's calls into the disc check and the roster; the hole introduction and the disc
// change screen are stand-ins until the menus and the disc changer provide them.
#include "game/course/hole_hooks.h"

#include "game/roster/roster.h"
#include "game/sound/disc.h"

void holeIntroduction(int) {}
void holeIntroductionEnd() {}

// The disc start-up found; the label is read again once disc changes exist.
int holeCheckDisc() {
    return CurrentDisc;
}

void holeRequestDisc(int disc) {
    CurrentDisc = disc;
}

uint8_t* holeRosterRecord(int entry) {
    return rosterRecordImage(entry);
}
