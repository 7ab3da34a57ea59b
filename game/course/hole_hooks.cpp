// loadHole's calls into the disc check, the disc change and the roster; the hole introduction
// is a stand-in until the menus provide it.
#include "game/course/hole_hooks.h"

#include "game/roster/roster.h"
#include "game/sound/disc.h"
#include "game/ui/disc_change.h"

void holeIntroduction(int) {}
void holeIntroductionEnd() {}

int holeCheckDisc() {
    checkDisc();
    return CurrentDisc;
}

void holeRequestDisc(int disc) {
    requestDisc(disc);
}

uint8_t* holeRosterRecord(int entry) {
    return rosterRecordImage(entry);
}
