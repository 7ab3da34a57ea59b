// Stand-ins until the menus, the disc changer and the roster provide these.
#include "game/course/hole_hooks.h"

void holeIntroduction(int) {}
void holeIntroductionEnd() {}
int holeCheckDisc() {
    return 0;
}
void holeRequestDisc(int) {}
uint8_t* holeRosterRecord(int) {
    return nullptr;
}
