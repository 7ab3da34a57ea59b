// The hole introduction loadHole shows for formats that have one.
#pragma once

// A backdrop with the hole's title picture faded in, the spoken introduction, then a wait of
// up to three seconds; a key or button pressed ends either at once.
void holeIntroduction(int hole);
// Its end, once the hole is loaded: the menu palette faded out.
void holeIntroductionEnd();
