// Calls loadHole makes into the screens of the hole introduction, the disc changer and the
// roster.
#pragma once

#include <cstdint>

// The hole introduction: backdrop, title picture, fade in, spoken introduction, wait.
void holeIntroduction(int hole);
// Its end: the menu palette faded out.
void holeIntroductionEnd();
// The disc now in the drive (1 or 2), and the request to change to another.
int holeCheckDisc();
void holeRequestDisc(int disc);
// The PlayerRecord image of roster entry 1..74, or null while no roster is there.
uint8_t* holeRosterRecord(int entry);
