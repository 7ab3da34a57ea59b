// CD audio behind the menus, and the CD drive's door, through the CD service on INT F0h.
#pragma once

// Idle frames the menus count (0..500); 1,000 while CD audio plays.
extern int MenuMusicCounter;
constexpr int MenuMusicPlaying = 1000;

// Starts a track (up to 500 tries 10 ms apart while the drive is busy); 0, or -1 when it did
// nothing: no card, CommentaryOn off, or track 2 asked while it plays.
int startCdAudio(int track);
// Stops CD audio; 0, or -1 when it did nothing.
int stopCdAudio();
// The door status: true while the drive's door is open.
bool cdDoorOpen();
