// CD audio behind the menus.
#pragma once

// Idle frames counted by the menus (0-500); 1000 while the menu music plays.
extern int MenuMusicCounter;

// Plays a track of the disc (the counter becomes 1000); refused while CD audio is off.
void startCdAudio(int track);
// Stops the music; with no music playing the counter goes back to 0.
void stopCdAudio();
