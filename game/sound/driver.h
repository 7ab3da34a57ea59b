// The sound card's driver file: loading, starting and removing it.
#pragma once

// Loads and starts the driver of SoundCard; failures end the game.
void loadSoundDriver();
// Asks the driver to stop and remove itself; 0 when it did (or none was loaded).
int removeSoundDriver();
// Puts back the driver's interrupt vector and releases its memory blocks.
void releaseSoundDriver();
bool soundDriverLoaded();
