// Which game disc is in the drive.
#pragma once

extern int CurrentDisc;

// Reads the disc number from the label file; a missing label ends the game.
void checkDisc();
// Reads the disc number of a label file's second line (column 14 on).
int discNumberFromLabelLine(const char* line);
