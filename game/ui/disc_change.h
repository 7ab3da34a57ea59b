// Asking the player for the other game disc.
#pragma once

enum DiscRequest { DISC_IN_DRIVE = 0, DISC_REFUSED = 1 };

// Shows the disc-change screen for disc n (1 or 2) and returns once disc n is in the drive,
// with CurrentDisc = n. Waits for the door to open and close, DiscSettleSeconds, then searches
// the drive up to 30 times; a wrong disc sends the player back to the door. Esc while it
// waits (not while it searches) gives DISC_REFUSED: the screen faded out, CurrentDisc kept.
DiscRequest requestDisc(int n);
