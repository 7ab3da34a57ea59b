/*
 * Steps one shared linear congruential state, which crtSrand sets directly.
 */
#include "pc/crand.h"

static unsigned long RandNext = 1;

int crtRand() {
    RandNext = RandNext * 1103515245UL + 12345UL;
    return int((RandNext / 65536UL) % 32768UL);
}

void crtSrand(unsigned seed) {
    RandNext = seed;
}
