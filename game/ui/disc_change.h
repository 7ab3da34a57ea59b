// Asking the player for the other game disc.
#pragma once

// Shows the disc-change screen for disc n (1 or 2) and returns once disc n is in the drive,
// with CurrentDisc = n. Waits for the door to open and close, DiscSettleSeconds, then searches
// the drive up to 30 times; a wrong disc sends the player back to the door.
void requestDisc(int n);
